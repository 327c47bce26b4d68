#include <QDesktopServices>
#include <QUrl>

#include "controller/command_table.h"
#include "controller/main_form.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/tips_dialog.h"
#include "settings/options.h"

namespace {

// The program has no site on the web of its own yet: its home page is the
// help's front page, which the user's browser opens like any web page.
QUrl ProgramHomePage()
{
    return QUrl::fromLocalFile(HelpFolder() + QStringLiteral("contents.html"));
}

} // namespace

// The Help menu: pages of the help window, the tips and the about box.
void TChessForm::HelpExecute(TCommand command)
{
    switch (command) {
    case TCommand::HelpHelp:
    case TCommand::HelpBeginners:
    case TCommand::HelpRules:
        ShowHelpTopic(CommandInfo(command).helpContext);
        break;
    case TCommand::HelpUsing:
        ShowHelpOnHelp();
        break;
    case TCommand::HelpIndex:
        ShowHelpIndex();
        break;
    case TCommand::HelpSearch:
        ShowHelpSearch();
        break;
    case TCommand::HelpTipOfTheDay:
        ShowTipOfTheDay(true);
        break;
    case TCommand::HelpWebSite:
        QDesktopServices::openUrl(ProgramHomePage());
        break;
    case TCommand::HelpAbout:
        ShowAboutBox();
        break;
    default:
        break;
    }
}

// The tips dialog writes its choices straight into Options, which are
// saved with the rest when the program ends. Unasked, the tip is for a
// person starting the program: not for the screen saver, the viewer
// another copy opened, or a script driving the window.
void TChessForm::ShowTipOfTheDay(bool forced)
{
    const bool offered = Options.ShowTips && !tipsShown && appMode == TAppMode::Normal && !console;
    if (!forced && !offered) {
        return;
    }
    tipsShown = true;
    TTipsDlg dialog(Options, this);
    dialog.exec();
}

void TChessForm::ShowAboutBox()
{
    TAboutDlg dialog(this);
    dialog.exec();
}
