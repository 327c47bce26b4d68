/*
 * Keeps the single help handler that dialogs call with their context number. It also wires a
 * dialog's F1 key to that handler, and builds an OK, Cancel and Help row whose Help button calls a
 * given function.
 */
#include "dialogs/dialog_help.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace {

// Empty until a handler is set; ShowDialogHelp then does nothing.
THelpHandler helpHandler;

} // namespace

THelpHandler SetDialogHelpHandler(THelpHandler handler)
{
    // Hands back the old handler so the caller can restore it.
    return std::exchange(helpHandler, std::move(handler));
}

void ShowDialogHelp(int context)
{
    if (helpHandler) {
        helpHandler(context);
    }
}

void AddHelpKey(QWidget& dialog, int context)
{
    // The shortcut is a child of the dialog, so it is deleted along with the dialog. The context
    // is captured by value.
    auto* key = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(key, &QShortcut::activated, &dialog, [context] { ShowDialogHelp(context); });
}

void AddOkCancelHelp(QDialog& dialog, QBoxLayout& layout, const std::function<void()>& help)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    const auto add = [buttons](const char* name, const char* caption, QDialogButtonBox::ButtonRole role) {
        // Captions are translated in the "Dialog" context.
        QPushButton* button = buttons->addButton(QCoreApplication::translate("Dialog", caption), role);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    add("OKBtn", "OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    add("CancelBtn", "Cancel", QDialogButtonBox::RejectRole);
    QPushButton* helpButton = add("HelpBtn", "&Help", QDialogButtonBox::HelpRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Help calls the given function directly, not the shared handler.
    QObject::connect(helpButton, &QPushButton::clicked, &dialog, help);
    layout.addWidget(buttons);
}
