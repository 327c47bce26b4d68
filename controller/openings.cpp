#include "controller/main_form.h"
#include "dialogs/openings_dialog.h"
#include "files/game_info.h"
#include "files/openings_table.h"
#include "view/status_panel.h"

// The openings table names the opening after every new move of a game from
// the initial position, and the explorer plays a chosen line onto the board.

// A game being loaded keeps the opening its file names; one without is
// named once it is in (NameLoadedOpening).
void TChessForm::LookUpOpening()
{
    if (!loadingGame) {
        FindOpening(record, GameInfo.ECO, GameInfo.Opening);
    }
}

void TChessForm::NameLoadedOpening()
{
    if (record.StartsFromInitial && GameInfo.ECO.isEmpty() && GameInfo.Opening.isEmpty()) {
        FindOpening(record, GameInfo.ECO, GameInfo.Opening);
    }
}

void TChessForm::PlayOpeningExecute()
{
    if (!CommandAllowed(TCommand::PlayOpening)) {
        return;
    }
    QString moves;
    {
        TBusy busy(*this);
        DoAutoFreeze();
        // The list's rows are as high as the move list's.
        moves = openingChooser ? openingChooser() : ChooseOpening(this, statusPanel->UnitHeight() * 4 / 5);
        UndoAutoFreeze();
    }
    // The table's moves are coordinates, never descriptive notation.
    if (!moves.isEmpty() && CommandAllowed(TCommand::PlayOpening)) {
        record.DescriptiveInput = false;
        StartupAndEnterMoves(moves);
    }
}
