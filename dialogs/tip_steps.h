#pragma once

#include <QString>

struct TOptionsRec;

// The tip of the day steps through three numbered collections of the
// language file: 0 program tips, 1 game tips, anything else chess trivia.
// The options keep which collection is on show (CurTipType), the number
// last shown of each (ProgTipNo, GameTipNo, InfoTipNo) and whether the
// collections take turns (TipTypes 3).

inline constexpr int allTipTypes = 3;

int TipCount(int type);
int TipNumber(const TOptionsRec& options, int type);

// On to the next collection when they take turns, then its next tip,
// from the last back to the first.
void NextTip(TOptionsRec& options);
// Exactly undoes NextTip: the tip before, then the collection before.
void PreviousTip(TOptionsRec& options);
// The collection chosen in the dialog: 0 to 2 show that one only, 3 all in
// turn. The current collection's tip shows again; one never shown starts
// at its first.
void ChooseTipTypes(TOptionsRec& options, int types);

// The text of the current tip ("Text #" and its number when the language
// file lacks it).
QString CurrentTipText(const TOptionsRec& options);
