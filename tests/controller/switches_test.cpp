/*
 * Checks ReadParamSwitches, which turns the command-line arguments into a TStartSwitches record.
 * The first test walks a table of argument lists and compares the application mode, the preview
 * host number and the game files found. The second reads the switches that carry values. It shows
 * that a switch given without a readable value falls back to a default, while a switch that is
 * absent leaves its field unset or zero.
 */
#include "controller/switches.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* name;
    QStringList arguments;
    TAppMode mode;
    std::uint64_t host;
    QStringList files;
};

TEST(Switches, ModesHostsAndFiles)
{
    // Each row gives a name for the trace, the arguments, and the mode, host and files expected; a
    // host that is not a number reads as 0, and one starting with "0x" is read as hexadecimal.
    const SwitchCase cases[] = {
        {"none", {}, TAppMode::Normal, 0, {}},
        {"bare s starts the saver", {"s"}, TAppMode::SaverRun, 0, {}},
        {"slash S", {"/S"}, TAppMode::SaverRun, 0, {}},
        {"dash c configures", {"-c"}, TAppMode::SaverConfig, 0, {}},
        {"preview host", {"/p", "1234"}, TAppMode::SaverPreview, 1234, {}},
        {"preview host not a number", {"/p", "abc"}, TAppMode::SaverPreview, 0, {}},
        {"preview host in hexadecimal", {"/p", "0x4A0001c"}, TAppMode::SaverPreview, 0x4A0001c, {}},
        {"password with host", {"a", "77"}, TAppMode::SaverPassword, 77, {}},
        {"viewer", {"/V12"}, TAppMode::ViewGame, 0, {}},
        {"files before and after a switch", {"one.pgn", "/Q", "two.pgn"}, TAppMode::Normal, 0,
            {"one.pgn", "two.pgn"}},
        // The host's own arguments after a saver switch are neither switches
        // nor game files.
        {"nothing scanned after S", {"game.pgn", "/s", "/V3", "other.pgn"}, TAppMode::SaverRun, 0,
            {"game.pgn"}},
        {"nothing scanned after P", {"/P", "99", "/S", "x.pgn"}, TAppMode::SaverPreview, 99, {}},
        {"nothing scanned after C", {"/c", "/a", "x.pgn"}, TAppMode::SaverConfig, 0, {}},
        {"a longer word is a file", {"sa"}, TAppMode::Normal, 0, {"sa"}},
        {"unknown letter ignored", {"/Z9"}, TAppMode::Normal, 0, {}},
        // Slashes begin switches and absolute paths alike.
        {"an absolute path is a file", {"/tmp/games/t.pgn", "/Q"}, TAppMode::Normal, 0, {"/tmp/games/t.pgn"}},
        {"a file at the root is a file", {"/"}, TAppMode::Normal, 0, {"/"}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TStartSwitches s = ReadParamSwitches(c.arguments);
        EXPECT_EQ(s.AppMode, c.mode);
        EXPECT_EQ(s.PreviewHost, c.host);
        EXPECT_EQ(s.Files, c.files);
    }
}

TEST(Switches, ValuesAndTheirDefaults)
{
    // Switches with values in both letter cases, with "-" as well as "/", and a game file mixed
    // among them.
    const TStartSwitches given
        = ReadParamSwitches({"/B36", "/t15", "/V7", "-m", "/q", "/DEBUG", "-xboard", "g.pgn"});
    EXPECT_EQ(given.SquareSizeOverride, 36);
    EXPECT_EQ(given.RunMinutes, 15);
    EXPECT_EQ(given.GotoPlyAtStart, 7);
    EXPECT_TRUE(given.Maximized);
    EXPECT_TRUE(given.RotateAtStart);
    EXPECT_TRUE(given.Debug);
    EXPECT_TRUE(given.Console);
    EXPECT_EQ(given.Files, QStringList {"g.pgn"});

    // These switches are present but carry no readable value: /B falls back to StoredSquareSize,
    // /t to 60 minutes and /Vx to ply 0, and /Dx does not turn debugging on.
    const TStartSwitches unread = ReadParamSwitches({"/B", "/t", "/Vx", "/Dx"});
    EXPECT_EQ(unread.SquareSizeOverride, StoredSquareSize);
    EXPECT_EQ(unread.RunMinutes, 60);
    EXPECT_EQ(unread.GotoPlyAtStart, 0);
    EXPECT_FALSE(unread.Debug);

    // With no arguments the square size is 0 and the run time is empty, unlike the defaults that a
    // bare /B or /t gives.
    const TStartSwitches absent = ReadParamSwitches({});
    EXPECT_EQ(absent.SquareSizeOverride, 0);
    EXPECT_FALSE(absent.RunMinutes.has_value());
    EXPECT_FALSE(absent.Console);
}

} // namespace
