// xboard's edit mode: after "edit" the GUI lists a position piece by piece
// ("#" clears the board, "c" changes the colour of the pieces that follow,
// "Pe4" puts a piece on a square, "xe4" empties it) and ends with ".".
#pragma once

#include "engine/types.h"

#include <string>
#include <string_view>

namespace engine_program {

class BoardEdit {
public:
    // Starts from `image` with `sideToMove`, which edit mode keeps; the
    // pieces that follow are White's until "c".
    BoardEdit(const engine::BoardImage& image, engine::Colour sideToMove);

    // One line of edit mode other than "."; false when it is not understood.
    bool Apply(std::string_view line);

    // The edited position: castling wherever king and rook stand on their
    // squares (the game position drops the rest), no en passant.
    std::string Fen() const;

private:
    engine::BoardImage Image;
    engine::Colour SideToMove;
    engine::Colour PieceColour = engine::White;
};

} // namespace engine_program
