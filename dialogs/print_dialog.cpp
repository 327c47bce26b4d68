#include "dialogs/print_dialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "dialogs/form_translation.h"

bool RunPrintDialog(QPrinter& printer, bool offerSelection, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(
        offerSelection ? QStringLiteral("PrintMovesDialog") : QStringLiteral("PrintBoardDialog"));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
    if (offerSelection) {
        options |= QAbstractPrintDialog::PrintSelection;
    }
    dialog.setOptions(options);
    TranslateForm(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintSetupDialog(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintSetupDialog"));
    TranslateForm(&dialog);
    return dialog.exec() == QDialog::Accepted;
}
