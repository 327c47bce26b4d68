/*
 * Builds and fills the pieces page and the board page of the options dialog. Each page has a Build
 * method that creates its widgets and connects them, a Load method that copies a TOptionsRec into
 * the widgets, and a Save method that writes them back. Changes the user makes (clicked,
 * activated, settled) call AutoPreviewClick. Changes of value (toggled, valueChanged,
 * currentIndexChanged) only redraw the samples on the page, and they also fire while loading. The
 * colour samples' outline colours are what SaveBoard stores, so they must always hold the chosen
 * colours. Both pages share the square-size slider: the pieces preview reads it, so the board page
 * has to exist before a pieces picture is shown.
 */
#include <QBitmap>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/options_dialog.h"
#include "dialogs/options_widgets.h"
#include "settings/data_folder.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"
#include "settings/piece_set_names.h"

#include <algorithm>

namespace {

// The square-size slider counts in steps of this many pixels. Its range of 5 to 25 gives squares
// of 20 to 100 pixels.
constexpr int squareStep = 4;
constexpr int sampleSide = 36;
// Used as both the shown and the stored text of the first texture entry, so a board without a
// texture saves this text.
const QString noTexture = QStringLiteral("(none)");

QColor ToQColor(TColour colour)
{
    // The QColor built here is opaque. FromQColor reads back only red, green and blue.
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

TColour FromQColor(const QColor& colour)
{
    return RgbColour(colour.red(), colour.green(), colour.blue());
}

QString NumberAndUnit(int value, int unitMessage)
{
    // For example, a square-size value of 5 gives the number 20 and a space, followed by the
    // unit's message text.
    return QString::number(value) + u' ' + MessageText(unitMessage);
}

void FillCombo(QComboBox* combo, const TListEntries& entries)
{
    for (const TListEntry& entry : entries) {
        // The shown text is what the user sees. The stored text is kept as the item's data, which
        // currentData and ChosenValue read back.
        combo->addItem(entry.shown, entry.stored);
    }
}

} // namespace

QWidget* TOptionsDlg::BuildPiecesPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    QGroupBox* piecesGroup = MakeGroup("PiecesGroup", tr("&Pieces"), page);
    piecesCombo = new QComboBox(piecesGroup);
    piecesCombo->setObjectName(QStringLiteral("PiecesCombo"));
    pieceSets = FileEntries(DataDir + QStringLiteral("pieces"), QStringLiteral(".bmp"));
    FillCombo(piecesCombo, pieceSets);
    piecesGroup->layout()->addWidget(piecesCombo);
    piecesImage = new QLabel(piecesGroup);
    piecesImage->setObjectName(QStringLiteral("PiecesImage"));
    piecesImage->setAlignment(Qt::AlignCenter);
    piecesImage->setMinimumHeight(110);
    piecesGroup->layout()->addWidget(piecesImage);
    layout->addWidget(piecesGroup);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* checks = new QWidget(page);
    new QVBoxLayout(checks);
    // Zero margins keep these check boxes lined up with the slider groups below them.
    checks->layout()->setContentsMargins(0, 0, 0, 0);
    scaleBox = AddCheckBox(checks, "ScaleBox", tr("Sca&le pieces to board size"));
    captionsBox = AddCheckBox(checks, "CaptionsBox", tr("Show piece &captions"));
    left->addWidget(checks);
    speedGroup = new TSliderGroup(
        "SpeedGroup", tr("Piece &Moving Speed"), "SpeedBar", tr("Fastest"), tr("Slowest"), 1, 16, page);
    speedGroup->SetFormat([](int value) { return NumberAndUnit(value, msg::MoveSpeedUnit); });
    left->addWidget(speedGroup);
    delayGroup = new TSliderGroup(
        "DelayGroup", tr("Dela&y Between Moves"), "DelayBar", tr("Shortest"), tr("Longest"), 0, 20, page);
    delayGroup->SetFormat(
        [](int value) { return DelaySeconds(value) + u' ' + MessageText(msg::SecondsUnit); });
    left->addWidget(delayGroup);
    left->addStretch();
    columns->addLayout(left);
    QGroupBox* moving = MakeGroup("MovingGroup", tr("Piece Moving Options"), page);
    openToEndBox = AddCheckBox(moving, "OpenToEndBox", tr("Open files to &end"));
    fastOpenBox = AddCheckBox(moving, "FastOpenBox", tr("Fast &file open"));
    fastUndoBox = AddCheckBox(moving, "FastUndoBox", tr("Fast move &undo"));
    fastRedoBox = AddCheckBox(moving, "FastRedoBox", tr("Fast move &redo"));
    dragPiecesBox = AddCheckBox(moving, "DragPiecesBox", tr("Dra&g moves pieces"));
    twoClickBox = AddCheckBox(moving, "TwoClickBox", tr("Enable two click moves"));
    moveCursorBox = AddCheckBox(moving, "MoveCursorBox", tr("Enable space bar moves"));
    reduceFlickerBox = AddCheckBox(moving, "ReduceFlickerBox", tr("Reduce flicker on redraw"));
    doubleBufferedBox = AddCheckBox(moving, "DoubleBufferedBox", tr("Double buffered redraw"));
    columns->addWidget(moving, 0, Qt::AlignTop);
    layout->addLayout(columns);

    // currentIndexChanged also fires when the index is set from code, which keeps the picture up
    // to date while loading. activated fires only when the user picks an entry, so only that
    // starts a preview.
    connect(piecesCombo, &QComboBox::currentIndexChanged, this, &TOptionsDlg::PiecesComboChange);
    connect(piecesCombo, &QComboBox::activated, this, &TOptionsDlg::AutoPreviewClick);
    connect(scaleBox, &QCheckBox::toggled, this, &TOptionsDlg::ShowPiecesPicture);
    connect(scaleBox, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    // toggled fires only when the state changes, so LoadPieces also sets this enabled state
    // itself.
    connect(openToEndBox, &QCheckBox::toggled, fastOpenBox, &QWidget::setEnabled);
    return page;
}

void TOptionsDlg::PiecesComboChange()
{
    // Cleared first, so a missing selection or a file that fails to load leaves a null picture,
    // and ShowPiecesPicture then empties the label.
    piecesPicture = QImage();
    if (piecesCombo->currentIndex() >= 0) {
        // The stored entry is a name without an extension, and ".bmp" is added here.
        const QString path = DataDir + QStringLiteral("pieces/") + piecesCombo->currentData().toString()
            + QStringLiteral(".bmp");
        piecesPicture.load(path);
    }
    ShowPiecesPicture();
}

// Stretched, the picture shows the pieces at the size they will have on
// the squares chosen on the board page.
void TOptionsDlg::ShowPiecesPicture()
{
    if (piecesPicture.isNull()) {
        piecesImage->clear();
        return;
    }
    QPixmap picture = QPixmap::fromImage(piecesPicture);
    // Pure blue is see-through.
    picture.setMask(picture.createMaskFromColor(QColor(0, 0, 255)));
    if (scaleBox->isChecked()) {
        // Passes the slider's step value, not pixels. An empty result size leaves nothing to draw.
        const QSize size = ScaledPiecesPicture(piecesPicture.size(), squareSizeGroup->Bar()->value());
        if (size.isEmpty()) {
            piecesImage->clear();
            return;
        }
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    piecesImage->setPixmap(picture);
}

void TOptionsDlg::LoadPieces(const TOptionsRec& rec)
{
    // If this leaves the combo's index as it was, no change signal fires. That is why the picture
    // is loaded explicitly at the end of this method.
    ChooseValue(piecesCombo, PieceSetName(rec.PieceSet));
    scaleBox->setChecked(rec.ScalePieces);
    captionsBox->setChecked(rec.ShowCaptions);
    speedGroup->Bar()->setValue(rec.MoveSpeed);
    openToEndBox->setChecked(rec.OpenToEnd);
    fastOpenBox->setChecked(rec.FastOpen);
    fastOpenBox->setEnabled(rec.OpenToEnd);
    fastUndoBox->setChecked(rec.FastUndo);
    fastRedoBox->setChecked(rec.FastRedo);
    dragPiecesBox->setChecked(rec.DragPieces);
    twoClickBox->setChecked(rec.TwoClickMove);
    moveCursorBox->setChecked(rec.MoveCursor);
    reduceFlickerBox->setChecked(rec.ReduceFlicker);
    doubleBufferedBox->setChecked(rec.DoubleBuffered);
    delayGroup->Bar()->setValue(rec.MoveDelay);
    // Also applies the scale setting, since ShowPiecesPicture reads the check box that was set
    // above.
    PiecesComboChange();
}

void TOptionsDlg::SavePieces(TOptionsRec& rec) const
{
    rec.PieceSet = ChosenValue(piecesCombo);
    rec.ScalePieces = scaleBox->isChecked();
    rec.ShowCaptions = captionsBox->isChecked();
    rec.MoveSpeed = speedGroup->Bar()->value();
    rec.OpenToEnd = openToEndBox->isChecked();
    rec.FastOpen = fastOpenBox->isChecked();
    rec.FastUndo = fastUndoBox->isChecked();
    rec.FastRedo = fastRedoBox->isChecked();
    rec.DragPieces = dragPiecesBox->isChecked();
    rec.TwoClickMove = twoClickBox->isChecked();
    rec.MoveCursor = moveCursorBox->isChecked();
    rec.ReduceFlicker = reduceFlickerBox->isChecked();
    rec.DoubleBuffered = doubleBufferedBox->isChecked();
    rec.MoveDelay = delayGroup->Bar()->value();
}

QWidget* TOptionsDlg::BuildBoardPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    QGroupBox* hints = MakeGroup("HintsGroup", tr("Board Hints"), page);
    attacksBox = AddCheckBox(hints, "AttacksBox", tr("Show &attacks"));
    jeopardiesBox = AddCheckBox(hints, "JeopardiesBox", tr("Show &jeopardies"));
    pieceHintsBox = AddCheckBox(hints, "PieceHintsBox", tr("Show &piece hints"));
    squareHintsBox = AddCheckBox(hints, "SquareHintsBox", tr("Show s&quare hints"));
    moveMarkerBox = AddCheckBox(hints, "MoveMarkerBox", tr("Show &move marker"));
    left->addWidget(hints);
    QGroupBox* textureGroup = MakeGroup("TextureGroup", tr("Board Texture"), page);
    textureCombo = new QComboBox(textureGroup);
    textureCombo->setObjectName(QStringLiteral("TextureCombo"));
    textures = FileEntries(DataDir + QStringLiteral("texture"), QStringLiteral(".bmp"));
    // Puts the no-texture entry first. TextureComboChange treats index 0 as no texture.
    textures.prepend({noTexture, noTexture});
    FillCombo(textureCombo, textures);
    textureGroup->layout()->addWidget(textureCombo);
    left->addWidget(textureGroup);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    squareSizeGroup = new TSliderGroup("SquareSizeGroup", tr("Board Square Size"), "SquareSizeBar",
        tr("Smallest"), tr("Largest"), 5, 25, page);
    squareSizeGroup->SetFormat([](int value) { return NumberAndUnit(value * squareStep, msg::PixelsUnit); });
    right->addWidget(squareSizeGroup);
    borderSizeGroup = new TSliderGroup("BorderSizeGroup", tr("Attack/Jeopardy Border Si&ze"), "BorderSizeBar",
        tr("Thinnest"), tr("Thickest"), 1, 10, page);
    borderSizeGroup->SetFormat([](int value) { return NumberAndUnit(value, msg::PixelsUnit); });
    right->addWidget(borderSizeGroup);

    auto* colours = new QGroupBox(tr("Colours"), page);
    colours->setObjectName(QStringLiteral("ColoursGroup"));
    auto* colourGrid = new QGridLayout(colours);
    // A mid-grey ground, so a white square sample shows without a texture.
    auto* samples = new QWidget(colours);
    // With sampleSide 36 this is 180 by 96 pixels: one row of four squares, then a 24-pixel row
    // for the marker line.
    samples->setFixedSize(5 * sampleSide, 2 * sampleSide + 24);
    samples->setBackgroundRole(QPalette::Mid);
    samples->setAutoFillBackground(true);
    background = new TSampleBackground(samples);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(samples->rect());
    whiteSquareShape = new TShapeSample("WhiteSquareShape", background, false, samples);
    blackSquareShape = new TShapeSample("BlackSquareShape", background, false, samples);
    attackShape = new TShapeSample("AttackShape", background, false, samples);
    jeopardyShape = new TShapeSample("JeopardyShape", background, false, samples);
    markerLine = new TShapeSample("MarkerLine", background, true, samples);
    whiteSquareShape->setGeometry(8, 8, sampleSide, sampleSide);
    blackSquareShape->setGeometry(8 + sampleSide, 8, sampleSide, sampleSide);
    // An extra 8 pixels separate the two border samples from the plain light and dark squares.
    attackShape->setGeometry(16 + 2 * sampleSide, 8, sampleSide, sampleSide);
    jeopardyShape->setGeometry(16 + 3 * sampleSide, 8, sampleSide, sampleSide);
    // Starts below the squares at y = 16 + 36 = 52 and is 4 × 36 + 8 = 152 pixels wide, matching
    // the row of squares above it.
    markerLine->setGeometry(8, 16 + sampleSide, 4 * sampleSide + 8, 24);
    colourGrid->addWidget(samples, 0, 0, 5, 1, Qt::AlignTop);
    // The order here must match the owners array in ColourButtonClick, which picks the sample by
    // this same index i.
    const char* buttonNames[] = {"WhiteBtn", "BlackBtn", "AttackBtn", "JeopardyBtn", "MarkerBtn"};
    const QString buttonCaptions[]
        = {tr("&White squares"), tr("&Black squares"), tr("&Attacks"), tr("&Jeopardies"), tr("Move Marker")};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(buttonCaptions[i], colours);
        button->setObjectName(QLatin1String(buttonNames[i]));
        // Keeps Enter going to the dialog's default button instead of opening a colour picker.
        button->setAutoDefault(false);
        colourGrid->addWidget(button, i, 1);
        connect(button, &QPushButton::clicked, this, [this, i] { ColourButtonClick(i); });
    }
    right->addWidget(colours);
    right->addStretch();
    columns->addLayout(right);
    layout->addLayout(columns);

    for (QCheckBox* box : {attacksBox, jeopardiesBox, moveMarkerBox}) {
        connect(box, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    }
    connect(textureCombo, &QComboBox::currentIndexChanged, this, &TOptionsDlg::TextureComboChange);
    connect(textureCombo, &QComboBox::activated, this, &TOptionsDlg::AutoPreviewClick);
    // The pieces preview is redrawn at each slider step, but a board preview starts only when the
    // slider settles.
    connect(squareSizeGroup->Bar(), &QSlider::valueChanged, this, &TOptionsDlg::ShowPiecesPicture);
    connect(squareSizeGroup, &TSliderGroup::settled, this, &TOptionsDlg::AutoPreviewClick);
    connect(borderSizeGroup->Bar(), &QSlider::valueChanged, this, [this](int width) {
        attackShape->SetOutlineWidth(width);
        jeopardyShape->SetOutlineWidth(width);
    });
    connect(borderSizeGroup, &TSliderGroup::settled, this, &TOptionsDlg::AutoPreviewClick);
    return page;
}

void TOptionsDlg::TextureComboChange()
{
    QImage picture;
    // Index 0 is the no-texture entry, so it leaves the image null and the background has no
    // texture.
    if (textureCombo->currentIndex() > 0) {
        picture.load(DataDir + QStringLiteral("texture/") + textureCombo->currentData().toString()
            + QStringLiteral(".bmp"));
    }
    background->SetTexture(picture);
    for (TShapeSample* sample :
        {whiteSquareShape, blackSquareShape, attackShape, jeopardyShape, markerLine}) {
        // Repaints the samples over the new background.
        sample->update();
    }
}

// The samples show each colour where the board uses it: the attack and
// jeopardy borders round a light and a dark square.
void TOptionsDlg::SetSampleColours(const TOptionsRec& rec)
{
    whiteSquareShape->SetFill(ToQColor(rec.WhiteColor));
    // The square samples keep their colour in the outline as well, because SaveBoard and
    // ColourButtonClick read colours only from outlines.
    whiteSquareShape->SetOutline(ToQColor(rec.WhiteColor));
    blackSquareShape->SetFill(ToQColor(rec.BlackColor));
    blackSquareShape->SetOutline(ToQColor(rec.BlackColor));
    attackShape->SetFill(ToQColor(rec.WhiteColor));
    attackShape->SetOutline(ToQColor(rec.AttackColor));
    jeopardyShape->SetFill(ToQColor(rec.BlackColor));
    jeopardyShape->SetOutline(ToQColor(rec.JeopardyColor));
    markerLine->SetOutline(ToQColor(rec.MarkerColor));
}

void TOptionsDlg::ColourButtonClick(int button)
{
    TShapeSample* const owners[]
        = {whiteSquareShape, blackSquareShape, attackShape, jeopardyShape, markerLine};
    const QColor current = owners[button]->Outline();
    std::optional<QColor> chosen;
    if (hooks.chooseColour) {
        // A hook, when set, is used instead of the colour dialog. An empty result means nothing
        // was chosen.
        chosen = hooks.chooseColour(current);
    } else {
        const QColor picked = QColorDialog::getColor(current, this);
        // QColorDialog returns an invalid colour when it is cancelled, and that leaves the colours
        // as they were.
        if (picked.isValid()) {
            chosen = picked;
        }
    }
    if (!chosen) {
        return;
    }
    owners[button]->SetOutline(*chosen);
    // Buttons 0 and 1 are the light and dark squares. The attack sample sits on a light square and
    // the jeopardy sample on a dark one, so their fills follow the new colour.
    if (button == 0 || button == 1) {
        owners[button]->SetFill(*chosen);
        (button == 0 ? attackShape : jeopardyShape)->SetFill(*chosen);
    }
    AutoPreviewClick();
}

void TOptionsDlg::LoadBoard(const TOptionsRec& rec)
{
    attacksBox->setChecked(rec.ShowAttacks);
    jeopardiesBox->setChecked(rec.ShowJeopardies);
    pieceHintsBox->setChecked(rec.PieceHints);
    squareHintsBox->setChecked(rec.SquareHints);
    moveMarkerBox->setChecked(rec.MoveMarker);
    // Integer division snaps the size to a slider step. For example, 42 pixels becomes 10 here and
    // is saved back as 40.
    squareSizeGroup->Bar()->setValue(rec.SquareSize / squareStep);
    borderSizeGroup->Bar()->setValue(rec.BorderSize);
    // Set directly because valueChanged does not fire when the slider already holds this value.
    attackShape->SetOutlineWidth(borderSizeGroup->Bar()->value());
    jeopardyShape->SetOutlineWidth(borderSizeGroup->Bar()->value());
    // A negative result from FindEntry, for a texture not in the list, falls back to the first
    // entry, which is no texture.
    textureCombo->setCurrentIndex(std::max(FindEntry(textures, rec.Texture), 0));
    // Called explicitly because the combo sends no signal when its index does not change.
    TextureComboChange();
    SetSampleColours(rec);
}

void TOptionsDlg::SaveBoard(TOptionsRec& rec) const
{
    rec.ShowAttacks = attacksBox->isChecked();
    rec.ShowJeopardies = jeopardiesBox->isChecked();
    rec.PieceHints = pieceHintsBox->isChecked();
    rec.SquareHints = squareHintsBox->isChecked();
    rec.MoveMarker = moveMarkerBox->isChecked();
    rec.SquareSize = squareSizeGroup->Bar()->value() * squareStep;
    rec.BorderSize = borderSizeGroup->Bar()->value();
    rec.Texture = textureCombo->currentData().toString();
    // The colours are read from the outlines, which SetSampleColours and ColourButtonClick keep
    // equal to the chosen colours.
    rec.WhiteColor = FromQColor(whiteSquareShape->Outline());
    rec.BlackColor = FromQColor(blackSquareShape->Outline());
    rec.AttackColor = FromQColor(attackShape->Outline());
    rec.JeopardyColor = FromQColor(jeopardyShape->Outline());
    rec.MarkerColor = FromQColor(markerLine->Outline());
}
