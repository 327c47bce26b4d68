/*
 * Runs the platform's print and page set-up dialogs on the caller's printer. Each dialog is named,
 * given its help key and translated before it runs modally, and the function returns true only
 * when the user accepts.
 */
#include "dialogs/print_dialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"

namespace {

constexpr int printHelpContext = 4200;
constexpr int printSetupHelpContext = 4300;

} // namespace

bool RunPrintDialog(QPrinter& printer, bool offerSelection, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // The object name tells the moves version of the dialog apart from the board version.
    dialog.setObjectName(
        offerSelection ? QStringLiteral("PrintMovesDialog") : QStringLiteral("PrintBoardDialog"));
    // Printing to a file, paper size, collation and page ranges are always offered; the selection
    // range is added only for the moves version.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies
        | QAbstractPrintDialog::PrintPageRange;
    if (offerSelection) {
        options |= QAbstractPrintDialog::PrintSelection;
    }
    dialog.setOptions(options);
    // Page numbers are known only once the pages are laid out.
    dialog.setMinMax(1, 9999);
    AddHelpKey(dialog, printHelpContext);
    TranslateForm(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintSetupDialog(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintSetupDialog"));
    AddHelpKey(dialog, printSetupHelpContext);
    TranslateForm(&dialog);
    return dialog.exec() == QDialog::Accepted;
}
