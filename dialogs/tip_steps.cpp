/*
 * Moves the tip-of-the-day position kept in the options through three numbered collections and
 * fetches the current tip's text. Counter maps a collection type to its counter field, so every
 * step reads and writes the same field that TipNumber reports. NextTip advances the collection
 * before the counter, and PreviousTip steps back in the reverse order.
 */
#include "dialogs/tip_steps.h"

#include "settings/language_file.h"
#include "settings/options.h"

namespace {

// The counter of the collection, in a record that may be read-only.
template <typename Record> auto& Counter(Record& options, int type)
{
    // Any type other than 0 or 1 falls to the trivia counter, as in Section and TipCount.
    switch (type) {
    case 0:
        return options.ProgTipNo;
    case 1:
        return options.GameTipNo;
    default:
        return options.InfoTipNo;
    }
}

QString Section(int type)
{
    switch (type) {
    case 0:
        return QString::fromUtf16(programTipsSection);
    case 1:
        return QString::fromUtf16(gameTipsSection);
    default:
        return QString::fromUtf16(triviaSection);
    }
}

} // namespace

int TipCount(int type)
{
    switch (type) {
    case 0:
        return programTipCount;
    case 1:
        return gameTipCount;
    default:
        return triviaCount;
    }
}

int TipNumber(const TOptionsRec& options, int type)
{
    return Counter(options, type);
}

void NextTip(TOptionsRec& options)
{
    if (options.TipTypes == allTipTypes) {
        // (t + 1) % 3 runs 0, 1, 2, 0.
        options.CurTipType = (options.CurTipType + 1) % 3;
    }
    std::int32_t& number = Counter(options, options.CurTipType);
    // A counter outside the collection (a hand-edited settings file) starts
    // it again rather than asking for a tip that is not there.
    number = number >= 0 && number < TipCount(options.CurTipType) ? number + 1 : 1;
}

void PreviousTip(TOptionsRec& options)
{
    std::int32_t& number = Counter(options, options.CurTipType);
    const int count = TipCount(options.CurTipType);
    // Tip 1, or a counter out of range, wraps to the last tip: with 10 tips, 1 becomes 10 and 5
    // becomes 4.
    number = number > 1 && number <= count ? number - 1 : count;
    if (options.TipTypes == allTipTypes) {
        // (t + 2) % 3 is one step back: 0 becomes 2.
        options.CurTipType = (options.CurTipType + 2) % 3;
    }
}

void ChooseTipTypes(TOptionsRec& options, int types)
{
    options.TipTypes = types;
    // 3, or any other value outside 0 to 2, keeps the collection already on show.
    if (types >= 0 && types < allTipTypes) {
        options.CurTipType = types;
    }
    std::int32_t& number = Counter(options, options.CurTipType);
    // Only an out-of-range counter is reset; a valid one keeps its tip, which is shown again.
    if (number < 1 || number > TipCount(options.CurTipType)) {
        number = 1;
    }
}

QString CurrentTipText(const TOptionsRec& options)
{
    return TipText(Section(options.CurTipType), TipNumber(options, options.CurTipType));
}
