#pragma once

class QPrinter;
class QWidget;

// The platform's print dialog for the printer: any printer or a PDF file,
// the pages, the number of copies and, when offered, the "selection" range
// (the moves up to the current one). False when the user cancels.
bool RunPrintDialog(QPrinter& printer, bool offerSelection, QWidget* parent = nullptr);

// The printer set-up dialog: paper, orientation and margins.
bool RunPrintSetupDialog(QPrinter& printer, QWidget* parent = nullptr);
