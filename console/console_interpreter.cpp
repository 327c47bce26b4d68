#include "console/console_interpreter.h"

#include "console/console_host.h"

#include <algorithm>

namespace {

// The search depths the SearchDepth setting holds.
constexpr int ShallowestDepth = -10;
constexpr int DeepestDepth = 23;

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= u' ' || c.unicode() == 0x7F;
}

struct TArgument {
    QString text;
    const TConsoleWriter& write;
};

using TAction = void (*)(TConsoleHost& host, const TArgument& argument);

void SetDepth(TConsoleHost& host, const TArgument& argument)
{
    bool ok = false;
    const int depth = argument.text.toInt(&ok);
    if (ok) {
        // "sd 99" asks for a deep search: the deepest there is.
        host.ConsoleSetSearchDepth(std::clamp(depth, ShallowestDepth, DeepestDepth));
    }
}

void OfferDraw(TConsoleHost& host, const TArgument& argument)
{
    if (!host.ConsoleDeclinesDraw()) {
        argument.write(QStringLiteral("OFFER DRAW"));
    }
}

// The result is the first word; a tab or any control character ends it as
// a blank does, so "1-0\t{White mates}" still gives "1-0".
void Result(TConsoleHost& host, const TArgument& argument)
{
    const QString& text = argument.text;
    qsizetype end = 0;
    while (end < text.size() && !IsBlankOrControl(text.at(end))) {
        ++end;
    }
    const QString word = text.left(end);
    if (!word.isEmpty()) {
        host.ConsoleResult(word);
    }
}

struct TCommandWord {
    const char* word;
    // Null for the words that are understood and do nothing here.
    TAction action;
};

// Every word of the protocol the program knows. Those that tune an engine
// the window sets up itself (clocks, names, thinking output) are taken and
// passed over, so that an xboard-style script runs without errors.
constexpr TCommandWord CommandWords[] = {
    {"XBOARD", nullptr},
    {"PROTOVER", nullptr},
    {"ACCEPTED", nullptr},
    {"REJECTED", nullptr},
    {"NEW", [](TConsoleHost& host, const TArgument&) { host.ConsoleNewGame(); }},
    {"VARIANT", nullptr},
    {"QUIT", [](TConsoleHost& host, const TArgument&) { host.ConsoleQuit(); }},
    {"RANDOM", nullptr},
    {"FORCE", [](TConsoleHost& host, const TArgument&) { host.ConsoleForce(); }},
    {"GO", [](TConsoleHost& host, const TArgument&) { host.ConsoleGo(); }},
    {"PLAYOTHER", nullptr},
    {"WHITE", nullptr},
    {"BLACK", nullptr},
    {"LEVEL", nullptr},
    {"ST", nullptr},
    {"SD", SetDepth},
    {"TIME", nullptr},
    {"OTIM", nullptr},
    {"USERMOVE", [](TConsoleHost& host, const TArgument& argument) { host.ConsoleUserMove(argument.text); }},
    {"?", [](TConsoleHost& host, const TArgument&) { host.ConsoleMoveNow(); }},
    {"PING", nullptr},
    {"DRAW", OfferDraw},
    {"RESULT", Result},
    {"SETBOARD", [](TConsoleHost& host, const TArgument& argument) { host.ConsoleSetBoard(argument.text); }},
    {"EDIT", nullptr},
    {"HINT", nullptr},
    {"BK", nullptr},
    {"UNDO", [](TConsoleHost& host, const TArgument&) { host.ConsoleTakeBack(1); }},
    {"REMOVE", [](TConsoleHost& host, const TArgument&) { host.ConsoleTakeBack(2); }},
    {"HARD", nullptr},
    {"EASY", nullptr},
    {"POST", nullptr},
    {"NOPOST", nullptr},
    {"ANALYZE", [](TConsoleHost& host, const TArgument&) { host.ConsoleAnalyse(); }},
    {"NAME", nullptr},
    {"RATING", nullptr},
    {"ICS", nullptr},
    {"COMPUTER", nullptr},
    {"PAUSE", nullptr},
    {"RESUME", nullptr},
};

const TCommandWord* FindWord(const QString& word)
{
    for (const TCommandWord& entry : CommandWords) {
        if (word == QLatin1String(entry.word)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

QString TrimConsoleLine(const QString& line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && IsBlankOrControl(line.at(begin))) {
        ++begin;
    }
    while (end > begin && IsBlankOrControl(line.at(end - 1))) {
        --end;
    }
    return line.mid(begin, end - begin);
}

void InterpretConsoleLine(const QString& line, TConsoleHost& host, const TConsoleWriter& write)
{
    const QString trimmed = TrimConsoleLine(line);
    if (trimmed.isEmpty()) {
        return;
    }
    // A tab parts the word from its argument as a space does.
    qsizetype split = 0;
    while (split < trimmed.size() && trimmed.at(split) != u' ' && trimmed.at(split) != u'\t') {
        ++split;
    }
    const QString word = trimmed.left(split).toUpper();
    const QString argument = TrimConsoleLine(trimmed.mid(split));
    const TCommandWord* entry = FindWord(word);
    if (entry == nullptr) {
        // Anything else is a move, as the move entry reads it.
        host.ConsoleUserMove(trimmed);
        return;
    }
    if (entry->action != nullptr) {
        entry->action(host, TArgument {argument, write});
    }
}
