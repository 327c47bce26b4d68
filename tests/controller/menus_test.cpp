#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "controller/command_table.h"
#include "controller_fixture.h"
#include "dialogs/dialog_help.h"
#include "dialogs/help_topics.h"
#include "dialogs/help_window.h"
#include "settings/options.h"
#include "view/status_panel.h"

#include <map>
#include <set>

namespace {

class Menus : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        previousHelp = SetDialogHelpHandler([this](int context) { helpShown.push_back(context); });
    }

    void TearDown() override
    {
        SetDialogHelpHandler(previousHelp);
        ControllerTest::TearDown();
    }

    std::unique_ptr<TChessForm> ShownForm()
    {
        auto form = MakeForm();
        form->show();
        QApplication::setActiveWindow(form.get());
        // The window sends the dialogs' Help buttons to its help window.
        SetDialogHelpHandler([this](int context) { helpShown.push_back(context); });
        return form;
    }

    std::vector<int> helpShown;

private:
    THelpHandler previousHelp;
};

// Two actions on one key make Qt run neither; every command must be
// reachable from a menu, and from the tool bar only through its action.
TEST_F(Menus, EveryCommandHasAMenuItemAndNoTwoShareAKey)
{
    auto form = MakeForm();
    std::map<QString, QString> owners;
    std::set<QString> inMenus;
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            inMenus.insert(action->objectName());
        }
    }
    for (int index = 0; index < CommandCount; ++index) {
        const auto command = static_cast<TCommand>(index);
        if (command == TCommand::MoveEntryLine) {
            continue;
        }
        QAction* action = form->CommandAction(command);
        ASSERT_NE(action, nullptr) << CommandName(command);
        EXPECT_TRUE(inMenus.contains(action->objectName())) << CommandName(command);
        EXPECT_GT(action->property("helpContext").toInt(), 0) << CommandName(command);
        for (const QKeySequence& key : action->shortcuts()) {
            const auto [owner, added] = owners.emplace(key.toString(), action->objectName());
            EXPECT_TRUE(added) << key.toString().toStdString() << " is on " << owner->second.toStdString()
                               << " and " << action->objectName().toStdString();
        }
    }
    for (QAction* button : form->ButtonBar()->actions()) {
        EXPECT_TRUE(button->isSeparator() || !button->icon().isNull()) << button->objectName().toStdString();
    }
}

TEST_F(Menus, WithoutTheMenuBarTheKeysStillWork)
{
    Options.MainMenu = false;
    auto form = ShownForm();
    EXPECT_FALSE(form->menuBar()->isVisible());
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    ASSERT_EQ(form->Record().EndPly, 1);
    form->Board()->setFocus();
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->Record().EndPly, 0);

    Options.MainMenu = true;
    form->EffectOptions();
    EXPECT_TRUE(form->menuBar()->isVisible());
}

TEST_F(Menus, AScreenReaderMeetsMenusWithoutPictures)
{
    Options.ScreenReader = true;
    auto form = MakeForm();
    form->EffectOptions();
    EXPECT_FALSE(form->CommandAction(TCommand::FileNew)->isIconVisibleInMenu());
    // The tool bar keeps them: its buttons have nothing else to show.
    EXPECT_FALSE(form->CommandAction(TCommand::FileNew)->icon().isNull());
}

// Enter opens the typed-move line from the board; in the line it plays
// the move typed rather than opening the line again.
TEST_F(Menus, EnterBelongsToTheTextBoxThatHasTheFocus)
{
    auto form = ShownForm();
    QLineEdit* line = form->StatusPanel()->MoveEntry();
    form->Board()->setFocus();
    QTest::keyClick(form->Board(), Qt::Key_Return);
    EXPECT_TRUE(line->hasFocus());
    QTest::keyClicks(line, QStringLiteral("e2e4"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(form->Record().EndPly, 1);
    EXPECT_TRUE(line->text().isEmpty());
}

// The page the help window shows, as "page#anchor".
QString ShownPage()
{
    const QUrl source = THelpWindow::Instance().Browser()->source();
    return source.fileName() + u'#' + source.fragment();
}

QString PageOf(int context)
{
    const THelpTopic topic = HelpTopicFor(context);
    return QString::fromUtf8(topic.page.data(), static_cast<qsizetype>(topic.page.size())) + u'#'
        + QString::fromUtf8(topic.anchor.data(), static_cast<qsizetype>(topic.anchor.size()));
}

// The text of the heading that carries the id on a help page, tags and all;
// empty when the page or the id is missing.
QString HeadingAt(const THelpTopic& topic)
{
    QFile file(QStringLiteral(QUARVEL_SOURCE_DIR "/data/help/")
        + QString::fromUtf8(topic.page.data(), static_cast<qsizetype>(topic.page.size())));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString page = QString::fromUtf8(file.readAll());
    const QString id
        = QStringLiteral("id=\"%1\">")
              .arg(QString::fromUtf8(topic.anchor.data(), static_cast<qsizetype>(topic.anchor.size())));
    const qsizetype start = page.indexOf(id);
    if (start < 0) {
        return {};
    }
    const qsizetype from = start + id.size();
    return page.mid(from, page.indexOf(QStringLiteral("</h"), from) - from);
}

// What the help calls a command: its menu caption without the mnemonic and
// the dots that promise a dialog.
QString PlainCaption(const char* caption)
{
    QString plain = QString::fromUtf8(caption).remove(u'&');
    if (plain.endsWith(QStringLiteral("..."))) {
        plain.chop(3);
    }
    return plain;
}

// "Two Players" does not name "Two Player".
bool BeginsWithWord(const QString& text, const QString& word)
{
    return text.startsWith(word) && (text.size() == word.size() || !text.at(word.size()).isLetterOrNumber());
}

// F1 on a menu item must land on a section about that very command: a
// number without a topic would quietly show the contents, and a renamed
// command or a moved section would show the wrong one.
TEST(MenuHelp, EveryCommandAndMenuLeadsToItsOwnSection)
{
    for (int index = 0; index < CommandCount; ++index) {
        const TCommandInfo& info = CommandInfo(static_cast<TCommand>(index));
        SCOPED_TRACE(info.helpContext);
        const THelpTopic topic = HelpTopicFor(info.helpContext);
        EXPECT_NE(topic.page, helpContentsPage) << info.caption;
        const QString heading = HeadingAt(topic);
        EXPECT_FALSE(heading.isEmpty()) << topic.page << "#" << topic.anchor;
        // Pages about a whole subject (the rules, a dialog) open at their top.
        if (topic.anchor != "top" && *info.caption != '\0') {
            EXPECT_TRUE(BeginsWithWord(heading, PlainCaption(info.caption))) << heading.toStdString();
        }
    }
    for (const TMenuLayout& menu : MenuLayouts()) {
        SCOPED_TRACE(menu.caption);
        const THelpTopic topic = HelpTopicFor(menu.helpContext);
        EXPECT_EQ(topic.anchor, "top");
        EXPECT_TRUE(HeadingAt(topic).contains(PlainCaption(menu.caption))) << topic.page;
    }
}

TEST_F(Menus, F1OpensThePageOfWhatIsOnScreen)
{
    auto form = ShownForm();
    // A highlighted menu item, and a menu with none highlighted.
    auto* moveMenu = form->menuBar()->findChild<QMenu*>(QStringLiteral("MoveMenu"));
    ASSERT_NE(moveMenu, nullptr);
    moveMenu->popup(QPoint(0, 0));
    moveMenu->setActiveAction(form->CommandAction(TCommand::MoveQuickHint));
    QTest::keyClick(moveMenu, Qt::Key_F1);
    EXPECT_FALSE(moveMenu->isVisible());
    EXPECT_EQ(ShownPage(), PageOf(1330));
    moveMenu->popup(QPoint(0, 0));
    QTest::keyClick(moveMenu, Qt::Key_F1);
    EXPECT_EQ(ShownPage(), PageOf(1300));
    // The window itself.
    form->Board()->setFocus();
    QTest::keyClick(form->Board(), Qt::Key_F1);
    EXPECT_EQ(ShownPage(), PageOf(MainWindowHelpContext));
    // A dialog: its Help button.
    QDialog dialog(form.get());
    auto* layout = new QVBoxLayout(&dialog);
    AddOkCancelHelp(dialog, *layout, [] { ShowDialogHelp(5555); });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(helpShown, std::vector<int> {5555});
    THelpWindow::Instance().hide();
}

} // namespace
