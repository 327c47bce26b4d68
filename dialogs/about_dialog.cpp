/*
 * Builds the fixed-size about box with each widget placed by hand: a sunken title panel with a
 * grey shadow under the name, the knight picture, the version line and the OK and Help buttons. A
 * two-second timer slides the picture; it starts when the box is shown and stops when it is
 * hidden. Left clicks caught by the event filter start the panel's colour show for the picture, or
 * the caption marquee for the title. Each animation runs inside its own call and waits through the
 * replaceable wait after every step. It breaks off once the box is no longer visible.
 */
#include "dialogs/about_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "dialogs/about_animation.h"
#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "dialogs/help_topics.h"
#include "settings/options.h"
#include "support/busy_delay.h"
#include "support/file_names.h"

#include <chrono>

namespace {

constexpr QSize dialogSize(440, 280);
constexpr int margin = 8;
constexpr int panelHeight = 84;
constexpr int pictureSize = 64;
// Just below the panel: 84 + 2 * 8 = 100.
constexpr int pictureTop = panelHeight + 2 * margin;
constexpr int slideIntervalMs = 2000;

// The program's own delay, with the window's events handled after it so
// the dialog stays alive while it plays.
void DelayHandlingEvents(int milliseconds)
{
    BusyDelay(milliseconds);
    QCoreApplication::processEvents();
}

// A corner of a board with a knight on it.
QPixmap KnightPicture()
{
    QPixmap picture(pictureSize, pictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int half = pictureSize / 2;
    for (int square = 0; square < 4; ++square) {
        // Light on the diagonal from top left to bottom right (squares 0 and 3) and dark on
        // squares 1 and 2.
        const bool light = (square / 2 + square % 2) % 2 == 0;
        painter.fillRect((square % 2) * half, (square / 2) * half, half, half,
            light ? QColor(240, 220, 180) : QColor(150, 90, 50));
    }
    painter.setPen(QPen(QColor(60, 40, 20), 2));
    painter.drawRect(QRectF(1, 1, pictureSize - 2, pictureSize - 2));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pictureSize * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The chess knight character, 48 pixels high, centred on the four squares.
    painter.drawText(QRect(0, 0, pictureSize, pictureSize), Qt::AlignCenter, QString(QChar(0x265E)));
    return picture;
}

QLabel* TitleLabel(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(24);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The random engine is seeded from the steady clock's count, truncated to 32 bits.
TAboutDlg::TAboutDlg(QWidget* parent)
    : QDialog(parent)
    , panel(new QFrame(this))
    , wait(&DelayHandlingEvents)
    , random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    setObjectName(QStringLiteral("AboutDlg"));
    const QString title = QApplication::applicationDisplayName();
    setWindowTitle(tr("About ") + title);
    setFixedSize(dialogSize);

    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(margin, margin, dialogSize.width() - 2 * margin, panelHeight);
    panel->setAutoFillBackground(true);
    const QRect titleArea(margin, margin, panel->width() - 2 * margin, panelHeight - 2 * margin);
    // The shadow is made first, so the name label, a later sibling, is drawn over it. Both share
    // the title area, with the shadow moved 2 pixels right and down.
    shadowLabel = TitleLabel(title, QColor(120, 120, 120), panel);
    shadowLabel->setObjectName(QStringLiteral("ShadLabel"));
    shadowLabel->setGeometry(titleArea.translated(2, 2));
    nameLabel = TitleLabel(title, QColor(0, 0, 128), panel);
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    nameLabel->setGeometry(titleArea);

    image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(KnightPicture());
    image->setGeometry(margin / 2, pictureTop, pictureSize, pictureSize);
    image->setCursor(Qt::PointingHandCursor);

    versionLabel = new QLabel(tr("Version %1").arg(ProgramVersion()), this);
    versionLabel->setObjectName(QStringLiteral("VersLabel"));
    versionLabel->setAlignment(Qt::AlignCenter);
    versionLabel->setGeometry(margin, pictureTop + pictureSize + margin, dialogSize.width() - 2 * margin, 24);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setAutoDefault(false);
    // Both buttons take the larger of their size hints, at least 88 pixels wide, so they match.
    // Help sits at the right margin and OK sits a margin to its left.
    const QSize button = ok->sizeHint().expandedTo(help->sizeHint()).expandedTo(QSize(88, 0));
    const int buttonTop = dialogSize.height() - margin - button.height();
    help->setGeometry(
        dialogSize.width() - margin - button.width(), buttonTop, button.width(), button.height());
    ok->setGeometry(help->x() - margin - button.width(), buttonTop, button.width(), button.height());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [] { ShowDialogHelp(help_context::About); });

    aboutTimer.setObjectName(QStringLiteral("AboutTimer"));
    aboutTimer.setInterval(slideIntervalMs);
    connect(&aboutTimer, &QTimer::timeout, this, &TAboutDlg::AboutTimerTimer);
    // The labels cover most of the panel, so all four widgets get the filter; a click anywhere on
    // the title then counts.
    for (QWidget* clickable : {static_cast<QWidget*>(image), static_cast<QWidget*>(panel),
             static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(shadowLabel)}) {
        clickable->installEventFilter(this);
    }
    TranslateForm(this);
}

void TAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The timer runs only while the box is on screen; hideEvent stops it again.
    aboutTimer.start(slideIntervalMs);
}

void TAboutDlg::hideEvent(QHideEvent* event)
{
    aboutTimer.stop();
    QDialog::hideEvent(event);
}

bool TAboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left press counts, and it is consumed. A press on anything but the picture is treated
    // as a press on the title.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == image) {
            ImageClick();
        } else {
            TitleClick();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutDlg::AboutTimerTimer()
{
    // Targets run from 0 to one less than SlideTargets: with 440 and 64 that is 0 to 367. The
    // slide ends 4 pixels further right, between 4 and 371.
    std::uniform_int_distribution<int> place(0, SlideTargets(width(), image->width()) - 1);
    const int target = place(random);
    for (const TSlideStep& step : SlideSteps(image->x(), target, Options.MoveSpeed)) {
        // Closing the box ends the slide where it is.
        if (!isVisible()) {
            return;
        }
        image->move(step.left, image->y());
        // The final step has no wait, so the call returns as soon as the picture is in place.
        if (step.waitMs > 0) {
            wait(step.waitMs);
        }
    }
}

void TAboutDlg::ImageClick()
{
    // The show starts from the panel's present colour and ends back on it, after 13 * 8 = 104
    // steps of 30 ms each.
    for (const QColor& colour : ColourCycle(panel->palette().color(QPalette::Window))) {
        if (!isVisible()) {
            break;
        }
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, colour);
        panel->setPalette(palette);
        wait(colourCycleWaitMs);
    }
    // Back to the dialog's own colour.
    panel->setPalette(QPalette());
}

void TAboutDlg::TitleClick()
{
    // Stopped because each wait handles events, so a timeout could otherwise start a slide in the
    // middle of the marquee.
    aboutTimer.stop();
    const QString caption = windowTitle();
    for (const QString& frame : MarqueeFrames(caption)) {
        if (!isVisible()) {
            break;
        }
        setWindowTitle(frame);
        wait(marqueeWaitMs);
    }
    // Put back even when the box closed part way through.
    setWindowTitle(caption);
    // Restarted only while the box is still shown, because hideEvent has already stopped the timer
    // for a closed box.
    if (isVisible()) {
        aboutTimer.start(slideIntervalMs);
    }
}
