/*
 * Shows the tip-of-the-day dialog over the caller's options record and edits that record in place.
 * The constructor builds and wires the widgets. The first showing copies the options into the
 * check box and the type buttons, then steps to the next tip. Each later step calls a tip_steps
 * function on the options and rewrites the memo from CurrentTipText.
 */
#include "dialogs/tips_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "dialogs/help_topics.h"
#include "dialogs/tip_steps.h"
#include "settings/options.h"

namespace {

// Side of the square bulb picture in pixels; the drawing coordinates below assume 56.
constexpr int pictureSize = 56;

// A lit bulb: the idea a tip brings.
QPixmap BulbPicture()
{
    QPixmap picture(pictureSize, pictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(28, 22), 20);
    glow.setColorAt(0, QColor(255, 252, 200));
    glow.setColorAt(1, QColor(250, 200, 40));
    painter.setPen(QPen(QColor(150, 110, 0), 1.5));
    painter.setBrush(glow);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(28, 22), 16, 16);
    QPainterPath neck;
    neck.addRect(QRectF(21, 30, 14, 10));
    // Uniting the ellipse with the neck gives one outline with no seam between them.
    painter.drawPath(bulb.united(neck));
    painter.setBrush(QColor(150, 150, 160));
    painter.setPen(QPen(QColor(80, 80, 90), 1));
    for (int ring = 0; ring < 3; ++ring) {
        // Three screw rings, stacked 4 pixels apart, below the neck.
        painter.drawRoundedRect(QRectF(20, 40 + ring * 4, 16, 4), 2, 2);
    }
    painter.setPen(QPen(QColor(250, 200, 40), 2, Qt::SolidLine, Qt::RoundCap));
    // Short rays to the left, the right, the top and the two upper diagonals.
    for (const QLineF& ray : {QLineF(4, 22, 9, 22), QLineF(47, 22, 52, 22), QLineF(28, 1, 28, 4),
             QLineF(10, 6, 13, 9), QLineF(46, 6, 43, 9)}) {
        painter.drawLine(ray);
    }
    return picture;
}

} // namespace

TTipsDlg::TTipsDlg(TOptionsRec& options, QWidget* parent)
    : QDialog(parent)
    , options(options)
    , tipMemo(new QPlainTextEdit(this))
    , showTipsBox(new QCheckBox(tr("Show tips on startup"), this))
    , tipTypes(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TipsDlg"));
    setWindowTitle(tr("Tip of the Day"));
    auto* layout = new QVBoxLayout(this);

    auto* headingRow = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("TipImage"));
    picture->setPixmap(BulbPicture());
    auto* heading = new QLabel(tr("Did You Know..."), this);
    heading->setObjectName(QStringLiteral("TipLabel"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    headingRow->addWidget(picture);
    headingRow->addWidget(heading, 1);
    layout->addLayout(headingRow);

    tipMemo->setObjectName(QStringLiteral("TipMemo"));
    tipMemo->setReadOnly(true);
    tipMemo->setMinimumSize(420, 110);
    layout->addWidget(tipMemo);

    showTipsBox->setObjectName(QStringLiteral("ShowTipsBox"));
    layout->addWidget(showTipsBox);
    // Ticking the box writes ShowTips at once; there is no OK button to confirm it.
    connect(showTipsBox, &QCheckBox::toggled, this, [this](bool on) { this->options.ShowTips = on; });

    auto* group = new QGroupBox(tr("Show tip types"), this);
    group->setObjectName(QStringLiteral("TipTypesGroup"));
    auto* grid = new QGridLayout(group);
    const char* items[] = {"This program", "Playing chess", "Chess trivia", "All tip types"};
    // Ids 0 to 3 match the TipTypes values that ChooseTipTypes takes. item % 2 and item / 2 lay
    // the buttons out two by two, filling the first column and then the second.
    for (int item = 0; item < 4; ++item) {
        auto* radio = new QRadioButton(tr(items[item]), group);
        radio->setObjectName(QStringLiteral("TipTypesGroup_%1").arg(item));
        tipTypes->addButton(radio, item);
        grid->addWidget(radio, item % 2, item / 2);
    }
    // idClicked is used rather than idToggled, so checking a button from showEvent does not choose
    // the types again.
    connect(tipTypes, &QButtonGroup::idClicked, this, &TTipsDlg::TipTypesGroupClick);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    auto* prev = new QPushButton(tr("<  &Prev tip"), this);
    prev->setObjectName(QStringLiteral("PrevBtn"));
    auto* next = new QPushButton(tr("&Next tip  >"), this);
    next->setObjectName(QStringLiteral("NextBtn"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // Close is the default button; it accepts, but the options already hold every change.
    close->setDefault(true);
    buttons->addWidget(prev);
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(prev, &QPushButton::clicked, this, &TTipsDlg::PrevTipClick);
    connect(next, &QPushButton::clicked, this, &TTipsDlg::NextTipClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    // The platform's help-contents key opens this dialog's help topic.
    connect(help, &QShortcut::activated, this, [] { ShowDialogHelp(help_context::TipOfTheDay); });
    TranslateForm(this);
}

void TTipsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing syncs the controls and steps forward; hiding and showing the dialog
    // again keeps the same tip in view.
    if (shownOnce) {
        return;
    }
    shownOnce = true;
    // Setting the box fires its toggled handler, which writes the same value back to ShowTips.
    showTipsBox->setChecked(options.ShowTips);
    // A TipTypes value outside 0 to 3 has no button, so no button is checked.
    if (QAbstractButton* item = tipTypes->button(options.TipTypes)) {
        item->setChecked(true);
    }
    // Every opening brings a tip not seen last time.
    NextTipClick();
}

QString TTipsDlg::TipShown() const
{
    // The memo's text, as last set by ShowTip.
    return tipMemo->toPlainText();
}

void TTipsDlg::NextTipClick()
{
    NextTip(options);
    ShowTip();
}

void TTipsDlg::PrevTipClick()
{
    PreviousTip(options);
    ShowTip();
}

void TTipsDlg::TipTypesGroupClick(int types)
{
    ChooseTipTypes(options, types);
    ShowTip();
}

void TTipsDlg::ShowTip()
{
    tipMemo->setPlainText(CurrentTipText(options));
}
