/*
 * Catches F1 without modifiers anywhere in the application and opens the page it belongs to. The
 * page comes from a "helpContext" property: on the menu's highlighted item or the menu itself,
 * else on the nearest widget up to its window. A window with a visible, enabled Help button gets
 * 0, and the filter clicks that button instead. Open popups are closed before help is shown, and
 * the key is consumed.
 */
#include "controller/help_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "controller/command_table.h"

#include <utility>

namespace {

int ContextOf(const QObject* object)
{
    bool known = false;
    // A missing or non-integer property reads as 0, meaning no page.
    const int context = object->property("helpContext").toInt(&known);
    return known ? context : 0;
}

int MenuContext(const QMenu& menu)
{
    if (const QAction* item = menu.activeAction(); item != nullptr && ContextOf(item) > 0) {
        return ContextOf(item);
    }
    return ContextOf(menu.menuAction());
}

// A dialog's Help button knows its page best (the options dialog's
// changes with the page on show).
QAbstractButton* DialogHelpButton(const QWidget& window)
{
    auto* help = window.findChild<QAbstractButton*>(QStringLiteral("HelpBtn"));
    // A hidden or disabled button counts as none, so F1 falls back to the main window's page.
    return help != nullptr && help->isVisible() && help->isEnabled() ? help : nullptr;
}

} // namespace

THelpKeyFilter::THelpKeyFilter(std::function<void(int)> showHelp, QObject* parent)
    : QObject(parent), showHelp(std::move(showHelp))
{
}

int THelpKeyFilter::HelpContextFor(QWidget* widget)
{
    if (const auto* menu = qobject_cast<QMenu*>(widget)) {
        if (const int context = MenuContext(*menu); context > 0) {
            return context;
        }
    }
    for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const int context = ContextOf(at); context > 0) {
            return context;
        }
        if (at->isWindow()) {
            // The walk stops at the window, so a dialog never takes its parent window's page.
            return DialogHelpButton(*at) != nullptr ? 0 : MainWindowHelpContext;
        }
    }
    return MainWindowHelpContext;
}

bool THelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // The page is read while any menu is still open and still has its item highlighted.
    const int context = HelpContextFor(widget);
    // An open menu holds the mouse and keyboard: it closes before the help
    // window opens.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    if (context == 0) {
        // Context 0 only comes from finding this window's Help button, so the button exists here.
        DialogHelpButton(*widget->window())->click();
    } else if (showHelp) {
        showHelp(context);
    }
    return true;
}
