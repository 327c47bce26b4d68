#pragma once

#include <QString>

// The movetext ("1. e3 Nc6 2. ...") of a legal game of the given number of
// plies that is still going at its end: random quiet moves, a pawn move
// whenever the fifty-move count grows, no captures while there are other
// moves. The same seed gives the same game.
QString LongLegalGame(int plies, unsigned seed = 1);
