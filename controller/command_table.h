#pragma once

#include "controller/command_rules.h"
#include "view/button_images.h"

#include <QKeyCombination>

#include <array>
#include <span>

// What the user sees of each command: its caption, its keys, the help page
// its menu item opens on F1 and its picture. The rules of command_rules.h
// say when it may run.
struct TCommandInfo {
    TCommand command;
    const char* caption;
    // The key shown in the menu, and others that work too.
    QKeyCombination key;
    std::array<QKeyCombination, 2> otherKeys;
    int helpContext;
    TButtonImage image;
};

const TCommandInfo& CommandInfo(TCommand command);

// A menu of the menu bar: its caption, help page and items in order, with
// MenuSeparator for a dividing line.
inline constexpr TCommand MenuSeparator = static_cast<TCommand>(0xFF);

struct TMenuLayout {
    const char* objectName;
    const char* caption;
    int helpContext;
    std::span<const TCommand> items;
};

std::span<const TMenuLayout> MenuLayouts();

// The tool bar's buttons in order, MenuSeparator for a divider.
std::span<const TCommand> ButtonBarLayout();

// The window's own help page, when nothing on it has one of its own.
inline constexpr int MainWindowHelpContext = 100;
