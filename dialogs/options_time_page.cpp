/*
 * Builds the time-limit page, where White and Black each get a radio group of limit kinds and a
 * box of number fields, and Black either mirrors White or, with the checkbox ticked, has its own
 * setting. ArrangeSide shows only the fields a kind uses and labels them; SynchroniseBlack copies
 * White's kind and values to Black unless the box is ticked, and always copies the sandclock
 * field. A sandclock limit for White unticks the box, and Black cannot pick a sandclock on its
 * own, since both share one clock. LoadTime fills fields and groups with signals blocked, then
 * runs DifferentTimeBoxClick once to apply every rule. SaveTime clamps an empty kind to 0 and
 * keeps a field's previous value, at least 1, when its text is unusable.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/options_dialog.h"
#include "dialogs/options_widgets.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"

#include <algorithm>

namespace {

// Kinds are indexes into LimitItems; index 0, no time limit, has no constant.
constexpr int kindGame = 1;
constexpr int kindTurn = 2;
constexpr int kindHour = 3;
constexpr int kindMatch = 4;
constexpr int kindSand = 5;
constexpr int kindIncrement = 6;

// Joins a side's name to a group title, and BaseCaption cuts the title back at its first
// occurrence.
const QString suffixSeparator = QStringLiteral(": ");

// Item order must match the kind constants above.
QStringList LimitItems()
{
    return {TOptionsDlg::tr("&No time limit"), TOptionsDlg::tr("Limit player &game time"),
        TOptionsDlg::tr("Limit player &turn time"), TOptionsDlg::tr("Set moves per &hour"),
        TOptionsDlg::tr("Computer &match user time"), TOptionsDlg::tr("&Sandclock timer"),
        TOptionsDlg::tr("Game time plus &increment")};
}

QLineEdit* MakeField(QWidget* parent, const char* name, const char* suffix)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name) + QLatin1String(suffix));
    // Wide enough for seven digits plus 12 pixels for the frame.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

// A limit typed as a whole number of at least 1, or nothing.
std::optional<int> ReadLimit(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 15 " gives 15; "0", "-2", "" and "1x" give nothing.
    return ok && value >= 1 ? std::optional<int>(value) : std::nullopt;
}

void SaveLimit(const QLineEdit* field, std::int32_t& value)
{
    // Unusable text keeps the current value, and the result is at least 1: a field reading "abc"
    // over a stored 0 saves 1.
    value = std::max(ReadLimit(field->text()).value_or(value), 1);
}

QString BaseCaption(const QString& caption)
{
    // "Title: X" gives "Title"; a title without the separator comes back whole.
    const qsizetype cut = caption.indexOf(suffixSeparator);
    return cut < 0 ? caption : caption.left(cut);
}

} // namespace

QWidget* TOptionsDlg::BuildTimePage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* sides = new QHBoxLayout;
    // White's object names get no suffix, Black's get "_2". The checkbox is made between the two
    // sides, so Qt's default tab order, which follows creation, runs White, box, then Black.
    white = BuildSide(page, "");
    differentTimeBox = new QCheckBox(tr("Different time setting for Black"), page);
    differentTimeBox->setObjectName(QStringLiteral("DifferentTimeBox"));
    black = BuildSide(page, "_2");
    auto* whiteColumn = new QVBoxLayout;
    whiteColumn->addWidget(white.group);
    whiteColumn->addWidget(white.fieldBox);
    whiteColumn->addWidget(differentTimeBox);
    whiteColumn->addStretch();
    auto* blackColumn = new QVBoxLayout;
    blackColumn->addWidget(black.group);
    blackColumn->addWidget(black.fieldBox);
    blackColumn->addStretch();
    sides->addLayout(whiteColumn);
    sides->addLayout(blackColumn);
    layout->addLayout(sides);

    connect(white.group, &TRadioGroup::itemChanged, this, &TOptionsDlg::LimitTypeGroupClick);
    connect(black.group, &TRadioGroup::itemChanged, this, &TOptionsDlg::LimitTypeGroup2Click);
    connect(differentTimeBox, &QCheckBox::toggled, this, &TOptionsDlg::DifferentTimeBoxClick);
    // black.sand is left out: it is only ever filled from white.sand and is never editable.
    for (QLineEdit* field :
        {white.game, white.turn, white.hour, white.sand, black.game, black.turn, black.hour}) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { TimeFieldChange(field); });
    }
    return page;
}

// The four fields of a side lie on one another in the first row of the
// field box; the increment of kind 6 takes the second row.
TOptionsDlg::TSideControls TOptionsDlg::BuildSide(QWidget* page, const char* suffix)
{
    TSideControls side;
    side.group = new TRadioGroup(
        (QByteArray("LimitTypeGroup") + suffix).constData(), tr("Time Limit"), LimitItems(), 1, page);
    side.fieldBox = new QWidget(page);
    side.fieldGrid = new QGridLayout(side.fieldBox);
    side.fieldGrid->setVerticalSpacing(4);
    side.fieldGrid->setContentsMargins(0, 0, 0, 0);
    side.game = MakeField(side.fieldBox, "GameLimitField", suffix);
    side.turn = MakeField(side.fieldBox, "TurnLimitField", suffix);
    side.hour = MakeField(side.fieldBox, "HourLimitField", suffix);
    side.sand = MakeField(side.fieldBox, "SandLimitField", suffix);
    side.interval = new QLabel(side.fieldBox);
    side.interval->setObjectName(QLatin1String("IntervalLabel") + QLatin1String(suffix));
    side.increment = new QLabel(side.fieldBox);
    side.increment->setObjectName(QLatin1String("IncrementLabel") + QLatin1String(suffix));
    side.fieldGrid->addWidget(side.interval, 0, 0);
    side.fieldGrid->addWidget(side.increment, 1, 0);
    for (QLineEdit* field : {side.game, side.turn, side.hour, side.sand}) {
        // All four fields share cell (0, 1); ArrangeSide shows the ones in use, raises the front
        // one and moves the turn field to row 1 for kind 6.
        side.fieldGrid->addWidget(field, 0, 1);
    }
    // The stretch in column 2 keeps the labels and fields at the left.
    side.fieldGrid->setColumnStretch(2, 1);
    // The second row keeps its height, so the page does not jump.
    side.fieldGrid->setRowMinimumHeight(1, side.game->sizeHint().height());
    return side;
}

void TOptionsDlg::LoadTime(const TOptionsRec& rec)
{
    // Without these, setting White's fields would run TimeFieldChange and SynchroniseBlack before
    // the box and kinds are loaded; Black's sandclock field is not loaded here at all, as
    // SynchroniseBlack copies it.
    const QSignalBlocker blockFields[] = {QSignalBlocker(white.game), QSignalBlocker(white.turn),
        QSignalBlocker(white.hour), QSignalBlocker(white.sand), QSignalBlocker(black.game),
        QSignalBlocker(black.turn), QSignalBlocker(black.hour)};
    white.game->setText(QString::number(rec.MinsPerGame));
    white.turn->setText(QString::number(rec.SecsPerTurn));
    white.hour->setText(QString::number(rec.MovesPerHour));
    white.sand->setText(QString::number(rec.SecsInSandclock));
    black.game->setText(QString::number(rec.MinsPerGame2));
    black.turn->setText(QString::number(rec.SecsPerTurn2));
    black.hour->setText(QString::number(rec.MovesPerHour2));
    {
        // The values go in as they are; then the rules between them run once.
        const QSignalBlocker blockWhite(white.group);
        const QSignalBlocker blockBlack(black.group);
        const QSignalBlocker blockBox(differentTimeBox);
        white.group->SetItemIndex(rec.TimeLimitType);
        black.group->SetItemIndex(rec.TimeLimitType2);
        differentTimeBox->setChecked(rec.DifferentTime);
    }
    // Runs the whole chain once: titles, enabling, White's fields, copying to Black and Black's
    // fields. If the record has White on a sandclock with DifferentTime set, this unticks the box,
    // whose toggled signal, no longer blocked, reruns the handler for the unticked state.
    DifferentTimeBoxClick();
}

void TOptionsDlg::SaveTime(TOptionsRec& rec) const
{
    // No checked kind (-1) is saved as 0, no limit.
    rec.TimeLimitType = std::max(white.group->ItemIndex(), 0);
    rec.TimeLimitType2 = std::max(black.group->ItemIndex(), 0);
    rec.DifferentTime = differentTimeBox->isChecked();
    SaveLimit(white.game, rec.MinsPerGame);
    SaveLimit(white.turn, rec.SecsPerTurn);
    SaveLimit(white.hour, rec.MovesPerHour);
    SaveLimit(white.sand, rec.SecsInSandclock);
    SaveLimit(black.game, rec.MinsPerGame2);
    SaveLimit(black.turn, rec.SecsPerTurn2);
    SaveLimit(black.hour, rec.MovesPerHour2);
}

// Shows the fields a kind uses, in front and editable, and names them.
void TOptionsDlg::ArrangeSide(TSideControls& side, int kind, bool editable)
{
    QLineEdit* front = nullptr;
    // Kind 0 and any unknown kind, -1 included, leave front null, so every field is hidden; kind 6
    // puts the game field in front.
    switch (kind) {
    case kindGame:
    case kindIncrement:
        front = side.game;
        break;
    case kindTurn:
        front = side.turn;
        break;
    case kindHour:
        front = side.hour;
        break;
    case kindSand:
        front = side.sand;
        break;
    default:
        break;
    }
    // The turn field moves to row 1 for kind 6, where it holds the increment under the game field,
    // and back to row 0 for every other kind.
    side.fieldGrid->removeWidget(side.turn);
    side.fieldGrid->addWidget(side.turn, kind == kindIncrement ? 1 : 0, 1);
    for (QLineEdit* field : {side.game, side.turn, side.hour, side.sand}) {
        const bool used = field == front || (kind == kindIncrement && field == side.turn);
        // Black's sandclock field is never enabled, as it only mirrors White's.
        field->setEnabled(used && editable && !(field == black.sand));
        // Only the fields in use show: the others would be read out and
        // tabbed to for nothing.
        field->setVisible(used);
        if (field == front) {
            // Brings the front field above its overlapping siblings in the shared cell.
            field->raise();
        }
    }
    // Indexed by kind, 0 means no label: no limit and computer match show none; kind 6 uses the
    // game-time label here and the turn-time label in the increment row.
    static constexpr int labelMessages[] = {0, msg::GameTimeLabel, msg::TurnTimeLabel, msg::MovesPerHourLabel,
        0, msg::SandclockLabel, msg::GameTimeLabel};
    // Bounds check so -1 or an unknown kind reads no entry.
    const int interval = kind >= 0 && kind <= kindIncrement ? labelMessages[kind] : 0;
    side.interval->setText(interval == 0 ? QString() : MessageText(interval));
    side.increment->setText(kind == kindIncrement ? MessageText(msg::TurnTimeLabel) : QString());
    // A screen reader names each field by the label beside it.
    side.interval->setBuddy(front);
    side.increment->setBuddy(kind == kindIncrement ? side.turn : nullptr);
}

void TOptionsDlg::LimitTypeGroupClick()
{
    // White's fields are always editable.
    const int kind = white.group->ItemIndex();
    ArrangeSide(white, kind, true);
    // One sandclock serves both players: Black cannot differ.
    if (kind == kindSand && differentTimeBox->isChecked()) {
        differentTimeBox->setChecked(false);
        return; // the box's handler synchronises
    }
    SynchroniseBlack();
}

void TOptionsDlg::LimitTypeGroup2Click()
{
    int kind = black.group->ItemIndex();
    // Black can hold kind 5 only when White does, and then only through SynchroniseBlack; a user's
    // pick of kind 5 for Black alone becomes computer match.
    if (kind == kindSand && white.group->ItemIndex() != kindSand) {
        black.group->SetItemIndex(kindMatch);
        return; // set again: this handler runs for the new kind
    }
    // Editable only with the box ticked; otherwise Black's fields show White's values, disabled.
    ArrangeSide(black, kind, differentTimeBox->isChecked());
}

void TOptionsDlg::DifferentTimeBoxClick()
{
    // setChecked(false) emits toggled, which reruns this handler with the box unticked and does
    // the arranging, so this run stops.
    if (white.group->ItemIndex() == kindSand && differentTimeBox->isChecked()) {
        differentTimeBox->setChecked(false);
        return;
    }
    const bool different = differentTimeBox->isChecked();
    // Any old suffix is cut first, so repeated calls never stack a second one onto the title.
    const QString base = BaseCaption(white.group->title());
    white.group->setTitle(different ? base + suffixSeparator + MessageText(2001) : base);
    black.group->setTitle(different ? base + suffixSeparator + MessageText(2002) : QStringLiteral(" "));
    black.group->setEnabled(different);
    black.fieldBox->setEnabled(different);
    ArrangeSide(white, white.group->ItemIndex(), true);
    SynchroniseBlack();
    // Arranges Black after SynchroniseBlack may have set its kind, with editability taken from the
    // box.
    LimitTypeGroup2Click();
}

// Unless Black has its own setting, Black's controls show White's.
void TOptionsDlg::SynchroniseBlack()
{
    // Copied before the check, so Black's sandclock field follows White's in both modes.
    black.sand->setText(white.sand->text());
    if (differentTimeBox->isChecked()) {
        return;
    }
    // Kind and the three other fields follow White only while the box is unticked.
    black.group->SetItemIndex(white.group->ItemIndex());
    black.game->setText(white.game->text());
    black.turn->setText(white.turn->text());
    black.hour->setText(white.hour->text());
}

// What cannot be a limit is cleared as it is typed.
void TOptionsDlg::TimeFieldChange(QLineEdit* field)
{
    // "12a" or "0" is cleared; the clear() emits textChanged again with empty text, which passes.
    // An empty field stays empty while typing, and SaveLimit then keeps the old value.
    if (!field->text().isEmpty() && !ReadLimit(field->text())) {
        field->clear();
        return;
    }
    // Only White's edits flow to Black; Black's own edits never flow back.
    if (field->parentWidget() == white.fieldBox) {
        SynchroniseBlack();
    }
}

// Re-sets White's labels and reruns DifferentTimeBoxClick, which rebuilds both titles and Black's
// labels from MessageText.
void TOptionsDlg::SetTimeLabels()
{
    ArrangeSide(white, white.group->ItemIndex(), true);
    DifferentTimeBoxClick();
}
