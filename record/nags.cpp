/*
 * Converts between the six move-judging glyph numbers and their written signs through one table
 * indexed by glyph minus one, and joins a move's signs for display.
 */
#include "record/nags.h"

namespace {

constexpr const char16_t* Signs[] = {u"!", u"?", u"!!", u"??", u"!?", u"?!"};

} // namespace

QString NagSign(int nag)
{
    if (nag < NagGood || nag > NagDubious) {
        return {};
    }
    // Glyph 1 sits at index 0, so glyph 5 gives "!?".
    return QString::fromUtf16(Signs[nag - 1]);
}

int NagOfSign(QStringView sign)
{
    for (int nag = NagGood; nag <= NagDubious; ++nag) {
        if (sign == QStringView(Signs[nag - 1])) {
            return nag;
        }
    }
    return 0;
}

QString NagSigns(const std::vector<std::uint8_t>& nags)
{
    QString text;
    for (std::uint8_t nag : nags) {
        // Glyphs without a sign add nothing, so { 2, 14, 5 } gives "?!?".
        text += NagSign(nag);
    }
    return text;
}
