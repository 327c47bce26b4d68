#include "controller/main_form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "console/console_interface.h"
#include "controller/command_table.h"
#include "controller/game_review_runner.h"
#include "controller/help_keys.h"
#include "controller/preview_host.h"
#include "dialogs/help_window.h"
#include "dialogs/review_dialog.h"
#include "engine/engine_interface.h"
#include "files/openings_table.h"
#include "files/text_store.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/options.h"
#include "settings/recent_files.h"
#include "settings/window_settings.h"
#include "sound/sound_system.h"
#include "sound/sound_thread.h"
#include "support/busy_delay.h"
#include "support/error_log.h"
#include "view/controls/clock_face.h"

#include <chrono>
#include <unistd.h>

namespace {

constexpr int IdleSleepMs = 500;
constexpr QSize PreviewSize(214, 160);
constexpr int PreviewHostWaitMs = 10000;

std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

TChessForm::TChessForm(const TStartSwitches& startSwitches, QWidget* parent)
    : QMainWindow(parent)
    , switches(startSwitches)
    , appMode(startSwitches.AppMode)
    , random(ClockSeed())
{
    setObjectName(QStringLiteral("ChessForm"));
    setWindowTitle(QApplication::applicationDisplayName());
    FormCreate();
}

TChessForm::~TChessForm()
{
    FormDestroy();
}

void TChessForm::FormCreate()
{
    // The idle handler: run at once while the engine works, twice a second
    // otherwise, so clocks and status stay current while nothing happens.
    idleTimer.setObjectName(QStringLiteral("IdleTimer"));
    connect(&idleTimer, &QTimer::timeout, this, &TChessForm::AppIdle);
    idleTimer.start(IdleSleepMs);
    finishTimer.setObjectName(QStringLiteral("FinishTimer"));
    connect(&finishTimer, &QTimer::timeout, this, &TChessForm::FinishTimerTimer);

    BuildWindow();
    // Every dialog's Help button opens the one help window, owned here.
    InstallHelpWindow(this);
    CreateSound();
    // The game files reach the clipboard through the text store.
    TextStore.setClipboardSource([] { return QApplication::clipboard()->text(); });
    TextStore.setClipboardSink([](const QString& text) { QApplication::clipboard()->setText(text); });
    setAcceptDrops(appMode != TAppMode::SaverRun && appMode != TAppMode::SaverPreview);
    // Reading settings clears BoardRotated; the board turns back with it.
    setRotateBoardHook([this] { RotateBoard(); });
    ApplySwitchesToOptions();
    LoadOpeningsTable();

    engine::ResetEngine();
    InitPlayer(0);
    engine::GetBoardImage(startBoard);
    engine::GetPositionState(startState);
    RefreshBoard();
    RefreshPlayerLabels();

    // Window placement and the run time belong to the ordinary settings file.
    if (!UsesScreenSaverSettings(appMode)) {
        const TWindowSettings stored = ReadWindowSettings(appMode == TAppMode::ViewGame);
        if (stored.Left != 0 || stored.Top != 0) {
            move(stored.Left, stored.Top);
        }
        // The window opens as it was left; the viewer's stored state reads
        // as normal. /M maximizes whatever was stored.
        if (stored.State == 2 || switches.Maximized) {
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (stored.State == 1) {
            setWindowState(windowState() | Qt::WindowMinimized);
        }
        EnterStoredDirectory(stored);
        SetFinishTime(switches.RunMinutes.value_or(0));
        if (stored.RunTime > 0) {
            SetFinishTime(stored.RunTime);
        }
    } else {
        SetFinishTime(switches.RunMinutes.value_or(0));
    }
    if (appMode == TAppMode::Normal) {
        gameFileExt = ReadWindowSettings(false).GameExt;
    }
    SetStrength();

    // The frame is settled before the preview is put into its host: a
    // change of window flags makes a new native window.
    SetFormBorder();
    RedrawForm();
    ResizeFormFromOptions();
    AttachPreviewHost();
    if (Debug) {
        WriteErrorLog(windowTitle() + QStringLiteral(" started."));
    }
    if (switches.RotateAtStart && !Options.BoardRotated) {
        RotateBoard();
    }
    if (appMode == TAppMode::SaverRun) {
        // A pointer moved without a button held must reach the filter too.
        setMouseTracking(true);
        for (QWidget* child : findChildren<QWidget*>()) {
            child->setMouseTracking(true);
        }
        qApp->installEventFilter(this);
    }
    // The console reads from ordinary use only: the saver and viewer roles
    // are started by other programs, whose input is not meant for us.
    if (switches.Console && appMode == TAppMode::Normal) {
        console = std::make_unique<TConsoleInterface>(*this, STDIN_FILENO, &WriteConsoleLine);
    }
    SetFormCaption();
    UpdateTurnStatus();
    RefreshCommands();
}

void TChessForm::ApplySwitchesToOptions()
{
    if (switches.Debug) {
        Debug = true;
    }
    // A viewer shows a variation: no clock may end it, and it opens at the end.
    if (appMode == TAppMode::ViewGame) {
        Options.TimeLimitType = time_control::NoLimit;
        Options.DifferentTime = false;
        Options.OpenToEnd = true;
    }
}

void TChessForm::BuildWindow()
{
    // The client area is laid out by hand (ResizeForm): the board on the
    // left, the status panel beside it.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));

    // The board takes the keyboard first: Space and the arrows move pieces.
    board = new TBoardPanel(*this, central);
    board->setObjectName(QStringLiteral("BoardPanel"));
    board->setFocusPolicy(Qt::StrongFocus);
    LoadPieceSet();
    board->ResizeBoard();

    BuildStatusPanel(central);
    setCentralWidget(central);
    BuildMenus();
    ShowMenus();
    setProperty("helpContext", MainWindowHelpContext);
    qApp->installEventFilter(new THelpKeyFilter([](int context) { ShowHelpTopic(context); }, this));
    NameForAssistiveTechnology();
}

void TChessForm::SetFormBorder()
{
    if (!UsesScreenSaverSettings(appMode)) {
        return;
    }
    // The saver roles show the board alone, without frame or menus.
    Options.MainMenu = false;
    Options.ShowButtons = 0;
    menuBar()->hide();
    setWindowFlag(Qt::FramelessWindowHint, true);
    if (appMode == TAppMode::SaverPreview) {
        Options.ScalePieces = true;
        Options.EdgeSize = 0;
        Options.ShowPlayers = false;
        // A preview is a few hundred pixels: the board alone fills it,
        // where the status panel and taken rows would squeeze it to nothing.
        Options.ShowStatus = false;
        Options.ShowTaken = false;
        Options.AudioType = 0;
        if (previewHost == nullptr) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            setGeometry(QRect(QPoint(screen.right() - PreviewSize.width(), screen.top()), PreviewSize));
        }
    } else {
        // Without a window manager the full-screen state alone leaves the
        // window at its first size: it covers the screen by hand as well.
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

// The preview role draws into a small window of the saver settings, given
// by its X11 window id; the window ends itself when the host goes away.
void TChessForm::AttachPreviewHost()
{
    if (appMode != TAppMode::SaverPreview || switches.PreviewHost == 0) {
        return;
    }
    // Qt cannot tell a foreign window's size or state; the X server can.
    QSize hostSize;
    const THostWindow host = WaitForHostWindow(switches.PreviewHost, hostSize, PreviewHostWaitMs);
    if (host == THostWindow::Gone || host == THostWindow::Hidden) {
        return; // the first idle pass ends the run
    }
    previewHost = QWindow::fromWinId(static_cast<WId>(switches.PreviewHost));
    if (previewHost == nullptr) {
        return;
    }
    winId();
    windowHandle()->setParent(previewHost);
    setGeometry(QRect(QPoint(0, 0), hostSize.isEmpty() ? PreviewSize : hostSize));
}

void TChessForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!activated) {
        FormShow();
        // Offscreen and under some window managers the window is never
        // activated; the first activation's work must still happen once.
        QTimer::singleShot(0, this, &TChessForm::FormActivate);
    }
}

void TChessForm::FormShow()
{
    if (appMode == TAppMode::SaverConfig) {
        // The saver's configuration is its options dialog alone, on the
        // saver's own settings file; the run ends when the dialog closes.
        QTimer::singleShot(0, this, [this] {
            ExecuteCommand(TCommand::PlayOptions);
            quitWithoutAsking = true;
            close();
        });
    }
    if (appMode == TAppMode::ViewGame) {
        QTimer::singleShot(0, this, &TChessForm::ShowViewerGame);
    }
}

void TChessForm::FormActivate()
{
    // The piece animation's short frame delays are calibrated busy work.
    // It takes a tenth of a second, so it runs once the window is up rather
    // than before it is shown.
    if (!activated && appMode != TAppMode::SaverConfig && delayCount() <= 1) {
        CalibrateDelay();
    }
    if (appMode == TAppMode::SaverPreview) {
        lower();
    }
    if (appMode == TAppMode::SaverRun && !activated) {
        // Every key press must end the saver, whichever window the desktop
        // (or no window manager at all) gave the keyboard to.
        activateWindow();
        grabKeyboard();
    }
    if (appMode == TAppMode::SaverRun || appMode == TAppMode::SaverPreview) {
        PlayAutoExecute();
    }
    if (appMode == TAppMode::Normal && !activated) {
        ReadRecentFiles();
        RebuildRecentFiles();
        // After this activation is over: a file may ask questions.
        QTimer::singleShot(0, this, &TChessForm::LoadStartFiles);
    }
    activated = true;
}

void TChessForm::FormDestroy()
{
    ++busyDepth;
    // A review still open ends with the window, its engine program too.
    if (reviewDialog) {
        reviewDialog->disconnect(this);
        delete reviewDialog;
    }
    reviewRunner.reset();
    console.reset();
    if (appMode == TAppMode::SaverRun) {
        qApp->removeEventFilter(this);
    }
    // The window's own part is gone before QWidget's destructor closes it,
    // and closing moves the focus: the slot must not be called then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    idleTimer.stop();
    finishTimer.stop();
    engine::StopThinking();
    engine::CloseEngine();
    DestroySound();
    record.ClearHistory();
    setRotateBoardHook({});
    if (Debug) {
        WriteErrorLog(windowTitle() + QStringLiteral(" finished."));
    }
}
