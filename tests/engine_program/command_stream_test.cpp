// The real engine program through a long session of the commands a GUI
// sends, chosen by a seeded random source: moves, searches of every kind,
// interruptions, settings, positions good and bad, and lines that are no
// command at all. The program must stay alive, answer every "isready" and
// "ping", and play only legal moves; the test keeps its own copy of the
// game to know which moves are legal.
#include "engine/engine_interface.h"
#include "engine_program/game_position.h"
#include "tests/engine_program/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace engine_program::testing {
namespace {

// Each session takes this many actions, but it stops as soon as an expectation has failed, so the
// transcript still ends near the cause.
constexpr int Actions = 600;
// Both sessions start from this seed, so the same choices repeat from run to run as long as the
// engine answers the same way.
constexpr unsigned Seed = 4099;

// Start positions for some new games and for setboard; each one is also set on the test's own
// game, so both sides judge legality from the same position.
constexpr std::array Fens {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "4k3/8/8/8/8/8/4P3/4K3 w - - 5 39",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/P7/8/8/8/8/7p/K1k5 b - - 0 1",
};

// Lines sent as they stand: empty, unknown, incomplete, or with arguments that are missing or out
// of range.
constexpr std::array Noise {
    "", "   ", "hello", "e2e4e5", "position", "gone", "setoption name", "\x01\x02\x7f",
    "usermove", "usermove z9z9", "sd", "sd -5", "st x", "level 0", "time -4", "protover",
    "ping", "setboard", "setboard 8/8/8/8 w", "option Level=banana", "perft 0",
};

// A legal move of the test's own game, made on it; empty when there is none.
std::string PlayRandomMove(GamePosition& game, std::mt19937& random)
{
    // Every origin and destination pair of the 64 squares is tried in a shuffled order, so the
    // first legal one is a uniform pick among the legal pairs.
    std::vector<int> pairs(64 * 64);
    std::iota(pairs.begin(), pairs.end(), 0);
    std::shuffle(pairs.begin(), pairs.end(), random);
    for (const int pair : pairs) {
        const int from = pair / 64;
        const int to = pair % 64;
        // Index to square name: file is index % 8 and rank is index / 8, so pair 796 = 12 * 64 +
        // 28 gives "e2e4".
        std::string move {char('a' + from % 8), char('1' + from / 8), char('a' + to % 8), char('1' + to / 8)};
        // A pawn reaching the last rank is played as a queen promotion when the four-letter form
        // is not accepted; no other promotion is ever tried.
        for (const std::string& text : {move, move + "q"}) {
            // PlayMove both checks and makes the move, so on return the game is already one ply
            // further on.
            if (game.PlayMove(text) == engine::CodeDone) {
                return text;
            }
        }
    }
    // No pair was accepted; every caller then starts a new game.
    return {};
}

std::string NoiseLine(std::mt19937& random)
{
    // About one line in eight is the overlong one, filled with a single random letter.
    if (random() % 8 == 0) {
        return std::string(70 * 1024, char('a' + random() % 26)); // longer than any line taken
    }
    return Noise[random() % Noise.size()];
}

// The program with the last lines said each way, shown when a test fails.
class Engine {
public:
    // QUARVEL_ENGINE_PATH is the executable's path, given to the build.
    Engine()
        : process(QUARVEL_ENGINE_PATH)
    { }

    // On any failure in the running test, the last lines said are reported as one more failure, so
    // they show in the test output.
    ~Engine()
    {
        if (::testing::Test::HasFailure()) {
            std::string text;
            for (const std::string& line : transcript) {
                text += line + '\n';
            }
            ADD_FAILURE() << "the session ended with:\n" << text;
        }
    }

    void Send(const std::string& line)
    {
        // Noted before sending, so the transcript keeps the order in which things happened.
        Note("> " + line);
        process.Send(line);
    }

    std::optional<std::string> ReadLine()
    {
        // An empty optional is noted as "(no answer)" and passed on to the caller.
        std::optional<std::string> line = process.ReadLine();
        Note(line ? "< " + *line : std::string("(no answer)"));
        return line;
    }

    int Wait() { return process.Wait(); }

private:
    void Note(const std::string& line)
    {
        // Lines are cut to 100 characters so the long noise lines stay readable, and only the
        // latest 40 are kept.
        transcript.push_back(line.substr(0, 100));
        if (transcript.size() > 40) {
            transcript.pop_front();
        }
    }

    ChildProcess process;
    std::deque<std::string> transcript;
};

// Reads until a line begins with `start`; fails the test when the program
// ends or falls silent instead.
std::string ReadUntil(Engine& engine, const std::string& start)
{
    // rfind with position 0 tests for a prefix; other lines, such as search info or a late
    // readyok, are skipped.
    while (const std::optional<std::string> line = engine.ReadLine()) {
        if (line->rfind(start, 0) == 0) {
            return *line;
        }
    }
    ADD_FAILURE() << "no answer beginning with \"" << start << "\"";
    // Callers that need the line test for this empty string.
    return {};
}

// Drives a UCI session: half of the ten choices play a random move and ask for a search, and the
// rest start games, change options, send noise, check readiness or run a search that waits for
// stop.
class UciGui {
public:
    void Run()
    {
        engine.Send("uci");
        ReadUntil(engine, "uciok");
        // Stops at the first failure, so nothing piles up after the cause.
        for (int action = 0; action < Actions && !::testing::Test::HasFailure(); ++action) {
            Act(random() % 10);
        }
        // A final readyok shows the program still answers after the whole session; quit must then
        // end it with status 0.
        engine.Send("isready");
        ReadUntil(engine, "readyok");
        engine.Send("quit");
        EXPECT_EQ(engine.Wait(), 0);
    }

private:
    void Act(unsigned choice)
    {
        switch (choice) {
        case 0:
            NewGame();
            break;
        case 1:
            // Values from -12 to 27 reach past both ends of the level range.
            engine.Send("setoption name " + std::string(random() % 2 ? "Level" : "Depth") + " value "
                + std::to_string(int(random() % 40) - 12));
            break;
        case 2:
            engine.Send(NoiseLine(random));
            break;
        case 3:
            engine.Send("isready");
            ReadUntil(engine, "readyok");
            break;
        case 4:
            SearchUntilStopped();
            break;
        default: {
            // After 120 plies, or when no legal move is left, a new game begins instead.
            const std::string move = game.MovesPlayed() > 120 ? std::string() : PlayRandomMove(game, random);
            if (move.empty()) {
                NewGame();
            } else {
                Moves.push_back(move);
                Search();
            }
        }
        }
    }

    void NewGame()
    {
        engine.Send("ucinewgame");
        // About one game in three starts from a Fens entry; an empty Start stands for the standard
        // start.
        Start = random() % 3 == 0 ? Fens[random() % Fens.size()] : std::string();
        Start.empty() ? game.SetStart() : static_cast<void>(game.SetFen(Start));
        Moves.clear();
    }

    void SendPosition()
    {
        // Every search sends the whole game again, from Start through every move the test and the
        // engine have played.
        std::string line = Start.empty() ? "position startpos" : "position fen " + Start;
        if (!Moves.empty()) {
            line += " moves";
            for (const std::string& move : Moves) {
                line += ' ' + move;
            }
        }
        engine.Send(line);
    }

    void Search()
    {
        SendPosition();
        switch (random() % 3) {
        case 0:
            // Depth 1 to 3, move time 1 to 30 ms, or clocks of 0 to 1499 ms with 1 to 40 moves to
            // go.
            engine.Send("go depth " + std::to_string(1 + random() % 3));
            break;
        case 1:
            engine.Send("go movetime " + std::to_string(1 + random() % 30));
            break;
        default:
            engine.Send("go wtime " + std::to_string(random() % 1500) + " btime " + std::to_string(random() % 1500)
                + " winc " + std::to_string(random() % 20) + " movestogo " + std::to_string(1 + random() % 40));
        }
        // An isready sent while the program thinks; its readyok is skipped while TakeBestMove
        // waits for bestmove.
        if (random() % 3 == 0) {
            engine.Send("isready");
        }
        TakeBestMove();
    }

    // "go infinite" and "go ponder" answer only once told.
    void SearchUntilStopped()
    {
        SendPosition();
        const bool ponder = random() % 2 == 0;
        engine.Send(ponder ? "go ponder wtime 300 btime 300" : "go infinite");
        // Zero to three extra lines arrive during the search, which must not end it.
        for (unsigned n = random() % 4; n > 0; --n) {
            engine.Send(random() % 2 ? "isready" : NoiseLine(random));
        }
        // ponderhit is only sent after a ponder search; every other path ends with stop.
        engine.Send(ponder && random() % 2 ? "ponderhit" : "stop");
        TakeBestMove();
    }

    void TakeBestMove()
    {
        const std::string answer = ReadUntil(engine, "bestmove ");
        ASSERT_FALSE(answer.empty());
        // The move runs from character 9 to the next space: "bestmove e2e4 ponder e7e5" gives
        // "e2e4"; with no space, find returns npos and substr takes the rest.
        const std::string move = answer.substr(9, answer.find(' ', 9) - 9);
        // "0000" is taken as the end of the game and starts a new one.
        if (move == "0000") {
            NewGame();
            return;
        }
        // The engine's move must be legal in the test's game, and it then joins Moves for the next
        // position command.
        ASSERT_EQ(game.PlayMove(move), engine::CodeDone) << "illegal best move " << move;
        Moves.push_back(move);
    }

    Engine engine;
    std::mt19937 random {Seed};
    GamePosition game;
    std::string Start;
    std::vector<std::string> Moves;
};

// The xboard side keeps the engine in force mode and lets it move only
// when told "go", as a GUI that lets the user decide does.
class XboardGui {
public:
    // Drives an xboard session of twelve weighted choices, ended by a ping and quit.
    void Run()
    {
        engine.Send("xboard");
        engine.Send("protover 2");
        // protover 2 is answered with feature lines; only the first is awaited.
        ReadUntil(engine, "feature ");
        NewGame();
        for (int action = 0; action < Actions && !::testing::Test::HasFailure(); ++action) {
            Act(random() % 12);
        }
        Ping();
        engine.Send("quit");
        EXPECT_EQ(engine.Wait(), 0);
    }

private:
    void Act(unsigned choice)
    {
        switch (choice) {
        case 0:
            NewGame();
            break;
        case 1:
            SetBoard();
            break;
        case 2:
            engine.Send(NoiseLine(random));
            break;
        case 3:
            Ping();
            break;
        case 4: {
            constexpr std::array settings {"post", "nopost", "hard", "easy", "level 40 5 0", "level 0 0:30 1",
                "st 1", "time 3000", "otim 2500", "computer", "name Tester", "rating 2000 1800", "random",
                "accepted usermove", "rejected ping", "option Level=4", "hint", "bk", "draw", "."};
            engine.Send(settings[random() % settings.size()]);
            // The sd after each setting keeps searches shallow whatever level, st or time just
            // set.
            engine.Send("sd " + std::to_string(1 + random() % 3));
            break;
        }
        case 5:
            // undo takes back one ply and remove two; the test's game takes back the same count.
            random() % 2 ? TakeBack("undo", 1) : TakeBack("remove", 2);
            break;
        case 6:
            Analyse();
            break;
        case 7:
        case 8:
            Go();
            break;
        default:
            UserMove();
        }
    }

    void Ping()
    {
        // Numbered pings make sure the pong matched belongs to this ping and not to an earlier
        // one.
        const std::string number = std::to_string(++Pings);
        engine.Send("ping " + number);
        ReadUntil(engine, "pong " + number);
    }

    void NewGame()
    {
        // Incomplete and empty result lines are sent as well as a full one.
        constexpr std::array ends {"result 1-0 {White mates}", "result *", "result", ""};
        engine.Send(ends[random() % ends.size()]);
        // "new" lifts the depth limit; shallow searches keep the session short.
        engine.Send("new");
        engine.Send("force");
        engine.Send("sd " + std::to_string(1 + random() % 3));
        game.SetStart();
    }

    void SetBoard()
    {
        const std::string fen = Fens[random() % Fens.size()];
        engine.Send("setboard " + fen);
        game.SetFen(fen);
    }

    void UserMove()
    {
        const std::string move = game.MovesPlayed() > 120 ? std::string() : PlayRandomMove(game, random);
        if (move.empty()) {
            NewGame();
            return;
        }
        // Half the moves carry the usermove prefix and half are bare; in force mode the engine
        // only records them.
        engine.Send(random() % 2 ? "usermove " + move : move);
    }

    void TakeBack(const std::string& command, int plies)
    {
        engine.Send(command);
        game.TakeBack(plies);
    }

    // The engine plays the side to move, or claims the result. What it said
    // before (a result claimed after the user's move) is read first.
    void Go()
    {
        Ping();
        // When the game already has a result by rule, no move is asked for and a new game starts.
        if (GamePosition::ResultByRule()) {
            NewGame();
            return;
        }
        engine.Send("go");
        if (random() % 4 == 0) {
            // In one go of four, "?" follows at once and asks for the move now.
            engine.Send("?");
        }
        while (const std::optional<std::string> line = engine.ReadLine()) {
            if (line->rfind("move ", 0) == 0) {
                ASSERT_EQ(game.PlayMove(line->substr(5)), engine::CodeDone) << "illegal move " << *line;
                // force again, so the engine does not move by itself after the user's next move.
                engine.Send("force");
                return;
            }
            // A result claim or resignation ends the game; all other lines are skipped.
            if (line->rfind("1-0 {", 0) == 0 || line->rfind("0-1 {", 0) == 0 || line->rfind("1/2-1/2 {", 0) == 0
                || *line == "resign") {
                NewGame();
                return;
            }
        }
        // Reached only when the program ends or stops answering before any move or result.
        FAIL() << "no move after go";
    }

    void Analyse()
    {
        // Analysis runs with output on, gets a few lines, then leaves through exit and force; the
        // ping checks the program still answers.
        engine.Send("post");
        engine.Send("analyze");
        for (unsigned n = random() % 4; n > 0; --n) {
            engine.Send(random() % 2 ? "." : NoiseLine(random));
        }
        engine.Send("exit");
        engine.Send("force");
        Ping();
    }

    Engine engine;
    std::mt19937 random {Seed};
    GamePosition game;
    int Pings = 0;
};

// Runs the UCI session from uci to quit.
TEST(CommandStream, UciSessionOfRandomCommandsStaysAnswered)
{
    UciGui gui;
    gui.Run();
}

// Runs the xboard session from xboard to quit.
TEST(CommandStream, XboardSessionOfRandomCommandsStaysAnswered)
{
    XboardGui gui;
    gui.Run();
}

} // namespace
} // namespace engine_program::testing
