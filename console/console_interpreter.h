#pragma once

#include <QString>

#include <functional>

class TConsoleHost;

// Writes one answer line on the console.
using TConsoleWriter = std::function<void(const QString& line)>;

// Trims spaces and control characters from both ends of a console line.
QString TrimConsoleLine(const QString& line);

// Carries out one line of xboard command words on the host. The command
// word is case-insensitive; a line that is no command word is entered as
// a move. The only answer written is "OFFER DRAW", when the computer
// accepts the draw a "draw" line offers.
void InterpretConsoleLine(const QString& line, TConsoleHost& host, const TConsoleWriter& write);
