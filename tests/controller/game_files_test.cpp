/*
 * Drives a TChessForm through loading, saving, pasting and dropping games, with each test building
 * a fresh form from the ControllerTest fixture and writing its input files into a temporary
 * folder. The fixture replaces the game-list chooser with a lambda. That lambda records the
 * offered entries in listed, reports keepLibrary through keep and returns chosen, so a test sets
 * those two fields before it calls LoadGame. Message-box questions are answered from the inherited
 * answer field, and the messages shown are collected in shown, which most tests expect to be empty
 * or to hold exactly one text. TearDown clears every hook before the base teardown, so no lambda
 * that captures this or test locals outlives its test.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "controller_fixture.h"
#include "dialogs/enter_text_dialog.h"
#include "dialogs/game_info_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "engine/engine_interface.h"
#include "files/game_info.h"
#include "files/text_store.h"
#include "record/position_writer.h"
#include "record/time_control.h"
#include "settings/options.h"
#include "settings/recent_files.h"
#include "settings/settings_file.h"
#include "view/controls/clock_face.h"
#include "view/status_panel.h"

namespace {

// The window with its game files: loading, saving and the questions in
// between, with the dialogs answered by the test.
class GameFiles : public ControllerTest {
protected:
    // Turns settings saving off and empties RecentFiles, so a check of RecentFiles[0] can only see
    // a path loaded by the current test.
    void SetUp() override
    {
        ControllerTest::SetUp();
        SetSettingsSaving(false);
        RecentFiles = {};
        // A chosen value of 0 picks the first game in the list, and -1 stands for the user
        // cancelling the list.
        SetGameChooser([this](const QStringList& entries, bool& keep) {
            listed = entries;
            keep = keepLibrary;
            return chosen;
        });
        // Starts every test with an empty clipboard, so a game copied in one test can never be
        // pasted by another.
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // The hooks are reset before the base teardown because the lambdas capture this and locals
        // that are about to be destroyed.
        SetGameChooser({});
        SetTextAsker({});
        SetInfoEditor({});
        TextStore.StoreEnd();
        ControllerTest::TearDown();
    }

    // Lets the window's queued work run until the condition holds.
    static bool EventsUntil(const std::function<bool()>& done)
    {
        // Queued work, such as opening command-line files after show(), runs only while events are
        // processed. The last call to done() reports whether the condition was reached, not
        // whether the 100 passes ran out.
        for (int pass = 0; pass < 100 && !done(); ++pass) {
            QCoreApplication::processEvents();
        }
        return done();
    }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    // Returns the full path even when the open fails, after recording a test failure. The QFile
    // closes and flushes when it leaves scope, before the caller uses the path.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A missing or unreadable file gives an empty array, so a byte comparison fails cleanly
    // instead of stopping the test.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A short game played on the board, with a comment and the players named.
    static void PlayShortGame(TChessForm& form)
    {
        // With both sides played by the user, the three moves go in without any engine reply. The
        // comment is typed after e4, so it belongs to ply 0, which is what the save tests read
        // back with CommentAt(0).
        form.PlayBothExecute();
        ASSERT_TRUE(form.EnterMove(QStringLiteral("e4")));
        form.StatusPanel()->CommentMemo()->setPlainText(QStringLiteral("The king's pawn."));
        ASSERT_TRUE(form.EnterMove(QStringLiteral("e5")));
        ASSERT_TRUE(form.EnterMove(QStringLiteral("Nf3")));
        // GameInfo is global state shared with the form. The Black name holds double quotes, so
        // any save must escape them, as AppendingKeepsTheGamesAlreadyInTheFile checks byte for
        // byte.
        GameInfo.White = QStringLiteral("Ann Smith");
        GameInfo.Black = QStringLiteral("Bob \"the Rook\" Jones");
        GameInfo.Event = QStringLiteral("Club night");
    }

    QTemporaryDir folder;
    QStringList listed;
    int chosen = 0;
    bool keepLibrary = false;
};

TEST_F(GameFiles, AGameSavedInEachFormatOpensAsItWasSaved)
{
    for (const char* name : {"game.pgn", "game.zrb"}) {
        SCOPED_TRACE(name);
        const QString path = PathOf(QString::fromLatin1(name));
        auto form = MakeForm();
        PlayShortGame(*form);
        // The time control is set only for the save. It is reset to "-" before reading, so the PGN
        // branch can show that the file itself brought back "300+5".
        time_control::SetGameTimeControl(Options, QStringLiteral("300+5"));
        // GameInfo is global and the reader's load overwrites it, so the saved values are copied
        // here for the comparison.
        const TInfoRec info = GameInfo;
        form->SaveGame(path);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(form->GameName(), path);
        EXPECT_TRUE(form->windowTitle().contains(QString::fromLatin1(name)));
        // Destroying the writer leaves the reader with nothing in common with it but the globals
        // GameInfo and Options.
        form.reset();

        time_control::SetGameTimeControl(Options, QStringLiteral("-"));
        auto reader = MakeForm();
        reader->LoadGame(path);
        // The three moves e4, e5, Nf3 give EndPly 3.
        EXPECT_EQ(reader->Record().EndPly, 3);
        EXPECT_EQ(reader->Record().CommentAt(0), u"The king's pawn.");
        EXPECT_EQ(GameInfo.White, info.White);
        EXPECT_EQ(GameInfo.Black, info.Black);
        EXPECT_EQ(GameInfo.Event, info.Event);
        // A native file saved during play goes on with the same players.
        if (name == std::string_view("game.zrb")) {
            EXPECT_EQ(reader->GameMode(), TGameMode::Playing);
            EXPECT_EQ(reader->PlayKind(), TPlayKind::TwoPlayer);
        } else {
            EXPECT_EQ(reader->GameMode(), TGameMode::Stopped);
            EXPECT_EQ(time_control::GetGameTimeControl(Options), u"300+5");
        }
        // A freshly opened file is unmodified and can be reopened, it heads the recent-file list,
        // and no message may have been shown.
        EXPECT_FALSE(reader->Record().Modified);
        EXPECT_TRUE(reader->CommandAction(TCommand::FileReopen)->isEnabled());
        EXPECT_EQ(RecentFiles[0], path);
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    }
}

TEST_F(GameFiles, APositionSavedAsFenOrEpdOpensAsTheSamePosition)
{
    auto form = MakeForm();
    PlayShortGame(*form);
    // The FEN is taken after three plies, so the reloaded record starts from a set-up position
    // instead of the initial one.
    const QString fen = BoardCurrentFEN(form->Record());
    form->SaveGame(PathOf(QStringLiteral("position.fen")));
    form->SaveGame(PathOf(QStringLiteral("position.epd")));
    form.reset();
    for (const char* name : {"position.fen", "position.epd"}) {
        SCOPED_TRACE(name);
        auto reader = MakeForm();
        reader->LoadGame(PathOf(QString::fromLatin1(name)));
        EXPECT_EQ(BoardCurrentFEN(reader->Record()), fen);
        EXPECT_FALSE(reader->Record().StartsFromInitial);
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
}

TEST_F(GameFiles, ALibraryOffersItsGamesAndAKeptOneIsNotReadAgain)
{
    // Three games with different tags and move counts, so the chosen index can be traced through
    // what is loaded: index 1 is "Second", whose 1. e4 e5 2. Nf3 gives 3 plies, and index 2 is
    // "Third", whose 1. c4 gives 1 ply.
    const QString path = Write(QStringLiteral("three.pgn"),
        "[Event \"First\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. d4 d5 *\n\n"
        "[Event \"Second\"]\n[White \"C\"]\n[Black \"D\"]\n\n1. e4 e5 2. Nf3 *\n\n"
        "[Event \"Third\"]\n[White \"E\"]\n[Black \"F\"]\n\n1. c4 *\n");
    auto form = MakeForm();
    chosen = 1;
    // With keep true the parsed library stays in memory. The next LoadGame of the same path is
    // then served without the file, which the test deletes to prove it.
    keepLibrary = true;
    form->LoadGame(path);
    EXPECT_EQ(listed.size(), 3);
    EXPECT_EQ(form->Record().EndPly, 3);
    EXPECT_EQ(GameInfo.Event, u"Second");
    EXPECT_EQ(GameInfo.White, u"C");

    // The library stays in memory: the file is gone, the choice still works.
    QFile::remove(path);
    chosen = 2;
    form->LoadGame(path);
    EXPECT_EQ(GameInfo.Event, u"Third");
    EXPECT_EQ(form->Record().EndPly, 1);

    // Cancel in the list leaves the game as it was.
    chosen = -1;
    form->LoadGame(path);
    EXPECT_EQ(GameInfo.Event, u"Third");
}

TEST_F(GameFiles, FilesThatCannotBeOpenedSayWhyAndChangeNothing)
{
    // Fills a 4096-byte file from its index, so the content check is tried on a file that is not
    // empty, separately from the empty.txt case.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    // A directory carrying a game-file name exists but cannot be read, which yields the "could not
    // be read" message instead of "does not exist".
    QDir(folder.path()).mkdir(QStringLiteral("folder.pgn"));
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {PathOf(QStringLiteral("missing.pgn")), "does not exist"},
        {PathOf(QStringLiteral("folder.pgn")), "could not be read"},
        {Write(QStringLiteral("noise.dat"), noise), "not a game file"},
        {Write(QStringLiteral("empty.txt"), {}), "not a game file"},
    };
    auto form = MakeForm();
    PlayShortGame(*form);
    // Each failed load must show exactly one message containing its expected phrase and leave the
    // whole snapshot equal to this one.
    const GameSnapshot before = Snapshot(*form, {});
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path.toStdString());
        shown.clear();
        form->LoadGame(entry.path);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QString::fromLatin1(entry.message))) << shown[0].toStdString();
        EXPECT_EQ(Snapshot(*form, {}), before);
    }
    // A PGN file without any tags is a game all the same.
    shown.clear();
    // Plain movetext with no tag section still loads as a game of 3 plies.
    form->LoadGame(Write(QStringLiteral("moves.pgn"), "1. e4 e5 2. Nf3\n"));
    EXPECT_EQ(form->Record().EndPly, 3);
}

TEST_F(GameFiles, AppendingKeepsTheGamesAlreadyInTheFile)
{
    const QByteArray first = "[Event \"Old\"]\n\n1. d4 d5 *\n";
    const QString path = Write(QStringLiteral("library.pgn"), first);
    auto form = MakeForm();
    PlayShortGame(*form);
    answer = TMsgButton::Abort; // add to the file
    form->SaveGame(path);
    // The appended game must follow the old one: the old tag stays at the start and the new tags,
    // with their quotes escaped, come after it.
    const QByteArray both = Read(path);
    EXPECT_TRUE(both.startsWith("[Event \"Old\"]"));
    EXPECT_TRUE(both.contains("[Event \"Club night\"]"));
    EXPECT_TRUE(both.contains("[Black \"Bob \\\"the Rook\\\" Jones\"]"));

    answer = TMsgButton::Cancel;
    // With Cancel the save writes nothing, so the file stays byte-identical to the result of the
    // append.
    form->SaveGame(path);
    EXPECT_EQ(Read(path), both);

    // A write that fails half-way (here the new copy cannot even be made
    // beside a file whose name is as long as names go, whoever runs the
    // test): the file stays whole and the user is told.
    const QString longName = PathOf(QString(250, u'g') + QStringLiteral(".pgn"));
    ASSERT_TRUE(QFile::copy(path, longName));
    answer = TMsgButton::Abort;
    shown.clear();
    form->SaveGame(longName);
    // Comparing the whole content shows that the failed append left the original unchanged, not
    // merely that the file still exists.
    EXPECT_EQ(Read(longName), both);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(u"could not be written")) << shown.last().toStdString();
}

TEST_F(GameFiles, AnUnsavedGameIsAskedAboutBeforeALoadReplacesIt)
{
    const QString path = Write(QStringLiteral("other.pgn"), "[Event \"Other\"]\n\n1. c4 *\n");
    auto form = MakeForm();
    PlayShortGame(*form);
    // Cancel to the unsaved-game question keeps the three-ply game and shows just that one
    // question. Ok then lets the one-ply file replace it.
    answer = TMsgButton::Cancel;
    form->LoadGame(path);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(form->Record().EndPly, 3);
    answer = TMsgButton::Ok;
    form->LoadGame(path);
    EXPECT_EQ(form->Record().EndPly, 1);
}

TEST_F(GameFiles, TheClipboardCarriesGamesBothWays)
{
    auto form = MakeForm();
    PlayShortGame(*form);
    // The copy must put the comment inline in the PGN movetext, and pasting into a new form gives
    // a game with no file name.
    form->ExecuteCommand(TCommand::PlayCopyGame);
    const QString pgn = QApplication::clipboard()->text();
    EXPECT_TRUE(pgn.contains(u"1. e4 {The king's pawn.} 1... e5 2. Nf3")) << pgn.toStdString();
    form.reset();

    auto reader = MakeForm();
    reader->ExecuteCommand(TCommand::PlayPasteGame);
    EXPECT_EQ(reader->Record().EndPly, 3);
    EXPECT_TRUE(reader->GameName().isEmpty());

    // Moves alone are played on from the position shown; a FEN sets it up.
    QApplication::clipboard()->setText(QStringLiteral("Nc6 Bb5"));
    // Pasted moves continue from the 3 plies already shown, so the two moves give EndPly 5.
    reader->ExecuteCommand(TCommand::PlayPasteGame);
    EXPECT_EQ(reader->Record().EndPly, 5);
    QApplication::clipboard()->setText(QStringLiteral("8/8/8/4k3/8/8/8/4K2R w K - 0 1"));
    // The Ok answers the question asked before the pasted FEN replaces the current game.
    answer = TMsgButton::Ok;
    reader->ExecuteCommand(TCommand::PlayPasteGame);
    EXPECT_EQ(BoardCurrentFEN(reader->Record()), u"8/8/8/4k3/8/8/8/4K2R w K - 0 1");
}

TEST_F(GameFiles, OpenToEndReplaysTheGameAndOtherwiseItOpensAtItsStart)
{
    const QString path = Write(QStringLiteral("short.pgn"), "[Event \"E\"]\n\n1. e4 {Open} e5 2. Nf3 *\n");
    auto form = MakeForm();
    // With OpenToEnd off the game loads in full, but CurrentPly -1 leaves the board before the
    // first ply.
    Options.OpenToEnd = false;
    form->LoadGame(path);
    EXPECT_EQ(form->Record().EndPly, 3);
    EXPECT_EQ(form->Record().CurrentPly, -1);

    Options.OpenToEnd = true;
    // With slow opening every ply is replayed through the pause waiter. Three plies give at least
    // three pauses, and the board ends on ply 2, the last one.
    Options.FastOpen = false;
    Options.MoveDelay = 100;
    int pauses = 0;
    form->SetPauseWaiter([&pauses](int) { ++pauses; });
    form->LoadGame(path);
    EXPECT_EQ(form->Record().CurrentPly, 2);
    EXPECT_GE(pauses, 3);
    EXPECT_EQ(form->GameMode(), TGameMode::Stopped);
}

TEST_F(GameFiles, FilesOnTheCommandLineOpenAndAMissingOneIsReported)
{
    const QString path = Write(QStringLiteral("start.pgn"), "[Event \"E\"]\n\n1. e4 e5 *\n");
    TStartSwitches switches;
    // The missing file comes first, so the test shows that its failure does not stop the second
    // file from opening after show().
    switches.Files = {PathOf(QStringLiteral("gone.pgn")), path};
    auto form = MakeForm(switches);
    form->show();
    ASSERT_TRUE(EventsUntil([&] { return form->Record().EndPly == 2; }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u"gone.pgn"));
}

TEST_F(GameFiles, AFileOpensFromEveryStateTheGameCanBeIn)
{
    const QString path = Write(QStringLiteral("any.pgn"), "[Event \"Any\"]\n\n1. e4 e5 2. Nf3 *\n");
    const struct {
        const char* name;
        std::function<void(TChessForm&)> reach;
    } states[] = {
        {"the computer's turn, searching",
            [](TChessForm& form) {
                // The user plays White, so after d4 the engine is searching when the load arrives.
                form.PlayWhiteExecute();
                ASSERT_TRUE(form.EnterMove(QStringLiteral("d4")));
                ASSERT_TRUE(form.ComputersTurn());
            }},
        {"set-up", [](TChessForm& form) { form.BoardSetupExecute(); }},
        {"a game that ended",
            [](TChessForm& form) {
                form.PlayBothExecute();
                form.ResignExecute();
                ASSERT_TRUE(form.GameOver());
            }},
        {"analysing", [](TChessForm& form) { form.AnalyseExecute(); }},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        auto form = MakeForm();
        state.reach(*form);
        form->LoadGame(path);
        EXPECT_EQ(form->Record().EndPly, 3);
        EXPECT_EQ(form->GameMode(), TGameMode::Stopped);
        EXPECT_FALSE(form->GameOver());
        EXPECT_FALSE(form->StopThinkingEnabled());
        EXPECT_EQ(engine::GetEngineState(), engine::StateIdle);
    }
}

TEST_F(GameFiles, StopThinkingDuringADemonstrationRunsItToTheEndAndNothingElseRuns)
{
    const QString path
        = Write(QStringLiteral("demo.pgn"), "[Event \"Demo\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\n");
    Options.OpenToEnd = true;
    Options.FastOpen = false;
    Options.MoveDelay = 100;
    auto form = MakeForm();
    int pauses = 0;
    // The waiter runs during the first pause of the demonstration. It checks that the file's tags
    // and name are already in place, then presses New and Save, which must do nothing, and Stop
    // Thinking.
    form->SetPauseWaiter([&](int) {
        ++pauses;
        // The players and the file are shown while the moves come.
        EXPECT_EQ(GameInfo.Event, u"Demo");
        EXPECT_EQ(form->GameName(), path);
        // What a user might press while the moves are shown.
        form->ExecuteCommand(TCommand::FileNew);
        form->ExecuteCommand(TCommand::FileSave);
        form->ExecuteCommand(TCommand::MoveStopThinking);
    });
    form->LoadGame(path);
    // Only one pause happens because Stop Thinking plays the remaining plies at once. CurrentPly 5
    // is the last of the six plies, and New did not clear the game name.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(form->Record().EndPly, 6);
    EXPECT_EQ(form->Record().CurrentPly, 5);
    EXPECT_TRUE(form->GameName() == path);
}

TEST_F(GameFiles, TypingOnTheBoardStartsAMoveOrInSetUpAPosition)
{
    auto form = MakeForm();
    form->show();
    // A letter typed on the board starts move entry with that letter in the move box.
    QTest::keyClick(form->Board(), Qt::Key_E, Qt::NoModifier);
    EXPECT_EQ(form->StatusPanel()->MoveEntry()->text(), u"e");
    // The letters that follow go on from the first; they do not replace it.
    QTest::keyClicks(form->StatusPanel()->MoveEntry(), QStringLiteral("2e4"));
    EXPECT_EQ(form->StatusPanel()->MoveEntry()->text(), u"e2e4");

    QString preset;
    // The asker stores the text it was preset with and cancels, so the form stays in set-up mode.
    SetTextAsker([&preset](const QString&, const QString&, const QString& text) -> std::optional<QString> {
        preset = text;
        return std::nullopt;
    });
    form->BoardSetupExecute();
    QTest::keyClicks(form->Board(), QStringLiteral("K"));
    EXPECT_EQ(preset, u"K");
    EXPECT_EQ(form->GameMode(), TGameMode::BoardSetup);
}

TEST_F(GameFiles, AFileDroppedOnTheWindowOpens)
{
    const QString path = Write(QStringLiteral("dropped.pgn"), "[Event \"D\"]\n\n1. e4 e5 2. Nf3 *\n");
    auto form = MakeForm();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drag-enter must be accepted before the drop is sent. The data carries a local file URL,
    // just as a file manager would send.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(form->Record().EndPly, 3);
    EXPECT_EQ(form->GameName(), path);
}

TEST_F(GameFiles, TheViewerShowsTheClipboardGameAtItsPly)
{
    // The viewer reads the game from the clipboard. GotoPlyAtStart 2 shows the position after two
    // plies, which is CurrentPly 1.
    QApplication::clipboard()->setText(QStringLiteral("[Event \"V\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n"));
    TStartSwitches switches;
    switches.AppMode = TAppMode::ViewGame;
    switches.GotoPlyAtStart = 2;
    auto form = MakeForm(switches);
    form->show();
    ASSERT_TRUE(EventsUntil([&] { return form->Record().EndPly == 4; }));
    EXPECT_EQ(form->Record().CurrentPly, 1);
    // The texts beside the board describe the position shown, not the start.
    EXPECT_TRUE(form->StatusPanel()->LayoutMemo()->toPlainText().contains(
        QStringLiteral("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w")));
}

TEST_F(GameFiles, GameInformationAndTypedPositionsComeThroughTheirDialogs)
{
    auto form = MakeForm();
    // Returning true accepts the edited record, so the change reaches the global GameInfo.
    SetInfoEditor([](TInfoRec& info) {
        info.White = QStringLiteral("Carla");
        return true;
    });
    form->ExecuteCommand(TCommand::PlayGameInfo);
    EXPECT_EQ(GameInfo.White, u"Carla");

    // The asker is preset with the current position, here the initial one. The returned FEN has
    // Black to move, which starts the record at ply 1.
    SetTextAsker([](const QString&, const QString&, const QString& preset) -> std::optional<QString> {
        EXPECT_EQ(preset, u"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        return QStringLiteral("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    });
    form->ExecuteCommand(TCommand::PlayEnterPosition);
    EXPECT_EQ(BoardCurrentFEN(form->Record()), u"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    EXPECT_EQ(form->Record().StartPly, 1);
}

TEST_F(GameFiles, TheCommentCommandOpensTheBoxWhereBracesBecomeBrackets)
{
    Options.ShowComment = false;
    auto form = MakeForm();
    form->show();
    // ShowComment is off, so the command itself must make the comment box visible.
    form->ExecuteCommand(TCommand::MoveComment);
    QPlainTextEdit* memo = form->StatusPanel()->CommentMemo();
    EXPECT_TRUE(memo->isVisible());
    // Typed braces become square brackets, because a brace would end a PGN comment when the game
    // is saved.
    QTest::keyClicks(memo, QStringLiteral("{Sharp}"));
    EXPECT_EQ(memo->toPlainText(), u"[Sharp]");

    // With the status panel hidden there is no box to show.
    Options.ShowStatus = false;
    // With the status panel hidden the command shows one message instead of opening the box.
    form->ExecuteCommand(TCommand::MoveComment);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u"comment box is hidden"));
}

} // namespace
