/*
 * Evaluates positions incrementally. CalcPieceSquareTable, run at the root, builds square values
 * per colour and kind from the material, a map of how much each square is worth attacking, and the
 * pawn structure, then stores the root value. MoveValue gives the change in value one move brings
 * for the side to move, reading those tables through PieceValue and carrying pawn-file summaries
 * from Eval.Pawns[ply] to Eval.Pawns[ply + 1]. Each step of CalcPieceSquareTable uses the output
 * of the ones before it. MoveValue needs Eval.Pawns filled for its ply, which
 * FillRootPawnSummaries does for ply 0.
 */
#include "engine/eval.h"

#include "engine/attacks.h"
#include "engine/engine_state.h"
#include "engine/movegen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace engine {

TEvaluation Eval;

namespace {

// Indexed by rank or file 0 to 7: 0 for the two middle lines, rising to 3 at the edges.
constexpr int CentreDistance[8] = {3, 2, 1, 0, 0, 1, 2, 3};
// Read by rank for White and by 7 - rank for Black, so only the far half of the board gains from
// it.
constexpr int Advance[8] = {0, 0, 0, 0, 1, 2, 4, 4};
constexpr int PawnFileFactor[8] = {0, 0, 2, 5, 6, 2, 0, 0};
constexpr int PawnRankBonus[8] = {0, 0, 0, 2, 4, 8, 30, 0};
constexpr int PassedBonus[8] = {0, 0, 10, 20, 40, 60, 70, 0};

// Phase is the material above this in steps of 256, never below 0: a total of 10240 gives Phase 8,
// and anything at or under 8192 gives 0.
constexpr int EndgameMaterial = 8192;
constexpr int MatingWeakerMaximum = 1536; // two bishops
constexpr int MatingAdvantageMinimum = 448; // rook minus bishop
constexpr int RookBehindPassedPawn = 16;
constexpr int BlockedBishop = 20;
constexpr int DoubledPenalty = 8;
constexpr int IsolatedPenalty = 20;
constexpr int IsolatedDoubledPenalty = 40;
constexpr int ShortCastlingBonus = 32;
constexpr int LongCastlingBonus = 4;
constexpr int BehindCapturePenalty = 32;

constexpr std::uint8_t FileBit(int file)
{
    return std::uint8_t(1u << file);
}
constexpr std::uint8_t Neighbours(std::uint8_t files)
{
    // The cast drops the bit shifted past file 7, so {3} gives {2, 4} and {7} gives {6}.
    return std::uint8_t((files << 1) | (files >> 1));
}

// Pawn files of each colour by absolute rank.
struct PawnRanks {
    // Files[colour][rank] has bit f set when that colour has a pawn on file f of that absolute
    // rank.
    std::uint8_t Files[2][8];
};

PawnRanks CollectPawnRanks()
{
    PawnRanks ranks {};
    for (int colour = White; colour <= Black; ++colour) {
        for (int index = 0; index <= Pos.PieceLast[colour]; ++index) {
            const ListEntry& entry = Pos.PieceList[colour][index];
            if (entry.Kind == Pawn) {
                ranks.Files[colour][RankOf(entry.Square)] |= FileBit(FileOf(entry.Square));
            }
        }
    }
    return ranks;
}

void CountMaterial()
{
    Eval.TotalMaterial = 0;
    Eval.MaterialBalance = 0;
    for (int colour = White; colour <= Black; ++colour) {
        // The loop starts at list index 1, so the first entry of each list adds no material,
        // unlike the other loops over the piece lists here.
        for (int index = 1; index <= Pos.PieceLast[colour]; ++index) {
            const int value = BaseValue[Pos.PieceList[colour][index].Kind];
            Eval.TotalMaterial += value;
            Eval.MaterialBalance += colour == White ? value : -value;
        }
    }
    Eval.Phase = std::max(0, Eval.TotalMaterial - EndgameMaterial) / 256;
    const int advantage = std::abs(Eval.MaterialBalance);
    // (total - advantage) / 2 is the weaker side's material, since the total is strong + weak and
    // the advantage is strong - weak.
    Eval.Mating
        = (Eval.TotalMaterial - advantage) / 2 <= MatingWeakerMaximum && advantage >= MatingAdvantageMinimum;
}

void FillAttackValues()
{
    // phaseWeight is 8 in the endgame and grows with the material left, scaling both the advance
    // term and the king-zone bonus.
    const int phaseWeight = Eval.Phase + 8;
    for (int square = 0; square < SquareCount; ++square) {
        if (!OnBoard(square)) {
            continue;
        }
        const int rank = RankOf(square);
        // The centre term is 8 minus 3 times the summed distances, floored at 0: 8 on the four
        // middle squares, 5 at distance 1, 2 at distance 2 and 0 beyond.
        const int centre = std::max(0, 8 - 3 * (CentreDistance[rank] + CentreDistance[FileOf(square)]));
        // With Phase 8 the weight is 16, so a White square on rank 6 adds 4 * 3 * 16 / 32 = 6.
        Eval.AttackValue[White][square] = std::uint8_t(centre + Advance[rank] * 3 * phaseWeight / 32);
        Eval.AttackValue[Black][square] = std::uint8_t(centre + Advance[7 - rank] * 3 * phaseWeight / 32);
    }
    // Once a king can no longer castle short it stays in the open, and the
    // squares around it become worth attacking.
    for (int colour = White; colour <= Black; ++colour) {
        const Colour them = Other(Colour(colour));
        // Skipped while that king can still castle short, and in the endgame (Phase 0).
        if ((CastlingAvailable(them) & CastleShort) || Eval.Phase == 0) {
            continue;
        }
        const int king = Pos.KingOf(them).Square;
        for (int index = 0; index < 8; ++index) {
            const int square = king + Directions[index];
            if (OnBoard(square)) {
                // The eight squares around that king gain phaseWeight * 12 / 32 for the attacking
                // colour, which is 6 at Phase 8.
                Eval.AttackValue[colour][square] += std::uint8_t(phaseWeight * 12 / 32);
            }
        }
    }
}

// The worth of the squares a slider of `kind` sees from `from`; squares
// behind a piece it cannot look through count half, and a pawn ends the ray.
int RayValue(Colour colour, int from, int kind)
{
    // Directions 0 to 3 serve the rook and 4 to 7 every other kind, so a queen is never passed
    // here.
    const int first = kind == Rook ? 0 : 4;
    int total = 0;
    for (int index = first; index < first + 4; ++index) {
        int sum = 0;
        bool screened = false;
        for (int square = from + Directions[index]; OnBoard(square); square += Directions[index]) {
            const int value = Eval.AttackValue[colour][square];
            // A blocking pawn's own square is still counted before the ray stops.
            sum += screened ? value / 2 : value;
            const int occupant = Pos.Board[square].Kind;
            if (occupant == Pawn) {
                break;
            }
            // A piece of the same kind or a queen does not screen, so pieces lined up together see
            // through each other.
            if (occupant != Empty && occupant != kind && occupant != Queen) {
                screened = true;
            }
        }
        // Each ray is divided by 4 on its own, so truncation happens per direction.
        total += sum / 4;
    }
    return total;
}

int KnightValue(Colour colour, int from, int centre)
{
    int sum = 0;
    for (int index = 8; index < 16; ++index) {
        const int square = from + Directions[index];
        if (OnBoard(square)) {
            sum += Eval.AttackValue[colour][square];
        }
    }
    // Half the worth of the knight's target squares, minus 3 per step of centre distance: 18 in a
    // corner, where the distance is 6.
    return sum / 2 - 3 * centre;
}

int PawnPlacementBase(int relativeRank, int file)
{
    if (relativeRank == 0 || relativeRank == 7) {
        return 0;
    }
    // An e-pawn (factor 6) on relative rank 3 scores 6 * 5 + 2 - 12 = 20 and on rank 1 scores 6;
    // an a-pawn scores only its rank bonus minus 12.
    return PawnFileFactor[file] * (relativeRank + 2) + PawnRankBonus[relativeRank] - 12;
}

int MatingKingValue(Colour colour, int square, Colour weaker)
{
    const int rank = RankOf(square);
    const int file = FileOf(square);
    if (colour == weaker) {
        // The lone king is driven towards the corners.
        const int edge = (rank == 0 || rank == 7) ? 16 : 0;
        // CentreDistance is symmetric, so the relative rank gives the same distance as the
        // absolute one; a corner scores 128 - 48 - 36 - 16 = 28, against 128 on the four middle
        // squares.
        return 128 - 16 * CentreDistance[RelativeRank(colour, rank)] - 12 * CentreDistance[file] - edge;
    }
    // The stronger king closes in on the lone king.
    const int target = Pos.KingOf(Other(colour)).Square;
    // Distance is the rank difference plus the file difference to the other king where it stands
    // when the table is built.
    const int distance = std::abs(rank - RankOf(target)) + std::abs(file - FileOf(target));
    const int relative = RelativeRank(colour, rank);
    // Outer covers two back and two front relative ranks but only the two edge files.
    const bool outer = relative <= 1 || relative >= 6 || file == 0 || file == 7;
    return 128 - 4 * distance - (outer ? 16 : 0);
}

void FillPieceSquareValues()
{
    // An even material balance treats Black as the weaker side.
    const Colour weaker = Eval.MaterialBalance >= 0 ? Black : White;
    for (int colour = White; colour <= Black; ++colour) {
        const Colour c = Colour(colour);
        for (int square = 0; square < SquareCount; ++square) {
            if (!OnBoard(square)) {
                continue;
            }
            const int relative = RelativeRank(c, RankOf(square));
            const int file = FileOf(square);
            const int centre = CentreDistance[relative] + CentreDistance[file];
            // Pointers into the tables for this square, indexed by kind from King to Pawn.
            std::int16_t* table[7];
            for (int kind = King; kind <= Pawn; ++kind) {
                table[kind] = &Eval.PieceSquareTable[c][kind][square];
            }
            *table[Pawn] = std::int16_t(PawnPlacementBase(relative, file));
            // While mating, only the kings and pawns get square values; the other kinds are set to
            // 0.
            if (Eval.Mating) {
                *table[King] = std::int16_t(MatingKingValue(c, square, weaker));
                *table[Queen] = *table[Rook] = *table[Bishop] = *table[Knight] = 0;
                continue;
            }
            // Ray values depend on where the pieces stand at the root. Below, the king gets 0
            // while Phase > 0 and -2 per step of centre distance in the endgame, and the queen
            // gets a quarter of both rays together.
            const int rookRay = RayValue(c, square, Rook);
            const int bishopRay = RayValue(c, square, Bishop);
            *table[King] = std::int16_t(Eval.Phase > 0 ? 0 : -2 * centre);
            *table[Queen] = std::int16_t((rookRay + bishopRay) / 4);
            *table[Rook] = std::int16_t(rookRay);
            *table[Bishop] = std::int16_t(bishopRay);
            *table[Knight] = std::int16_t(KnightValue(c, square, centre));
        }
    }
}

void AddPawnPlacement(Colour us, const PawnRanks& ranks)
{
    const Colour them = Other(us);
    const auto filesAt = [&](Colour colour, int relative) -> std::uint8_t {
        // Relative ranks are counted from the side of `us` for both colours; ranks outside 0 to 7
        // read as no pawns.
        return relative < 0 || relative > 7 ? 0 : ranks.Files[colour][us == White ? relative : 7 - relative];
    };
    // In the middlegame, `them` gets no passed-pawn or rook bonus when it is the root side.
    const bool passedBonusApplies = !(Eval.Phase > 0 && them == Eval.RootSide);
    std::uint8_t free = 0xFF;
    std::uint8_t passedSeen = 0;
    for (int r = 1; r <= 6; ++r) {
        const std::uint8_t cur = filesAt(us, r);
        const std::uint8_t prev = r == 1 ? 0 : filesAt(us, r - 1);
        const std::uint8_t next = filesAt(us, r + 1);
        // After this, `free` holds the files with no pawn of `us` on relative ranks 1 to r - 1 on
        // the file or beside it, so a pawn of `them` on rank r there meets none on its way.
        free &= std::uint8_t(~(prev | Neighbours(prev)));
        // Once a passed pawn of `them` is seen on a file, the bit stays for the higher relative
        // ranks, which lie behind that pawn.
        passedSeen |= filesAt(them, r) & free;
        const int rank = RelativeRank(us, r);
        for (int file = 0; file < 8; ++file) {
            const int square = MakeSquare(file, rank);
            const std::uint8_t bit = FileBit(file);
            // Bonus below: 6 for a neighbour on the same rank, else 3 for one on the rank behind;
            // each neighbour on the rank ahead adds 3, as a pawn here would guard it, and 3 more
            // when a pawn of `us` already stands here.
            const std::uint8_t sides = Neighbours(bit);
            // Pawns that stand side by side or guard each other are stronger.
            int bonus = (cur & sides) ? 6 : (prev & sides) ? 3 : 0;
            bonus += (next & std::uint8_t(bit << 1)) ? 3 : 0;
            bonus += (next & (bit >> 1)) ? 3 : 0;
            bonus += (cur & bit) ? 3 : 0;
            Eval.PieceSquareTable[us][Pawn][square] += std::int16_t(bonus);
            if (!passedBonusApplies) {
                continue;
            }
            if (free & bit) {
                // The bonus is by the relative rank of `them`: a square on its relative rank 5
                // gains 60.
                Eval.PieceSquareTable[them][Pawn][square]
                    += std::int16_t(PassedBonus[RelativeRank(them, rank)]);
            }
            if (passedSeen & bit) {
                // Rooks belong behind passed pawns.
                for (int colour = White; colour <= Black; ++colour) {
                    Eval.PieceSquareTable[colour][Rook][square] += RookBehindPassedPawn;
                    // The loop stops at relative rank 6, so the square on rank 7 behind it is
                    // given the bonus here.
                    if (r == 6) {
                        Eval.PieceSquareTable[colour][Rook][MakeSquare(file, RelativeRank(us, 7))]
                            += RookBehindPassedPawn;
                    }
                }
            }
        }
    }
}

// A bishop in front of its own centre pawn blocks it.
void PenaliseBlockingBishops()
{
    struct Block {
        Colour Side;
        int PawnSquare;
        int BishopSquare;
    };
    constexpr Block Blocks[4]
        = {{White, 0x13, 0x23}, {White, 0x14, 0x24}, {Black, 0x63, 0x53}, {Black, 0x64, 0x54}};
    // The penalty applies to an entry's bishop square only while a pawn of that entry's side
    // stands on its pawn square at the root.
    for (const Block& block : Blocks) {
        const Cell& cell = Pos.Board[block.PawnSquare];
        if (cell.Kind == Pawn && cell.Colour == block.Side) {
            Eval.PieceSquareTable[block.Side][Bishop][block.BishopSquare] -= BlockedBishop;
        }
    }
}

void FillRootPawnSummaries()
{
    for (int colour = White; colour <= Black; ++colour) {
        PawnSummary summary {0, 0};
        for (int index = 0; index <= Pos.PieceLast[colour]; ++index) {
            const ListEntry& entry = Pos.PieceList[colour][index];
            const int relative = RelativeRank(Colour(colour), RankOf(entry.Square));
            // Only pawns on relative ranks 1 to 6 count.
            if (entry.Kind != Pawn || relative < 1 || relative > 6) {
                continue;
            }
            const std::uint8_t bit = FileBit(FileOf(entry.Square));
            // A file becomes doubled when a second pawn is found on it; further pawns change
            // nothing.
            summary.DoubledFiles |= summary.PawnFiles & bit;
            summary.PawnFiles |= bit;
        }
        // The root summaries go to ply 0, where MoveValue starts.
        Eval.Pawns[0][colour] = summary;
    }
}

int SideValue(Colour colour)
{
    // Unlike CountMaterial, this loop includes list index 0.
    int sum = PawnStructureValue(Eval.Pawns[0][colour]);
    for (int index = 0; index <= Pos.PieceLast[colour]; ++index) {
        const ListEntry& entry = Pos.PieceList[colour][index];
        if (entry.Kind != Empty) {
            sum += PieceValue(entry.Kind, colour, entry.Square);
        }
    }
    return sum;
}

// The change of a colour's pawn-structure value when a pawn leaves `from`.
int RemovePawn(PawnSummary& summary, int from)
{
    const int before = PawnStructureValue(summary);
    const std::uint8_t f = FileBit(from);
    // `from` is a file. The file stays set if it was doubled, since one pawn remains, and loses
    // its doubled mark either way.
    summary.PawnFiles = std::uint8_t((summary.PawnFiles & ~f) | summary.DoubledFiles);
    summary.DoubledFiles &= std::uint8_t(~f);
    return PawnStructureValue(summary) - before;
}

// The change when a pawn goes from file `from` to file `to` by a capture.
int ShiftPawn(PawnSummary& summary, int from, int to)
{
    const int before = PawnStructureValue(summary);
    const std::uint8_t f = FileBit(from);
    const std::uint8_t t = FileBit(to);
    // With pawns on d and e only, the e-pawn taking on d leaves d alone, doubled and isolated: a
    // change of -(8 + 20 + 40) = -68.
    summary.DoubledFiles |= t & summary.PawnFiles;
    summary.PawnFiles = std::uint8_t((summary.PawnFiles & ~f) | summary.DoubledFiles | t);
    summary.DoubledFiles &= std::uint8_t(~f);
    return PawnStructureValue(summary) - before;
}

} // namespace

void CalcPieceSquareTable()
{
    // Material comes first, since Phase and Mating steer the attack values and tables; pawn
    // placement and blocking bishops then add to the filled tables.
    CountMaterial();
    FillAttackValues();
    FillPieceSquareValues();
    const PawnRanks ranks = CollectPawnRanks();
    AddPawnPlacement(White, ranks);
    AddPawnPlacement(Black, ranks);
    PenaliseBlockingBishops();
    FillRootPawnSummaries();
    // The root value is taken from the side to move.
    Eval.RootValue = SideValue(Pos.Player) - SideValue(Pos.Opponent);
}

namespace {

// Files in a set of files. Without the processor's own instruction, which
// the baseline target lacks, std::popcount is a library call.
constexpr auto FileCounts = [] {
    std::array<std::uint8_t, 256> counts {};
    for (int files = 1; files < 256; ++files) {
        // Each count is the count of the value shifted right by one, plus its lowest bit.
        counts[files] = std::uint8_t(counts[files >> 1] + (files & 1));
    }
    return counts;
}();

int FileCount(std::uint8_t files)
{
    return FileCounts[files];
}

} // namespace

int PawnStructureValue(PawnSummary summary)
{
    // Isolated files have no pawn on either neighbouring file: pawns on a, c and d with c doubled
    // give -(8 + 20) = -28.
    const std::uint8_t isolated = summary.PawnFiles & std::uint8_t(~Neighbours(summary.PawnFiles));
    return -(DoubledPenalty * FileCount(summary.DoubledFiles) + IsolatedPenalty * FileCount(isolated)
        + IsolatedDoubledPenalty * FileCount(std::uint8_t(isolated & summary.DoubledFiles)));
}

int MoveValue(const EngineMove& move)
{
    // The next ply's summaries start as a copy of this ply's and are changed by the move, so this
    // ply's summaries must already be set.
    const int ply = Pos.MoveStackTop;
    const Colour us = Pos.Player;
    const Colour them = Pos.Opponent;
    PawnSummary* next = Eval.Pawns[ply + 1];
    int value = 0;
    if (move.IsCastling()) {
        // Castling adds the rook's move and a bonus of 32 when the destination is the higher
        // square, 4 otherwise.
        value = PieceValue(Rook, us, CastlingRookTo(move.New))
            - PieceValue(Rook, us, CastlingRookFrom(move.New))
            + (move.New > move.Old ? ShortCastlingBonus : LongCastlingBonus);
    } else if (move.IsEnPassant()) {
        // The pawn taken en passant stands one pawn step behind the destination.
        value = PieceValue(Pawn, them, move.New - PawnStep[us]);
    }
    if (move.Captured != Empty) {
        value += PieceValue(move.Captured, them, move.New);
        const int mainValue = Engine.MainValue;
        // Applies only when the main value is at least 256 either way and the captured piece is
        // not a pawn; a negative main value marks the root side as behind.
        if (std::abs(mainValue) >= 256 && move.Captured != Pawn) {
            // The side that is behind should not trade pieces down.
            const Colour behind = mainValue < 0 ? Eval.RootSide : Other(Eval.RootSide);
            if (us == behind) {
                value -= BehindCapturePenalty;
            }
        }
    }
    next[White] = Eval.Pawns[ply][White];
    next[Black] = Eval.Pawns[ply][Black];
    if (move.IsPromotion()) {
        // Together with the final line this nets the promoted piece on the destination minus the
        // pawn on the origin, plus the structure change.
        value += PieceValue(move.Piece, us, move.Old) - PieceValue(Pawn, us, move.Old)
            + RemovePawn(next[us], FileOf(move.Old));
    }
    if (move.Piece == Pawn && (move.Captured != Empty || move.Special)) {
        value += ShiftPawn(next[us], FileOf(move.Old), FileOf(move.New));
    }
    if (move.Captured == Pawn || move.IsEnPassant()) {
        // A change in the opponent's structure counts against the mover, hence the subtraction.
        value -= RemovePawn(next[them], FileOf(move.New));
    }
    // The value is the mover's gain.
    return value + PieceValue(move.Piece, us, move.New) - PieceValue(move.Piece, us, move.Old);
}

} // namespace engine
