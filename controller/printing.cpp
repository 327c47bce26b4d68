/*
 * Prints the game's moves as a score sheet, or the window as it looks, on a printer or into a PDF
 * file. Both commands use one QPrinter that the form makes on first use and keeps, so choices from
 * the print and setup dialogs carry over to the next job. Each command checks that it is allowed
 * and lets the user choose the printer. It then marks the form busy, shows the hourglass, opens a
 * painter on the printer and ends it after drawing.
 */
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "controller/main_form.h"
#include "dialogs/print_dialog.h"
#include "files/export/score_sheet.h"
#include "files/game_info.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"
#include "settings/options.h"

namespace {

// The hourglass while the pages are made.
class TWaitCursor {
public:
    // Qt keeps override cursors as a stack, so each object pushes one cursor and pops exactly that
    // one on any return. Copying is deleted because a copy would pop a second time.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The title the printer and every page header show: the program and the
// game's file name, or "(untitled game)".
QString DocumentTitle(const QString& gameName)
{
    // An empty name gives "(" + the untitled text + ")"; "/games/opening.pgn" gives "opening.pgn".
    const QString name
        = gameName.isEmpty() ? u'(' + MessageText(msg::UntitledGame) + u')' : QFileInfo(gameName).fileName();
    return QApplication::applicationDisplayName() + u' ' + name;
}

QString PrinterTarget(const QPrinter& printer)
{
    // A printer set to write a PDF has an output file name, and the error message names that file
    // instead of the printer.
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// Copies a printer cannot make itself are printed one after another.
int CopiesToPrint(const QPrinter& printer)
{
    // When the printer makes its own copies, the program draws the pages once. Otherwise it draws
    // them copyCount times and at least once, so a copyCount of 3 gives three passes.
    return printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
}

// Opens the printer or PDF file for drawing; says why when it cannot.
bool BeginPrinting(QPainter& painter, QPrinter& printer)
{
    if (painter.begin(&printer)) {
        return true;
    }
    ErrorMessage(msg::PrintFailed, PrinterTarget(printer));
    return false;
}

} // namespace

QPrinter& TChessForm::Printer()
{
    // HighResolution makes the printer use its own device resolution, not the screen's.
    if (!printer) {
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    }
    return *printer;
}

bool TChessForm::ChoosePrinter(bool offerSelection)
{
    QPrinter& chosen = Printer();
    // Resetting the range stops a page range or selection from the last job from applying to this
    // one.
    chosen.setPrintRange(QPrinter::AllPages);
    chosen.setDocName(DocumentTitle(gameName));
    // A chooser hook, when one is set, replaces the dialog. Either one returns false when the user
    // cancels.
    return printChooser ? printChooser(chosen, offerSelection) : RunPrintDialog(chosen, offerSelection, this);
}

void TChessForm::FilePrintMovesExecute()
{
    if (!CommandAllowed(TCommand::FilePrintMoves)) {
        return;
    }
    commands.StoreComment(false);
    if (!ChoosePrinter(true)) {
        return;
    }
    const TBusy busy(*this);
    const TWaitCursor wait;
    QPrinter& target = Printer();
    QPainter painter;
    if (!BeginPrinting(painter, target)) {
        return;
    }
    // Page numbers are passed only for a page range; otherwise they are 0. The callback lets the
    // window repaint during a long job while keys and clicks wait.
    const TScoreSheetJob job {record, GameInfo, Options.Notation, DocumentTitle(gameName),
        target.printRange() == QPrinter::Selection, CopiesToPrint(target),
        target.printRange() == QPrinter::PageRange ? target.fromPage() : 0,
        target.printRange() == QPrinter::PageRange ? target.toPage() : 0,
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }};
    PrintScoreSheet(painter, target, ScoreSheetStyleFromOptions(), job);
    // Ending the painter finishes the job and sends the last page.
    painter.end();
}

// The window as it looks, as large as the page allows, centred.
void TChessForm::FilePrintBoardExecute()
{
    if (!CommandAllowed(TCommand::FilePrintBoard) || !ChoosePrinter(false)) {
        return;
    }
    const TBusy busy(*this);
    const TWaitCursor wait;
    QPrinter& target = Printer();
    QPainter painter;
    if (!BeginPrinting(painter, target)) {
        return;
    }
    const QSizeF page(target.width(), target.height());
    // The smaller ratio fits the whole window. For a 4800×6600 page and an 800×600 window, the
    // scale is min(6, 11) = 6 and the offsets are 0 and (6600 − 3600) / 2 = 1500.
    const double scale = std::min(page.width() / width(), page.height() / height());
    for (int copy = 0; copy < CopiesToPrint(target); ++copy) {
        if (copy > 0) {
            target.newPage();
        }
        // Saving and restoring gives each copy an untransformed painter.
        painter.save();
        painter.translate((page.width() - width() * scale) / 2, (page.height() - height() * scale) / 2);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
    }
    painter.end();
}

void TChessForm::FilePrintSetupExecute()
{
    if (CommandAllowed(TCommand::FilePrintSetup)) {
        // The setup dialog changes the shared printer, so the next print starts from its settings.
        RunPrintSetupDialog(Printer(), this);
    }
}
