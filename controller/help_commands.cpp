#include <QDesktopServices>
#include <QUrl>

#include "controller/command_table.h"
#include "controller/main_form.h"
#include "dialogs/dialog_help.h"

// The Help menu: pages of the help window, the tips and the about box.
void TChessForm::HelpExecute(TCommand command)
{
    switch (command) {
    case TCommand::HelpHelp:
    case TCommand::HelpBeginners:
    case TCommand::HelpRules:
        ShowDialogHelp(CommandInfo(command).helpContext);
        break;
    default:
        break;
    }
}
