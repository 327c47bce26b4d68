#pragma once

#include <QObject>

#include <functional>

class QWidget;

// F1 anywhere in the program: on a highlighted menu item it opens that
// item's page, in a dialog what the dialog's Help button opens, elsewhere
// the page of the nearest widget that names one ("helpContext"), and the
// main window's page otherwise.
class THelpKeyFilter : public QObject {
public:
    THelpKeyFilter(std::function<void(int context)> showHelp, QObject* parent);

    // The page for F1 pressed on the widget: its own or its menu item's,
    // else the main window's. A dialog with a Help button has none here
    // (0): its button knows the page.
    static int HelpContextFor(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> showHelp;
};
