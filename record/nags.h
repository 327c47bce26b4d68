#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// Numeric annotation glyphs: the judgement of a move as game files carry
// it ("$2"), and the signs people write after moves ("?").

inline constexpr int MaxNag = 255;

enum TMoveNag : std::uint8_t {
    NagGood = 1, // !
    NagMistake = 2, // ?
    NagBrilliant = 3, // !!
    NagBlunder = 4, // ??
    NagInteresting = 5, // !?
    NagDubious = 6, // ?!
};

// The sign of a move-judging glyph (1 to 6); empty for every other glyph.
QString NagSign(int nag);

// The glyph a sign stands for ("!?" gives 5); 0 for anything else.
int NagOfSign(QStringView sign);

// The signs of the glyphs that have one, run together as they follow a
// move in the move list ("??").
QString NagSigns(const std::vector<std::uint8_t>& nags);
