/*
 * Checks what the narration functions put on the sound queue for moves, statuses, the last move, a
 * new board state and a review summary, at audio levels 0 to 3. Each test clears the queue, calls
 * a narration function on the fixture's sound system and compares the fixture's Words() with an
 * expected phrase list. In that list, "fx:" items are effects and bare codes such as "+" or "$"
 * are alerts. Some tests also look at the queued file paths to see which voice folder a phrase
 * came from. Recordings beyond the fixture's own are written with WritePhrase before narrating.
 */
#include <QFileInfo>

#include "record/history.h"
#include "sound/narration.h"
#include "sound/review_narration.h"
#include "tests/sound/sound_fixture.h"

#include <vector>

using namespace engine;

namespace {

// Squares are {file, rank}, so {7, 1} is g1. A capture is marked when a captured kind is given or
// the move is en passant, and en passant always records a pawn as taken. For a promotion the piece
// passed is the one promoted to, as the expected "Pawn ... Promote To Queen" words show.
MoveRecord Move(int piece, SquarePair from, SquarePair to, int captured = Empty, int special = SpecialNone)
{
    MoveRecord move {};
    move.Piece = std::uint8_t(piece);
    move.Origin = from;
    move.Destination = to;
    move.Captures = captured != Empty || special == SpecialEnPassant;
    move.CapturedKind = std::uint8_t(special == SpecialEnPassant ? int(Pawn) : captured);
    move.SpecialKind = std::uint8_t(special);
    return move;
}

// Empty parts are skipped, so "" gives an empty list, which is what an empty queue's Words() must
// equal.
QStringList Split(const char* words)
{
    return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts);
}

struct MoveCase {
    const char* Name;
    MoveRecord Move;
    Colour Mover;
    int Status;
    // What a move made on the board queues, move and status, at AudioType 1, 2 and 3.
    const char* Level[3];
};

// Level[level - 1] holds the words for levels 1 to 3, and level 0 expects nothing. A quiet move is
// silent below level 3, and level 1 gives only effects or alert codes. Level 2 keeps one word for
// special moves, and level 3 tells the whole move.
const std::vector<MoveCase> moveCases = {
    {"quiet knight move", Move(Knight, {7, 1}, {6, 3}), White, StatusNothing,
        {"", "", "White Knight On g 1 To f 3"}},
    {"pawn takes bishop", Move(Pawn, {4, 6}, {5, 5}, Bishop), Black, StatusNothing,
        {"fx:Chomp", "fx:Chomp", "Black Pawn On d 6 Takes Bishop On e 5"}},
    {"king-side castling", Move(King, {5, 1}, {7, 1}, Empty, SpecialCastling), White, StatusNothing,
        {"fx:Castling", "Castles", "White Castles On King Side"}},
    {"queen-side castling", Move(King, {5, 8}, {3, 8}, Empty, SpecialCastling), Black, StatusNothing,
        {"fx:Castling", "Castles", "Black Castles On Queen Side"}},
    {"en passant", Move(Pawn, {5, 5}, {4, 6}, Empty, SpecialEnPassant), White, StatusNothing,
        {"fx:Passing", "EnPassa", "White Pawn On e 5 To d 6 Takes Pawn On d 5 EnPassa"}},
    {"promotion to a queen", Move(Queen, {5, 7}, {5, 8}, Empty, SpecialPromotion), White, StatusNothing,
        {"fx:Crown", "Promote", "White Pawn On e 7 To e 8 Promote To Queen"}},
    {"capturing under-promotion", Move(Knight, {5, 2}, {4, 1}, Rook, SpecialPromotion), Black, StatusNothing,
        {"fx:Chomp fx:Crown", "fx:Chomp Promote To Knight",
            "Black Pawn On e 2 Takes Rook On d 1 Promote To Knight"}},
    {"check", Move(Queen, {4, 1}, {8, 5}), White, StatusCheck,
        {"+", "check", "White Queen On d 1 To h 5 check"}},
    {"capture with mate", Move(Queen, {8, 5}, {6, 7}, Pawn), White, StatusCheckmate,
        {"fx:Chomp fx:Applause", "fx:Chomp mate", "White Queen On h 5 Takes Pawn On f 7 mate"}},
};

} // namespace

TEST_F(SoundTest, EachKindOfMoveIsNarratedAtEachAudioType)
{
    for (const MoveCase& c : moveCases) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << c.Name << " at level " << level);
            sound->ClearSoundQueue();
            NarrateMove(*sound, level, c.Move, c.Mover);
            // The status is narrated for the side now to move, the mover's opponent. Its words
            // follow the move's words on the same cleared queue.
            NarrateStatus(*sound, level, c.Status, Other(c.Mover));
            EXPECT_EQ(Words(), level == 0 ? QStringList() : Split(c.Level[level - 1]));
        }
    }
}

// White's voice gets a combined WhiteKnight recording and Black's a CastleQ recording. A combined
// recording replaces its two words only in the voice that holds it.
TEST_F(SoundTest, SingleRecordingsReplaceWordsOnlyWhereTheVoiceHasThem)
{
    WritePhrase(White, QStringLiteral("WhiteKnight"));
    WritePhrase(Black, QStringLiteral("CastleQ"));
    sound->SetVoice(White);
    NarrateMove(*sound, 3, Move(Knight, {7, 1}, {6, 3}), White);
    EXPECT_EQ(Words(), Split("WhiteKnight On g 1 To f 3"));

    // The black voice lacks BlackKnight: the two words stand in for it.
    sound->ClearSoundQueue();
    sound->SetVoice(Black);
    NarrateMove(*sound, 3, Move(Knight, {7, 8}, {6, 6}), Black);
    EXPECT_EQ(Words(), Split("Black Knight On g 8 To f 6"));

    // With CastleQ recorded, Black's queen-side castling becomes that one word. It stands alone at
    // level 2, and at level 3 it follows the colour in place of Castles On Queen Side.
    for (const auto& [level, words] : {std::pair {2, "CastleQ"}, std::pair {3, "Black CastleQ"}}) {
        sound->ClearSoundQueue();
        NarrateMove(*sound, level, Move(King, {5, 8}, {3, 8}, Empty, SpecialCastling), Black);
        EXPECT_EQ(Words(), Split(words)) << "level " << level;
    }
}

TEST_F(SoundTest, StatusesSpeakOrSoundInTheVoiceTheyBelongTo)
{
    struct Case {
        int Status;
        const char* AtLevel1;
        const char* AtLevel2;
        Colour Voice; // Black is to move in every case
    };
    const Case cases[] = {
        {StatusCheck, "+", "check", White},
        {StatusCheckmate, "fx:Applause", "mate", White},
        {StatusStalemate, "$", "stale", Black},
        {StatusResigns, "fx:Resigned", "resign", White},
        {StatusFiftyMoveDraw, "fx:Tie", "draw", Black},
        {StatusRepetitionDraw, "fx:Tie", "draw", Black},
        {StatusNoMatingMaterial, "fx:Tie", "draw", Black},
        {StatusDrawByAgreement, "fx:Tie", "draw", Black},
        // A fallen flag is never spoken, only sounded.
        {StatusFlagFallen, "fx:Ding", "fx:Ding", Black},
        {StatusNothing, "", "", White},
        {StatusMateAnnounced, "", "", White},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << "status " << c.Status << " at level " << level);
            sound->ClearSoundQueue();
            NarrateStatus(*sound, level, c.Status, Black);
            EXPECT_EQ(Words(), Split(level == 1 ? c.AtLevel1 : c.AtLevel2));
            const QStringList items = sound->Queue().Items();
            // The voice folder is checked only when something was spoken. At level 1, or when the
            // first item is an effect, the path need not lie in a voice folder.
            const bool spoken = level >= 2 && !items.isEmpty() && !Words().front().startsWith(u"fx:");
            if (spoken) {
                EXPECT_TRUE(items.front().startsWith(VoicePath(c.Voice)));
            }
        }
        // Level 0 is checked once per status, after the level loop, and must queue nothing.
        sound->ClearSoundQueue();
        NarrateStatus(*sound, 0, c.Status, Black);
        EXPECT_TRUE(Words().isEmpty());
    }
}

TEST_F(SoundTest, PseudoMovesAreNarratedOnlyByTheirStatus)
{
    // Resignation and agreed-draw entries carry their own status. Narrating the entry as a move
    // adds nothing, so the status alone gives exactly one word.
    for (const MoveRecord& entry : {MakeResignationEntry(), MakeDrawAgreedEntry()}) {
        sound->ClearSoundQueue();
        NarrateMove(*sound, 3, entry, White);
        NarrateStatus(*sound, 3, entry.Status, Black);
        EXPECT_EQ(Words().size(), 1) << Words().join(u' ').toStdString();
    }
}

TEST_F(SoundTest, TheLastMoveIsToldInTheMoversVoiceAfterClearingTheQueue)
{
    TGameRecord record;
    record.EntryFor(0).Move = Move(Pawn, {5, 2}, {5, 4});
    record.EntryFor(1).Move = Move(Pawn, {5, 7}, {5, 5});
    // CurrentPly counts from 0, so ply 1 is Black's e7-e5, which must be told in Black's voice.
    record.CurrentPly = 1;
    // This phrase must be gone afterwards, because NarrateLastMove clears the queue before it
    // narrates.
    sound->QueuePhrase(QStringLiteral("stale"));

    NarrateLastMove(*sound, 3, record);
    EXPECT_EQ(Words(), Split("Black Pawn On e 7 To e 5"));
    EXPECT_TRUE(sound->Queue().Items().front().startsWith(VoicePath(Black)));

    // Before the first move there is nothing to tell, and the queue is still cleared.
    record.CurrentPly = -1;
    // With no ply played, the call still clears the queue, so the earlier narration is gone and
    // nothing is added.
    NarrateLastMove(*sound, 3, record);
    EXPECT_TRUE(Words().isEmpty());
}

TEST_F(SoundTest, ASideWithoutAVoiceQueuesBarePhraseNames)
{
    // With a voice of "(none)", the queue holds the bare file name check.wav with no voice folder
    // in front.
    Options.WhiteVoice = QStringLiteral("(none)");
    sound->SetVoice(White);
    NarrateStatus(*sound, 2, StatusCheck, Black);
    EXPECT_EQ(sound->Queue().Items(), QStringList {QStringLiteral("check.wav")});
}

TEST_F(SoundTest, OnlyAMoveOnTheBoardOrANewSetUpIsNarrated)
{
    TGameRecord record;
    record.EntryFor(0).Move = Move(Queen, {4, 1}, {8, 5});
    record.CurrentPly = 0;
    struct Case {
        int AudioType;
        int Request;
        const char* Words;
    };
    // Request 3 narrates the move and the status at the AudioType, request 2 only the status, and
    // requests 1 and 0 nothing. AudioType 0 silences everything. For example, AudioType 1 with
    // request 3 gives only the level-1 alert "+".
    const Case cases[] = {
        {3, 3, "White Queen On d 1 To h 5 check"},
        {2, 3, "check"},
        {3, 2, "check"},
        {1, 3, "+"},
        {3, 1, ""},
        {3, 0, ""},
        {0, 3, ""},
    };
    for (const Case& c : cases) {
        Options.AudioType = c.AudioType;
        sound->ClearSoundQueue();
        NarrateNewState(*sound, c.Request, record, StatusCheck);
        EXPECT_EQ(Words(), Split(c.Words)) << "AudioType " << c.AudioType << ", request " << c.Request;
    }
}

TEST_F(SoundTest, AReviewSummaryIsSpokenSideBySideFromLevelTwo)
{
    // As the expected words show, the fields are moves, inaccuracies, mistakes, blunders and total
    // loss in hundredths of a pawn. White's 1640 over 40 moves is 41, spoken as 0 Point 4. Black's
    // 40000 over 40 is 1000, spoken as 10 Point 0, and its 21 mistakes are spoken as Many.
    std::array<TSideSummary, 2> sides {};
    sides[White] = {40, 1, 0, 2, 1640}; // 0.41 pawns a move
    sides[Black] = {40, 0, 21, 0, 40000}; // every move lost ten pawns
    // Level 1 speaks no summary at all.
    SpeakReviewSummary(*sound, 1, sides);
    EXPECT_TRUE(Words().isEmpty());
    SpeakReviewSummary(*sound, 2, sides);
    EXPECT_EQ(Words(),
        Split("White fx:pause 1 Inaccur1 fx:pause No Mistakes fx:pause 2 Blunders fx:pause "
              "AvgLoss 0 Point 4 PawnsPM fx:pause "
              "Black fx:pause No Inaccur fx:pause Many Mistakes fx:pause No Blunders fx:pause "
              "AvgLoss 10 Point 0 PawnsPM fx:pause"));
    // Each side is read in its own voice: the first item lies in White's folder, and Black's name
    // comes from Black's folder.
    const QStringList items = sound->Queue().Items();
    EXPECT_TRUE(items.front().startsWith(VoicePath(White)));
    EXPECT_TRUE(items.contains(VoicePath(Black) + QStringLiteral("Black.wav")));
    // Every phrase it speaks is one the build records.
    for (const QString& word : Words()) {
        // Effects are skipped. Every other word must exist as a recording in the built Male voice
        // folder.
        if (!word.startsWith(u"fx:")) {
            const QString recording
                = QStringLiteral(QUARVEL_BIN_DIR "/voices/Male/") + word + QStringLiteral(".wav");
            EXPECT_TRUE(QFileInfo::exists(recording)) << recording.toStdString();
        }
    }
}
