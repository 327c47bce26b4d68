// Moves in standard algebraic notation ("Nbd2", "exd6", "e8=Q+", "O-O#"),
// for front ends that show the engine's lines to people.
#pragma once

#include "engine/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine_program {

// The move's text in the position on the engine board, whose legal moves
// are `legal`; `made` is the same move as the engine recorded it after
// making it (its capture and its check or mate).
std::string StandardMoveText(const engine::MoveRecord& made, const std::vector<engine::MoveRecord>& legal);

// Plays the coordinate moves from the position on the engine board and
// gives their standard texts, blank-separated; the line stops at the first
// move that is not legal. The engine board is left after the last move.
std::string StandardLine(std::string_view coordinateMoves);

} // namespace engine_program
