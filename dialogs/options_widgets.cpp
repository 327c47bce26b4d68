/*
 * Builds the reusable controls of the options pages and the helpers that fill and read them.
 * TRadioGroup and TSliderGroup wrap a group box and turn their inner controls' signals into their
 * own change signals. The combo helpers keep a value that matches no item, so it can be read back
 * unchanged. MakeGroup gives a group box the layout that AddCheckBox then appends to. TShapeSample
 * paints itself off-screen and, while the TSampleBackground it was given shows a texture, ANDs its
 * colours into that texture instead of painting them plainly.
 */
#include "dialogs/options_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

TRadioGroup::TRadioGroup(
    const char* name, const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent)
    , buttons(new QButtonGroup(this))
{
    setObjectName(QLatin1String(name));
    auto* layout = new QGridLayout(this);
    // Rows needed so the items fill the columns top to bottom: 5 items in 2 columns give (5 + 1) /
    // 2 = 3 rows.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Each button's id is its item index, which ItemIndex, SetItemIndex and both signals rely
        // on.
        buttons->addButton(button, i);
        // The row is the index modulo rows and the column is the index divided by rows, so with 3
        // rows item 3 starts the second column at row 0.
        layout->addWidget(button, i % rows, i / rows);
    }
    // idToggled fires for the button switched off as well as the one switched on; only the second
    // is passed on, so one change gives one itemChanged.
    connect(buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            emit itemChanged(id);
        }
    });
    connect(buttons, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
}

// -1 while no button is checked, as before the first SetItemIndex or click.
int TRadioGroup::ItemIndex() const
{
    return buttons->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index with no button is ignored. Checking a button this way emits itemChanged but not
    // itemClicked.
    if (QAbstractButton* button = buttons->button(index)) {
        button->setChecked(true);
    }
}

int TRadioGroup::Count() const
{
    return static_cast<int>(buttons->buttons().size());
}

TSliderGroup::TSliderGroup(const char* groupName, const QString& title, const char* barName,
    const QString& low, const QString& high, int minimum, int maximum, QWidget* parent)
    : QGroupBox(title, parent)
    , bar(new QSlider(Qt::Horizontal, this))
    , valueLabel(new QLabel(this))
{
    setObjectName(QLatin1String(groupName));
    const QString base = QString::fromLatin1(barName).chopped(3); // "SearchBar" -> "Search"
    bar->setObjectName(QLatin1String(barName));
    bar->setRange(minimum, maximum);
    // The page step is a fifth of the range, at least 1: 0 to 100 gives 20, and 0 to 3 gives 1.
    bar->setPageStep(std::max(1, (maximum - minimum) / 5));
    bar->setTickPosition(QSlider::TicksBelow);
    valueLabel->setObjectName(base + QStringLiteral("Label"));
    // Reserves the width of "0000 seconds" in the current font, so the label keeps its size as
    // shorter value texts come and go.
    valueLabel->setMinimumWidth(valueLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000 seconds")));
    auto* lowLabel = new QLabel(low, this);
    lowLabel->setObjectName(base + QStringLiteral("LowLabel"));
    auto* highLabel = new QLabel(high, this);
    highLabel->setObjectName(base + QStringLiteral("HighLabel"));
    bar->setAccessibleName(title);
    auto* layout = new QGridLayout(this);
    // The bar spans the first two columns, with the low and high words under its two ends; equal
    // stretch on those columns keeps each word under its own half.
    layout->addWidget(bar, 0, 0, 1, 2);
    layout->addWidget(valueLabel, 0, 2);
    layout->addWidget(lowLabel, 1, 0, Qt::AlignLeft);
    layout->addWidget(highLabel, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // Every value change rewrites the label, but settled is held back while the thumb is held
    // down; the release below sends it once the drag ends. A value set by the program also emits
    // settled, since the slider is not down then.
    connect(bar, &QSlider::valueChanged, this, [this] {
        RefreshLabel();
        if (!bar->isSliderDown()) {
            emit settled();
        }
    });
    connect(bar, &QSlider::sliderReleased, this, &TSliderGroup::settled);
}

void TSliderGroup::SetFormat(std::function<QString(int)> newFormat)
{
    format = std::move(newFormat);
    RefreshLabel();
}

void TSliderGroup::RefreshLabel()
{
    // Without a format, the bare number is shown.
    valueLabel->setText(format ? format(bar->value()) : QString::number(bar->value()));
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // A parent without a layout only owns the box, and placing it is left to the caller. Groups
    // from MakeGroup always have one.
    if (parent->layout() != nullptr) {
        parent->layout()->addWidget(box);
    }
    return box;
}

namespace {

// Name of the dynamic property where ChooseValue keeps the value it was last given.
constexpr char unlistedValue[] = "unlistedValue";

} // namespace

void ChooseValue(QComboBox* combo, const QString& value)
{
    // The value is stored even when an item matches it, but ChosenValue reads it only while no
    // item is chosen.
    combo->setProperty(unlistedValue, value);
    // A name that is not installed here still shows, greyed, for what it is.
    combo->setPlaceholderText(value);
    // Matching is on item data and ignores case: a value "abc" chooses an item stored as "ABC". No
    // match gives index -1, so the combo shows the placeholder.
    combo->setCurrentIndex(combo->findData(value, Qt::UserRole, Qt::MatchFixedString));
}

QString ChosenValue(const QComboBox* combo)
{
    // Once the user picks an item the index is no longer negative, and that item's data wins over
    // the kept value.
    return combo->currentIndex() < 0 ? combo->property(unlistedValue).toString()
                                     : combo->currentData().toString();
}

void AddNames(QComboBox* combo, const QStringList& names)
{
    for (const QString& name : names) {
        // The caption is also the item data, which is what ChooseValue matches and ChosenValue
        // returns.
        combo->addItem(name, name);
    }
}

QGroupBox* MakeGroup(const char* name, const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    // Constructing the layout with the group as its parent installs it, so AddCheckBox can append
    // to the group.
    new QVBoxLayout(group);
    return group;
}

void TSampleBackground::SetTexture(const QImage& picture)
{
    texture = picture;
    // A null image hides the widget, and TShapeSample checks that visibility before combining its
    // colours with the texture.
    setVisible(!texture.isNull());
    update();
}

void TSampleBackground::paintEvent(QPaintEvent*)
{
    if (!texture.isNull()) {
        QPainter painter(this);
        painter.drawTiledPixmap(rect(), QPixmap::fromImage(texture));
    }
}

// background is not owned and may be null, in which case the sample is always painted plainly.
TShapeSample::TShapeSample(const char* name, const TSampleBackground* background, bool line, QWidget* parent)
    : QWidget(parent)
    , background(background)
    , line(line)
{
    setObjectName(QLatin1String(name));
}

void TShapeSample::SetFill(const QColor& colour)
{
    fill = colour;
    update();
}

void TShapeSample::SetOutline(const QColor& colour)
{
    outline = colour;
    update();
}

void TShapeSample::SetOutlineWidth(int width)
{
    outlineWidth = width;
    update();
}

void TShapeSample::paintEvent(QPaintEvent*)
{
    // A line sample shows only its stroke; a square fills its whole area.
    const QRect area = line ? QRect(0, (height() - outlineWidth) / 2, width(), outlineWidth) : rect();
    // Drawn into a picture first: the AND of colours is a raster operation
    // that only pictures are sure to support.
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The texture is combined only when a background was given, is not hidden and holds an image;
    // otherwise the paintTexture calls do nothing and the colours are painted in the default mode.
    const bool textured = background != nullptr && !background->isHidden() && !background->Texture().isNull();
    // Draws the texture over part in normal mode, then leaves the painter in AND mode, so the next
    // fillRect ANDs its colour with that texture. The offset shifts the tiling by the sample's
    // position plus the area's offset, so the pattern follows the background's tiles when both are
    // measured from the same origin.
    const auto paintTexture = [&](const QRect& part) {
        if (textured) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawTiledPixmap(
                part, QPixmap::fromImage(background->Texture()), pos() + area.topLeft() + part.topLeft());
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        }
    };
    paintTexture(picture.rect());
    // The outline colour first covers the whole picture; for a square, the fill then covers
    // everything except a border of outlineWidth.
    painter.fillRect(picture.rect(), outline);
    if (!line) {
        // With a 40 by 40 picture and outlineWidth 3, the inside is 34 by 34 at (3, 3).
        const QRect inside
            = picture.rect().adjusted(outlineWidth, outlineWidth, -outlineWidth, -outlineWidth);
        // The inside gets fresh texture before its fill, so the fill is ANDed with the texture
        // rather than with the outline colour already there.
        paintTexture(inside);
        painter.fillRect(inside, fill);
    }
    painter.end();
    // Drawn at the area's corner, so a line sits in the vertical middle: a height of 20 and a
    // width of 3 put it at y 8.
    QPainter(this).drawImage(area.topLeft(), picture);
}
