/*
 * Holds a board image that is edited one xboard edit-mode line at a time, and writes the result as
 * a FEN string. Apply changes one square or the colour of the pieces that follow. Fen walks the
 * image from rank 8 down to 1 and from file a to h, then appends fixed castling, en passant and
 * move-counter fields.
 */
#include "engine_program/board_edit.h"

#include <string>

namespace engine_program {

namespace {

// The index is the piece kind, so index 0, a blank, stands for an empty cell, and Apply refuses it
// as a piece letter.
constexpr std::string_view KindLetters = " KQRBNP"; // by PieceKind

} // namespace

BoardEdit::BoardEdit(const engine::BoardImage& image, engine::Colour sideToMove)
    : Image(image)
    , SideToMove(sideToMove)
{ }

bool BoardEdit::Apply(std::string_view line)
{
    if (line == "#") {
        Image = engine::BoardImage {};
        return true;
    }
    if (line == "c") {
        PieceColour = PieceColour == engine::White ? engine::Black : engine::White;
        return true;
    }
    if (line.size() != 3 || line[1] < 'a' || line[1] > 'h' || line[2] < '1' || line[2] > '8') {
        return false;
    }
    // The file letter a..h maps to 1..8 and the rank digit to 1..8, so "e4" selects cell (5, 4).
    engine::ImageCell& cell = Image.At(line[1] - 'a' + 1, line[2] - '0');
    // Lower-case letters are folded to upper case, so "pe4" and "Pe4" both place a pawn, and "x"
    // and "X" both empty the square.
    const char letter = char(line[0] >= 'a' ? line[0] - 'a' + 'A' : line[0]);
    if (letter == 'X') {
        cell = engine::ImageCell {};
        return true;
    }
    const std::size_t kind = KindLetters.find(letter);
    if (kind == std::string_view::npos || kind == 0) {
        return false;
    }
    cell = engine::ImageCell {std::uint8_t(kind), PieceColour, 0};
    return true;
}

std::string BoardEdit::Fen() const
{
    std::string fen;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            const engine::ImageCell& cell = Image.At(file, rank);
            if (cell.Kind == engine::Empty) {
                ++empty;
                continue;
            }
            if (empty > 0) {
                fen += char('0' + empty);
                empty = 0;
            }
            const char letter = KindLetters[cell.Kind];
            // Black pieces are written in lower case, for example 'N' becomes 'n'.
            fen += cell.Colour == engine::White ? letter : char(letter - 'A' + 'a');
        }
        if (empty > 0) {
            fen += char('0' + empty);
        }
        if (rank > 1) {
            fen += '/';
        }
    }
    fen += SideToMove == engine::White ? " w" : " b";
    fen += " KQkq - 0 1";
    return fen;
}

} // namespace engine_program
