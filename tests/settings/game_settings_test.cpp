/*
 * Tests the settings block a saved game may carry. WriteGameSettings gives a "[Settings]" header
 * and a Version line, then "Key: value" lines for each group whose store flag is on.
 * ReadGameSetting takes one key (with its colon) and a value back into the live Options and sets
 * SettingsFromGame. OfferRestoreSettings asks whether to go back to the user's own settings. The
 * recent-files list kept in the settings file is tested here too.
 */
#include "settings/game_settings.h"
#include "settings/message_box.h"
#include "settings/recent_files.h"
#include "settings_fixture.h"

namespace {

using GameSettings = SettingsFolderTest;

TEST_F(GameSettings, NoStoreFlagWritesNoBlock)
{
    // With no store flag set, not even the header is written.
    EXPECT_TRUE(WriteGameSettings().isEmpty());
}

TEST_F(GameSettings, TheBoardGroupAloneWritesItsFourteenLines)
{
    // Only the board group is stored, so the expected block is the header, the version and that
    // group's fourteen lines in field order, with colours written by name.
    Options.StoreBoard = true;
    const QStringList expected {
        QStringLiteral("[Settings]"),
        QStringLiteral("Version: 40"),
        QStringLiteral("ShowAttacks: Y"),
        QStringLiteral("ShowJeopardies: Y"),
        QStringLiteral("PieceHints: Y"),
        QStringLiteral("SquareHints: Y"),
        QStringLiteral("MoveMarker: Y"),
        QStringLiteral("ScaleSquares: Y"),
        QStringLiteral("SquareSize: 44"),
        QStringLiteral("BorderSize: 3"),
        QStringLiteral("Texture: (none)"),
        QStringLiteral("WhiteColor: clWhite"),
        QStringLiteral("BlackColor: clMaroon"),
        QStringLiteral("AttackColor: clLime"),
        QStringLiteral("JeopardyColor: clRed"),
        QStringLiteral("MarkerColor: clFuchsia"),
    };
    EXPECT_EQ(WriteGameSettings(), expected);
}

TEST_F(GameSettings, EmptyStringsWriteNoLineAndGroupsFollowTheirOrder)
{
    Options.StorePrint = true;
    Options.StoreAudio = true;
    const QStringList lines = WriteGameSettings();
    // A sound option whose value is empty writes no line at all instead of a key with nothing
    // after it.
    EXPECT_FALSE(lines.contains(QStringLiteral("CastleSound: ")));
    // The audio group's lines come before the print group's.
    EXPECT_LT(lines.indexOf(QStringLiteral("OutOfTimeSound: Ding.wav")),
        lines.indexOf(QStringLiteral("PrintFont: Times New Roman")));
    EXPECT_EQ(lines.filter(QStringLiteral("Sound:")).size(), 10);
}

TEST_F(GameSettings, EveryCarriedKeyReadsBackWhatWasWritten)
{
    // Every store flag is set so that each carried key is written at least once.
    for (bool TOptionsRec::*flag : {&TOptionsRec::StoreTime, &TOptionsRec::StoreStrength,
             &TOptionsRec::StoreDisplay, &TOptionsRec::StorePieces, &TOptionsRec::StoreBoard,
             &TOptionsRec::StoreText, &TOptionsRec::StoreAudio, &TOptionsRec::StorePrint}) {
        Options.*flag = true;
    }
    // Non-default values, including a negative depth and an arbitrary colour, make sure the round
    // trip carries values and does not just land on defaults.
    Options.SearchDepth = -8;
    Options.AutoPress = false;
    Options.BlackColor = 0x00ABCDEF;
    Options.KingChar = 'R';
    Options.PieceSet = QStringLiteral("Classic");
    const TOptionsRec saved = Options;
    const QStringList lines = WriteGameSettings();

    ResetOptions(Options);
    // The header line is skipped; each line is split at the first colon, the key keeps its colon
    // and the value starts two characters later, after ": ".
    for (const QString& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(u':');
        EXPECT_TRUE(ReadGameSetting(line.left(colon + 1), line.mid(colon + 2))) << line.toStdString();
    }
    EXPECT_TRUE(SettingsFromGame);
    TOptionsRec expected = saved;
    // The store flags themselves never travel with a game.
    for (bool TOptionsRec::*flag : {&TOptionsRec::StoreTime, &TOptionsRec::StoreStrength,
             &TOptionsRec::StoreDisplay, &TOptionsRec::StorePieces, &TOptionsRec::StoreBoard,
             &TOptionsRec::StoreText, &TOptionsRec::StoreAudio, &TOptionsRec::StorePrint}) {
        // ResetOptions cleared the store flags before reading and no line sets them again, so the
        // expected record has them off.
        expected.*flag = false;
    }
    EXPECT_TRUE(Options == expected);
}

TEST_F(GameSettings, GameValuesFollowTheirOwnRules)
{
    const struct {
        const char* key;
        const char* value;
    } lines[] = {
        {"autopress:", "n"}, // only "Y" is true
        {"ShowTaken:", "y"},
        {"MinsPerGame:", "0"}, // not clamped
        {"SearchDepth:", "lots"}, // unreadable: unchanged
        {"QueenChar:", ""}, // empty letter: a blank
        {"KingChar:", "k"},
        {"WhiteColor:", "0, 0, 255"},
    };
    for (const auto& line : lines) {
        EXPECT_TRUE(ReadGameSetting(QString::fromUtf8(line.key), QString::fromUtf8(line.value))) << line.key;
    }
    EXPECT_FALSE(Options.AutoPress);
    EXPECT_TRUE(Options.ShowTaken);
    EXPECT_EQ(Options.MinsPerGame, 0);
    EXPECT_EQ(Options.SearchDepth, 5);
    EXPECT_EQ(Options.QueenChar, ' ');
    EXPECT_EQ(Options.KingChar, 'K');
    EXPECT_EQ(Options.WhiteColor, clBlue);

    // Options that are not carried with a game, such as store flags, tip settings and window
    // values, are refused like unknown keys, and so is a key without its colon; the Options are
    // left unchanged.
    for (const char* unknown : {"StoreBoard:", "ShowTips:", "Left:", "AutoPress", "Nonsense:"}) {
        EXPECT_FALSE(ReadGameSetting(QString::fromUtf8(unknown), QStringLiteral("Y"))) << unknown;
    }
    EXPECT_FALSE(Options.StoreBoard);
}

TEST_F(GameSettings, OfferingTheUsersSettingsBack)
{
    load("[Options]\nAutoPress=1\n");
    std::vector<QString> asked;
    TMsgButton answer = TMsgButton::Yes;
    // The presenter records each question and answers with whatever answer holds at that moment,
    // so no dialog appears.
    const MessageBoxPresenter previous = setMessageBoxPresenter([&](const TMessageBoxRequest& request) {
        asked.push_back(request.text);
        return answer;
    });
    int effected = 0;
    const auto putIntoEffect = [&effected]() { ++effected; };

    OfferRestoreSettings(true, putIntoEffect);
    EXPECT_TRUE(asked.empty()); // no game settings: no question

    ReadGameSetting(QStringLiteral("AutoPress:"), QStringLiteral("n"));
    // The game turned AutoPress off; answering Yes brings back the loaded AutoPress=1, clears
    // SettingsFromGame and calls the callback once.
    OfferRestoreSettings(true, putIntoEffect);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(Options.AutoPress);
    EXPECT_FALSE(SettingsFromGame);
    EXPECT_EQ(effected, 1);

    answer = TMsgButton::No;
    ReadGameSetting(QStringLiteral("AutoPress:"), QStringLiteral("n"));
    // Answering No keeps the game's value but still clears SettingsFromGame, so the second offer
    // asks nothing (asked stays at 2) and the callback is never called again.
    OfferRestoreSettings(false, putIntoEffect);
    EXPECT_FALSE(Options.AutoPress);
    EXPECT_FALSE(SettingsFromGame);
    OfferRestoreSettings(false, putIntoEffect);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(effected, 1);
    setMessageBoxPresenter(previous);
}

class RecentFileList : public SettingsFolderTest {
protected:
    // Reads the fixture's settings file first so the list starts from a known file, then empties
    // all slots.
    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        ReadSettings(settingsPath());
        RecentFiles = {};
    }
    void fill(int count)
    {
        // Names are added from the highest number down, so the list ends up reading 1, 2, ... in
        // order.
        for (int n = count; n >= 1; --n) {
            AddRecentFile(QStringLiteral("/games/%1.pgn").arg(n));
        }
    }
    static QStringList names()
    {
        QStringList list;
        for (const QString& file : RecentFiles) {
            // Empty slots show as "-", so a line of names shows all nine slots and where the gaps
            // are.
            list.append(file.isEmpty() ? QStringLiteral("-") : QFileInfo(file).baseName());
        }
        return list;
    }
};

TEST_F(RecentFileList, NewNamesGoToTheFrontAndTheOldestDrops)
{
    fill(9);
    EXPECT_EQ(names().join(u' '), u"1 2 3 4 5 6 7 8 9");
    // The nine slots are full, so the new name goes in front and the oldest, 9, drops off.
    AddRecentFile(QStringLiteral("/games/new.pgn"));
    EXPECT_EQ(names().join(u' '), u"new 1 2 3 4 5 6 7 8");
}

TEST_F(RecentFileList, AKnownNameMovesToTheFrontAsNewlyGiven)
{
    fill(5);
    AddRecentFile(QStringLiteral("/games/4.pgn"));
    EXPECT_EQ(names().join(u' '), u"4 1 2 3 5 - - - -");
    // Matching ignores case, and the entry found takes the spelling just given.
    AddRecentFile(QStringLiteral("/GAMES/1.PGN"));
    EXPECT_EQ(names().join(u' '), u"1 4 2 3 5 - - - -");
    EXPECT_EQ(RecentFiles[0], u"/GAMES/1.PGN");

    // A list edited by hand may hold the name twice, and after gaps.
    RecentFiles = {};
    RecentFiles[0] = QStringLiteral("/games/1.pgn");
    RecentFiles[3] = QStringLiteral("/GAMES/9.PGN");
    RecentFiles[8] = QStringLiteral("/games/9.pgn");
    // Both copies of the name are removed, and the remaining names close up with no gaps before
    // the one added in front.
    AddRecentFile(QStringLiteral("/games/9.pgn"));
    EXPECT_EQ(names().join(u' '), u"9 1 - - - - - - -");
}

TEST_F(RecentFileList, IgnoresEmptyAndClipboardNamesAndIsSavedAtOnce)
{
    fill(2);
    AddRecentFile(QString());
    // "@" is treated like an empty name and adds nothing.
    AddRecentFile(QStringLiteral("@"));
    EXPECT_EQ(names().join(u' '), u"1 2 - - - - - - -");

    // The in-memory list is cleared to show that the file written by AddRecentFile, with all nine
    // keys even for empty slots, brings the list back on its own.
    RecentFiles = {};
    ProfileFile saved(settingsPath());
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.value(QStringLiteral("Games"), QStringLiteral("File2")), u"/games/2.pgn");
    EXPECT_TRUE(saved.contains(QStringLiteral("Games"), QStringLiteral("File9")));
    ReadSettings(settingsPath());
    ReadRecentFiles();
    EXPECT_EQ(names().join(u' '), u"1 2 - - - - - - -");
}

} // namespace
