#include "controller/main_form.h"
#include "dialogs/about_dialog.h"
#include "dialogs/tips_dialog.h"
#include "settings/options.h"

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
