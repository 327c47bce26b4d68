/*
 * Builds the status panel's child widgets at fixed designed rectangles, then moves and resizes
 * them as the texts, options and panel height change. The constructor builds the two columns and
 * the working panel, sizes the panel and arranges it with the default layout. FitStatusTexts grows
 * the turn and mode boxes and the working labels to their texts and sets unitHeight, which sizes
 * the clocks and the move list's rows. Arrange works from the mode box downwards and from the
 * panel's bottom upwards. ResetWorkingPanel and PlaceMoveList then split what lies between them
 * among the move list, the evaluation graph and the typed-move line.
 */
#include "view/status_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

#include "view/controls/clock_face.h"
#include "view/controls/font_fit.h"
#include "view/eval_graph.h"
#include "view/move_list.h"

#include <algorithm>

namespace {

// Designed bounds of the parts, in the panel's pixels.
constexpr QRect TurnBounds(8, 8, 176, 20);
constexpr QRect ModeBounds(8, 32, 176, 20);
constexpr QRect MovesBounds(8, 104, 176, 129);
constexpr QRect WorkingBounds(8, 238, 176, 68);
// These four lie in the working panel's coordinates; the comment box covers the same area as the
// three labels stacked, rows 1 to 66.
constexpr QRect SearchBounds(2, 1, 172, 14);
constexpr QRect ValueBounds(2, 15, 172, 14);
constexpr QRect BestLineBounds(2, 29, 172, 38);
constexpr QRect CommentBounds(2, 1, 172, 66);
constexpr QRect MessageBounds(8, 310, 176, 34);
constexpr QRect NarrateBounds(192, 8, 176, 274);
constexpr QRect LayoutBounds(192, 288, 176, 56);
// In logical pixels; SpeakerPicture draws the picture at the device's ratio.
constexpr int AudioImageSize = 16;
// The analogue game clock between the two player faces keeps this width.
constexpr int MinGameClockWidth = 24;
// The typed-move line under the move list.
constexpr int EntryHeight = 22;
// Move rows the evaluation graph takes under the move list.
constexpr int GraphRows = 3;

QFrame* MakeBevel(const QString& name, const QRect& bounds, QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(bounds);
    return bevel;
}

QLabel* MakeLabel(const QString& name, const QRect& bounds, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    return label;
}

// A loudspeaker with two sound waves, drawn at the screen's resolution.
QPixmap SpeakerPicture(int size, qreal ratio, const QColor& ink)
{
    // Device pixels: a size of 16 at ratio 2 makes a 32 by 32 pixmap that shows 16 pixels wide.
    QPixmap picture(QSize(size, size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path is drawn on a 16-unit grid and scaled to the asked size.
    painter.scale(size / 16.0, size / 16.0);
    QPainterPath cone;
    cone.moveTo(1.5, 6);
    cone.lineTo(4.5, 6);
    cone.lineTo(8.5, 2.5);
    cone.lineTo(8.5, 13.5);
    cone.lineTo(4.5, 10);
    cone.lineTo(1.5, 10);
    cone.closeSubpath();
    painter.fillPath(cone, ink);
    painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Qt gives arc angles in sixteenths of a degree: each wave spans the angles either side of 3
    // o'clock, facing away from the cone.
    painter.drawArc(QRectF(6.5, 5, 5, 6), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(5.5, 2.5, 9, 11), -55 * 16, 110 * 16);
    return picture;
}

// A read-only text box in the parent's colour until it takes the focus.
QPlainTextEdit* MakeMemo(const QString& name, QWidget* parent, bool readOnly)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(readOnly);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport takes the Window colour, so the box shows in the panel's colour.
    memo->viewport()->setBackgroundRole(QPalette::Window);
    // Tab moves the focus on instead of typing a tab into the box.
    memo->setTabChangesFocus(true);
    return memo;
}

// The label takes its parent's font, made smaller when even one word of
// the texts is wider than the label: words wrap, but never break.
void FitWords(QLabel* label, const QFont& base, int width, const QStringList& texts)
{
    const QFontMetrics metrics(base);
    QString widest;
    for (const QString& text : texts) {
        // The widest word of all the texts, measured in the base font, decides the font.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > metrics.horizontalAdvance(widest)) {
                widest = word;
            }
        }
    }
    label->setFont(FontToFit(base, widest, width));
}

// The height of the tallest text wrapped at the label's inside width.
int WrappedHeight(const QLabel* label, int width, const QStringList& texts)
{
    const QFontMetrics metrics(label->font());
    // At least one line high, even with no texts.
    int tallest = metrics.height();
    for (const QString& text : texts) {
        // The height of 65536 leaves the wrapped text room to grow; the width is at least 1.
        const QRect bounds(0, 0, std::max(1, width), 1 << 16);
        tallest = std::max(tallest, metrics.boundingRect(bounds, Qt::TextWordWrap, text).height());
    }
    return tallest;
}

void FillBevel(QWidget* child, const QFrame* bevel)
{
    // The bevel's rect is in its own coordinates, so the child fills the bevel 2 pixels in from
    // every side.
    child->setGeometry(bevel->rect().adjusted(2, 2, -2, -2));
}

TClockFace* MakeClock(const QString& name, QWidget* parent)
{
    auto* clock = new TClockFace(parent);
    clock->setObjectName(name);
    clock->SetBevel(TClockFace::TBevel::Lowered);
    clock->Reset();
    return clock;
}

void ColourClock(TClockFace* clock, const QColor& face, const QColor& hands, const QColor& text)
{
    clock->SetFaceColor(face);
    clock->SetHandsColor(hands);
    QPalette colours = clock->palette();
    colours.setColor(QPalette::WindowText, text);
    // The text colour goes through the clock's palette, as its WindowText role.
    clock->setPalette(colours);
}

} // namespace

TStatusPanel::TStatusPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("StatusPanel"));
    setAutoFillBackground(true);
    BuildLeftColumn();
    BuildWorkingPanel();
    BuildRightColumn();
    // The two group builders must already have run, since PanelWidth reads the turn panel; the
    // designed size is 2 * 176 + 24 = 376 wide and 343 + 1 + 8 = 352 high.
    resize(PanelWidth(true), MessageBounds.bottom() + 1 + 8);
    // The default layout shows the working panel, the comment box, the narration and the clocks.
    Arrange({});
}

void TStatusPanel::BuildLeftColumn()
{
    turnPanel = MakeLabel(QStringLiteral("TurnPanel"), TurnBounds, this);
    turnPanel->setAlignment(Qt::AlignCenter);
    turnPanel->setWordWrap(true);
    turnPanel->setAutoFillBackground(true);
    turnPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    modeBevel = MakeBevel(QStringLiteral("ModeBevel"), ModeBounds, this);
    // The label sits 3 pixels in from the bevel's sides and 1 pixel in from its top and bottom, in
    // the bevel's coordinates.
    modeLabel = MakeLabel(QStringLiteral("ModeLabel"), modeBevel->rect().adjusted(3, 1, -3, -1), modeBevel);
    modeLabel->setWordWrap(true);
    // Shown while sounds play.
    audioImage = MakeLabel(QStringLiteral("AudioImage"), {}, this);
    audioImage->setPixmap(
        SpeakerPicture(AudioImageSize, devicePixelRatioF(), palette().color(QPalette::WindowText)));
    audioImage->setToolTip(tr("Speaking"));
    audioImage->setAccessibleName(tr("Sound playing"));
    audioImage->hide();

    gameClock = MakeClock(QStringLiteral("GameClockFace"), this);
    whiteClock = MakeClock(QStringLiteral("WhiteClockFace"), this);
    blackClock = MakeClock(QStringLiteral("BlackClockFace"), this);
    ColourClock(whiteClock, Qt::white, Qt::black, Qt::black);
    ColourClock(blackClock, Qt::black, QColor(192, 192, 192), Qt::white);
    ColourClock(gameClock, palette().color(QPalette::Light), palette().color(QPalette::WindowText),
        palette().color(QPalette::WindowText));

    movesPanel = MakeBevel(QStringLiteral("MovesPanel"), MovesBounds, this);
    // The list, graph and entry start with no geometry; PlaceMoveList sets it once Arrange runs.
    moveList = new TMoveGrid(movesPanel);
    evalGraph = new TEvalGraph(movesPanel);
    evalGraph->hide();
    moveEntry = new QLineEdit(movesPanel);
    moveEntry->setObjectName(QStringLiteral("MoveEntry"));
    moveEntry->setPlaceholderText(tr("Type a move"));
    // The list starts from the designed unit of 20 until FitStatusTexts measures the font.
    moveList->SetUnitHeight(UnitHeight());

    messagePanel = MakeBevel(QStringLiteral("MessagePanel"), MessageBounds, this);
    messageMemo = MakeMemo(QStringLiteral("MessageMemo"), messagePanel, true);
    FillBevel(messageMemo, messagePanel);
}

void TStatusPanel::BuildWorkingPanel()
{
    workingPanel = MakeBevel(QStringLiteral("WorkingPanel"), WorkingBounds, this);
    searchLabel = MakeLabel(QStringLiteral("SearchLabel"), SearchBounds, workingPanel);
    valueLabel = MakeLabel(QStringLiteral("ValueLabel"), ValueBounds, workingPanel);
    searchLabel->setWordWrap(true);
    valueLabel->setWordWrap(true);
    bestLineLabel = MakeLabel(QStringLiteral("BestLineLabel"), BestLineBounds, workingPanel);
    bestLineLabel->setWordWrap(true);
    // Aligned to the top, so wrapped lines of the best line start at the label's top.
    bestLineLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Over the working labels, shown only while a comment is edited.
    commentMemo = MakeMemo(QStringLiteral("CommentMemo"), workingPanel, false);
    commentMemo->setGeometry(CommentBounds);
    commentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentMemo->hide();
}

void TStatusPanel::BuildRightColumn()
{
    narrateBevel = MakeBevel(QStringLiteral("NarrateBevel"), NarrateBounds, this);
    narrateMemo = MakeMemo(QStringLiteral("NarrateMemo"), narrateBevel, true);
    layoutBevel = MakeBevel(QStringLiteral("LayoutBevel"), LayoutBounds, this);
    layoutMemo = MakeMemo(QStringLiteral("LayoutMemo"), layoutBevel, true);
    FillBevel(narrateMemo, narrateBevel);
    FillBevel(layoutMemo, layoutBevel);
    // A position string has no blanks to break at before its side field.
    layoutMemo->setWordWrapMode(QTextOption::WrapAnywhere);
}

int TStatusPanel::ColumnWidth() const
{
    // The turn panel keeps its designed width, 176, through FitStatusTexts, so the column does
    // too.
    return turnPanel->width();
}

// The designed 20 pixels hold a line of the usual fonts; a larger font
// makes every unit larger.
int TStatusPanel::UnitHeight() const
{
    // Set only by FitStatusTexts; 20 until then.
    return unitHeight;
}

void TStatusPanel::FitStatusTexts(const TStatusTexts& texts)
{
    // The designed 20 or a font line with both frame widths and 1 more, whichever is larger; a
    // line of 23 with a 1-pixel frame gives 26.
    const int unit = std::max(
        TurnBounds.height(), QFontMetrics(turnPanel->font()).height() + 2 * turnPanel->frameWidth() + 1);
    unitHeight = unit;
    const int turnFrame = 2 * turnPanel->frameWidth();
    const int turnWidth = TurnBounds.width() - turnFrame;
    FitWords(turnPanel, turnPanel->font(), turnWidth, texts.Turn);
    // The turn box grows to its tallest wrapped text but is never lower than one unit.
    const int turnHeight = std::max(unit, WrappedHeight(turnPanel, turnWidth, texts.Turn) + turnFrame + 1);
    turnPanel->setGeometry(TurnBounds.x(), TurnBounds.y(), TurnBounds.width(), turnHeight);

    // The label sits 3 pixels in from the bevel's sides and 1 from its top
    // and bottom.
    const int labelWidth = ModeBounds.width() - 6;
    FitWords(modeLabel, modeBevel->font(), labelWidth, texts.Mode);
    // Two more for the 1-pixel inset above and below the label.
    const int modeHeight = std::max(unit, WrappedHeight(modeLabel, labelWidth, texts.Mode) + 2);
    // The 4-pixel gap of the design, from the turn box's bottom at 27 to the mode box's top at 32,
    // is kept as the turn box grows.
    const int modeTop = turnPanel->y() + turnHeight + (ModeBounds.y() - TurnBounds.bottom() - 1);
    modeBevel->setGeometry(ModeBounds.x(), modeTop, ModeBounds.width(), modeHeight);
    modeLabel->setGeometry(modeBevel->rect().adjusted(3, 1, -3, -1));
    // The clocks and the move panel do not move here; they follow the next ArrangeClocks and
    // Arrange, which read the mode box's new height through ClocksTop.
    moveList->SetUnitHeight(unit);
    FitWorkingLabels(texts);
}

// The search and value lines take what their texts need; the expected line
// keeps room for at least two whole lines below them.
void TStatusPanel::FitWorkingLabels(const TStatusTexts& texts)
{
    // All three labels take the search label's designed width of 172.
    const int width = SearchBounds.width();
    FitWords(searchLabel, workingPanel->font(), width, texts.Search);
    FitWords(valueLabel, workingPanel->font(), width, texts.Value);
    const int line = QFontMetrics(bestLineLabel->font()).height();
    const int search = std::max(SearchBounds.height(), WrappedHeight(searchLabel, width, texts.Search));
    const int value = std::max(ValueBounds.height(), WrappedHeight(valueLabel, width, texts.Value));
    // Whole lines only, so no half-cut line shows at the bottom.
    const int best = std::max(2, BestLineBounds.height() / std::max(1, line)) * line;
    const int top = SearchBounds.y();
    searchLabel->setGeometry(SearchBounds.x(), top, width, search);
    valueLabel->setGeometry(ValueBounds.x(), top + search, width, value);
    bestLineLabel->setGeometry(BestLineBounds.x(), top + search + value, width, best);
    // Never lower than the designed 68; the labels below grow it.
    const int height = std::max(WorkingBounds.height(), top + search + value + best + 1);
    // Resized only; Arrange moves it up so it ends 4 pixels above the message box.
    workingPanel->resize(WorkingBounds.width(), height);
    // The comment box keeps its designed top and follows the panel's new height.
    commentMemo->setGeometry(CommentBounds.x(), CommentBounds.y(), CommentBounds.width(), height - 2);
}

int TStatusPanel::PanelWidth(bool narration) const
{
    // An 8-pixel margin on each side of one column; two columns add an 8-pixel gap between them.
    return narration ? 2 * ColumnWidth() + 24 : ColumnWidth() + 16;
}

int TStatusPanel::ClocksTop() const
{
    return modeBevel->y() + modeBevel->height() + 4;
}

int TStatusPanel::ClocksHeight(bool shown) const
{
    // A unit of 20 gives 48: two rows of clocks with room between and below them.
    return shown ? 2 * UnitHeight() + 8 : 0;
}

void TStatusPanel::Arrange(const TStatusLayout& layout)
{
    // Over the mode box's top-right corner, 2 pixels in, as a child of the panel.
    audioImage->setGeometry(modeBevel->x() + modeBevel->width() - AudioImageSize - 2, modeBevel->y() + 2,
        AudioImageSize, AudioImageSize);
    // The moves start under the clocks, or right below the mode box when the clocks are hidden.
    movesPanel->move(movesPanel->x(), ClocksTop() + ClocksHeight(layout.ShowClocks));
    // The message box ends 8 pixels above the panel's bottom, and the working panel ends 4 pixels
    // above the message box.
    workingPanel->move(workingPanel->x(), height() - messagePanel->height() - workingPanel->height() - 12);
    messagePanel->move(messagePanel->x(), height() - messagePanel->height() - 8);
    // It must follow the moves above, because ResetWorkingPanel reads the new positions of the
    // move and working panels.
    ResetWorkingPanel(layout.ShowWorking, layout.ShowComment);

    // The labels stay hidden when only the comment box is asked for.
    for (QLabel* label : {searchLabel, valueLabel, bestLineLabel}) {
        label->setVisible(layout.ShowWorking);
    }
    narrateBevel->setVisible(layout.ShowNarration);
    layoutBevel->setVisible(layout.ShowNarration);
    if (!layout.ShowNarration) {
        return;
    }
    // The position box keeps its height at the bottom; the narration takes
    // the rest of the second column.
    const int left = ColumnWidth() + 16;
    const int columnWidth = std::max(0, width() - ColumnWidth() - 24);
    const int layoutTop = height() - 8 - layoutBevel->height();
    layoutBevel->setGeometry(left, layoutTop, columnWidth, layoutBevel->height());
    const int narrateTop = NarrateBounds.top();
    // The designed 6-pixel gap between the narration's bottom at 281 and the position box's top at
    // 288.
    const int narrateGap = LayoutBounds.top() - NarrateBounds.bottom() - 1;
    narrateBevel->setGeometry(
        left, narrateTop, columnWidth, std::max(0, layoutTop - narrateGap - narrateTop));
    // The boxes refill their bevels after these change size.
    FillBevel(narrateMemo, narrateBevel);
    FillBevel(layoutMemo, layoutBevel);
}

void TStatusPanel::ResetWorkingPanel(bool showWorking, bool showComment)
{
    const int room = workingPanel->y() - movesPanel->y();
    // Rows 16 high need 54 pixels between the tops of the two panels.
    const bool shown = (showWorking || showComment) && room >= 3 * moveList->RowHeight() + 6;
    workingPanel->setVisible(shown);
    // The move panel ends 4 pixels above the working panel, or above the message box when the
    // working panel is hidden.
    const int bottom = (shown ? workingPanel->y() : messagePanel->y()) - 4;
    movesPanel->resize(movesPanel->width(), std::max(0, bottom - movesPanel->y()));
    PlaceMoveList();
}

void TStatusPanel::PlaceMoveList()
{
    const QRect inside = movesPanel->rect().adjusted(1, 1, -1, -1);
    // The entry line sits at the bottom, 1 pixel inside the panel's frame.
    moveEntry->setGeometry(inside.left(), inside.bottom() + 1 - EntryHeight, inside.width(), EntryHeight);
    // The graph takes three move rows, while the list keeps as many.
    const int rows = moveList->RowHeight();
    const int room = inside.height() - EntryHeight;
    const int graphHeight
        = evalGraph->isVisibleTo(this) && room >= GraphRows * rows * 2 ? GraphRows * rows : 0;
    // Between the list and the entry; 0 high when it is hidden or the room is short.
    evalGraph->setGeometry(inside.left(), inside.top() + room - graphHeight, inside.width(), graphHeight);
    moveList->setGeometry(inside.left(), inside.top(), inside.width(), std::max(0, room - graphHeight));
    // The list's height has changed, so the cursor is scrolled back into view.
    moveList->ScrollToCurrent();
}

void TStatusPanel::ShowEvalGraph(bool shown)
{
    // Relayout happens only when the visibility really changes.
    if (shown != evalGraph->isVisibleTo(this)) {
        evalGraph->setVisible(shown);
        PlaceMoveList();
    }
}

void TStatusPanel::ArrangeClocks(bool analogue, bool digital, bool hundredths)
{
    const bool shown = analogue || digital;
    for (TClockFace* clock : {gameClock, whiteClock, blackClock}) {
        clock->setVisible(shown);
        clock->SetDigital(digital);
        // Hundredths belong to the digital faces only.
        clock->SetShowHunds(digital && hundredths);
    }
    if (!shown) {
        return;
    }
    const int h = UnitHeight();
    const int w = ColumnWidth();
    const int left = turnPanel->x();
    const int top = ClocksTop();
    if (digital) {
        gameClock->setGeometry(left, top, w, h);
        // The game clock runs the full width on the first row; the player clocks, each 2 pixels
        // short of half, sit under it flush left and right, so a width of 176 gives 86 each.
        const int half = w / 2 - 2;
        whiteClock->setGeometry(left, top + h + 4, half, h);
        blackClock->setGeometry(left + w - half, top + h + 4, half, h);
        return;
    }
    // Large fonts make large units; the faces stop growing while the game
    // clock between them still has room.
    const int a = std::min(h, (w - 16 - MinGameClockWidth) / 4);
    const int face = 2 * a + 4;
    gameClock->setGeometry(left + 2 * a + 8, top - 2, w - 4 * a - 16, 2 * a + 8);
    whiteClock->setGeometry(left, top, face, face);
    blackClock->setGeometry(left + w - face, top, face, face);
}

void TStatusPanel::SetTurn(const QString& text, int colour)
{
    QPalette colours = palette();
    // Any other colour keeps the panel's own palette.
    if (colour == 0 || colour == 1) {
        const bool black = colour == 1;
        colours.setColor(QPalette::Window, black ? Qt::black : Qt::white);
        colours.setColor(QPalette::WindowText, black ? Qt::white : Qt::black);
    }
    turnPanel->setPalette(colours);
    // A negative colour empties the text; any other value shows it.
    turnPanel->setText(colour < 0 ? QString() : text);
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Only a left-button release inside the panel's rectangle emits.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

bool TStatusPanel::IsMemo(const QWidget* widget) const
{
    // A null widget is never one of them.
    return widget != nullptr
        && (widget == commentMemo || widget == messageMemo || widget == narrateMemo || widget == layoutMemo);
}
