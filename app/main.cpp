#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>

#include "console/console_interface.h"
#include "controller/main_form.h"
#include "controller/switches.h"
#include "dialogs/form_translation.h"
#include "dialogs/message_dialog.h"
#include "settings/data_folder.h"
#include "settings/settings_file.h"
#include "support/gui/application.h"
#include "tools/book/opening_book.h"

#include <algorithm>

namespace {

// Printed and exported diagrams draw with the figurine font shipped in the
// data folder; without it they fall back to an installed one.
void RegisterFigurineFont()
{
    const QString font = DataDir + QStringLiteral("fonts/Chess.ttf");
    if (QFileInfo::exists(font)) {
        QFontDatabase::addApplicationFont(font);
    }
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("quarvel"));
    TApplication::setApplicationDisplayName(QStringLiteral("Chess Quarvel Educational Computer"));
    // The desktop pairs the window with the installed menu entry and icon.
    TApplication::setDesktopFileName(QStringLiteral("quarvel"));
    TApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quarvel")));
    InstallMessageDialogPresenter();
    // The engine finds its opening library from the first game on.
    book::InstallOpeningBook();
    InstallFormTranslation();

    // The switches choose the application mode, and with it the settings file.
    TStartSwitches switches = ReadParamSwitches(TApplication::arguments().mid(1));
    // A script piped or redirected into the program drives the window.
    switches.Console = switches.Console || StandardInputIsFed();
    FindDataDir();
    SetCommandLineSquareSize(std::max(switches.SquareSizeOverride, 0));
    // Only ordinary use and the saver configuration own the file they read;
    // the viewer and the password check share the user's, the running saver
    // and its preview only play.
    SetSettingsSaving(switches.AppMode == TAppMode::Normal || switches.AppMode == TAppMode::SaverConfig);
    ReadUserSettings(UsesScreenSaverSettings(switches.AppMode));
    RegisterFigurineFont();

    TChessForm mainForm(switches);
    TranslateForm(&mainForm);
    mainForm.show();
    const int result = TApplication::exec();
    // Only ordinary use keeps its settings here. The saver configuration
    // writes its file when its options dialog is accepted, and a cancelled
    // configuration leaves the file as it was.
    if (switches.AppMode == TAppMode::Normal) {
        WriteSettings();
    }
    return result;
}
