#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "controller/command_table.h"
#include "controller/main_form.h"
#include "settings/options.h"
#include "view/button_images.h"

namespace {

constexpr int ButtonPicture = 20;

QList<QKeySequence> KeysOf(const TCommandInfo& info)
{
    QList<QKeySequence> keys;
    for (QKeyCombination key : {info.key, info.otherKeys[0], info.otherKeys[1]}) {
        // An empty place in the table holds Qt's "unknown key".
        if (key.key() != Qt::Key_unknown && key.key() != 0) {
            keys.append(QKeySequence(key));
        }
    }
    return keys;
}

} // namespace

// The menus, the tool bar and every command's action, from the command
// table. Each action also belongs to the window itself, so its keys work
// while the menu bar is hidden.
void TChessForm::BuildMenus()
{
    for (const TMenuLayout& layout : MenuLayouts()) {
        QMenu* menu = menuBar()->addMenu(tr(layout.caption));
        menu->setObjectName(QLatin1String(layout.objectName));
        menu->menuAction()->setProperty("helpContext", layout.helpContext);
        for (TCommand command : layout.items) {
            if (command == MenuSeparator) {
                menu->addSeparator();
            } else {
                menu->addAction(CreateCommandAction(command));
            }
        }
        if (layout.helpContext == 1100) {
            fileMenu = menu;
        }
    }
    RebuildRecentFiles();
    BuildButtonBar();
}

QAction* TChessForm::CreateCommandAction(TCommand command)
{
    const TCommandInfo& info = CommandInfo(command);
    auto* action = new QAction(tr(info.caption), this);
    action->setObjectName(QLatin1String(CommandName(command)));
    action->setShortcuts(KeysOf(info));
    action->setIcon(ButtonIcon(info.image));
    action->setProperty("helpContext", info.helpContext);
    action->setCheckable(CommandCheckable(command));
    connect(action, &QAction::triggered, this, [this, command] { ExecuteCommand(command); });
    addAction(action);
    commandActions[static_cast<int>(command)] = action;
    return action;
}

void TChessForm::BuildButtonBar()
{
    buttonBar = new QToolBar(tr("Buttons"), this);
    buttonBar->setObjectName(QStringLiteral("ButtonBar"));
    buttonBar->setMovable(false);
    buttonBar->setFloatable(false);
    buttonBar->setIconSize(QSize(ButtonPicture, ButtonPicture));
    for (TCommand command : ButtonBarLayout()) {
        if (command == MenuSeparator) {
            buttonBar->addSeparator();
        } else {
            buttonBar->addAction(CommandAction(command));
        }
    }
    addToolBar(Qt::TopToolBarArea, buttonBar);
}

// The menu bar shows only with MainMenu (the keys work regardless); a
// screen reader meets menus without pictures.
void TChessForm::ShowMenus()
{
    menuBar()->setVisible(Options.MainMenu && !UsesScreenSaverSettings(appMode));
    for (QAction* action : commandActions) {
        if (action != nullptr) {
            action->setIconVisibleInMenu(!Options.ScreenReader);
        }
    }
}
