/*
 * Starts a second copy of the program that shows the game from the current position as a
 * variation. The request is built from the current ply, the options and the window state.
 * VariationArguments turns it into the switches that the new copy reads at start.
 */
#include "controller/variation.h"

#include <QApplication>
#include <QProcess>

#include "controller/main_form.h"
#include "settings/options.h"

int VariationSquareSize(int squareSize)
{
    // This uses integer steps, and the result is always a multiple of 4. For 44: 44/4 = 11, 11−5 =
    // 6, 6×3 = 18, 18/4 = 4, 4+5 = 9, 9×4 = 36.
    return ((((squareSize / 4) - 5) * 3) / 4 + 5) * 4;
}

QStringList VariationArguments(const TVariationRequest& request)
{
    // The viewer opens before the ply that would be played next here.
    QStringList arguments {QStringLiteral("/V%1").arg(request.nextPly)};
    if (request.rotated) {
        arguments << QStringLiteral("/Q");
    }
    if (request.screenReader) {
        arguments << QStringLiteral("/B%1").arg(request.squareSize);
        if (request.maximized) {
            arguments << QStringLiteral("/M");
        }
    } else {
        arguments << QStringLiteral("/B%1").arg(VariationSquareSize(request.squareSize));
    }
    if (request.debug) {
        arguments << QStringLiteral("/DEBUG");
    }
    return arguments;
}

// The game goes over on the clipboard; the copy is started without waiting
// for it, and never through a shell.
void TChessForm::PlayVariationExecute()
{
    if (!CommandAllowed(TCommand::PlayVariation)) {
        return;
    }
    TBusy busy(*this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SavePGN({});
    const TVariationRequest request {record.CurrentPly + 1, Options.BoardRotated, Options.ScreenReader,
        Options.SquareSize, isMaximized(), Debug};
    const QStringList arguments = VariationArguments(request);
    const QString program = QCoreApplication::applicationFilePath();
    if (programStarter) {
        programStarter(program, arguments);
    } else {
        QProcess::startDetached(program, arguments);
    }
    // The cursor is restored as soon as the start is requested, because the new copy is not waited
    // for.
    QApplication::restoreOverrideCursor();
}
