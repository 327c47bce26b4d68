/*
 * Checks the help system in two parts. HelpTopicFor maps a context number to a page and an anchor.
 * The topic tests check that every number in use has a row of its own, that every row's anchor
 * exists in its page under the source tree's data/help, and that unknown numbers fall back to the
 * contents page at "top". The window tests drive the single THelpWindow: showing topics, its
 * history, its contents, index and search panes, and taking a modal dialog as its parent while
 * that dialog runs.
 */
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/board_settings_dialog.h"
#include "dialogs/dialog_help.h"
#include "dialogs/game_info_dialog.h"
#include "dialogs/help_topics.h"
#include "dialogs/help_window.h"
#include "dialogs/openings_dialog.h"
#include "dialogs/promotion_dialog.h"
#include "dialogs/select_game_dialog.h"

#include <gtest/gtest.h>

namespace {

// Help pages are read from the source tree, not from a build or install folder.
const QString sourceHelp = QStringLiteral(QUARVEL_SOURCE_DIR "/data/help/");

QString Text(std::string_view text)
{
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The anchors of a page as the help window reads them: the ids it can
// scroll to.
QStringList AnchorsOf(const QString& page)
{
    QFile file(sourceHelp + page);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable page has no anchors, so a topic that points at it fails the check in the
        // test instead of causing an error.
        return {};
    }
    QTextDocument document;
    // Parsing with QTextDocument gives the anchor names as Qt's rich text sees them, not whatever
    // a plain text search would find.
    document.setHtml(QString::fromUtf8(file.readAll()));
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            anchors += fragment.fragment().charFormat().anchorNames();
        }
    }
    return anchors;
}

std::string Shown(const THelpWindow& window)
{
    const QUrl source = window.Browser()->source();
    // Gives the file name, plus "#" and the fragment when there is one, for example
    // "rules.html#castling".
    return (source.fileName() + (source.hasFragment() ? QLatin1Char('#') + source.fragment() : QString()))
        .toStdString();
}

class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test reads the source pages and starts with a help window that has no owner.
        SetHelpFolder(sourceHelp);
        InstallHelpWindow(nullptr);
    }
    // The window is a single instance for the whole program, so it is hidden after each test
    // instead of being destroyed.
    void TearDown() override { THelpWindow::Instance().hide(); }
};

} // namespace

// Every number a command or dialog opens the help with has a topic of its
// own; a missing row would quietly show the contents instead.
TEST(HelpTopics, EveryContextInUseLeadsToAnAnchorOnAPage)
{
    const int inUse[] = {help_context::UsingHelp, help_context::MainWindow, help_context::Beginners,
        help_context::Rules, 1100, 1110, 1120, 1125, 1130, 1140, 1150, 1160, 1170, 1190, 1200, 1210, 1215,
        1220, 1225, 1230, 1232, 1234, 1236, 1238, 1240, 1245, 1250, 1255, 1257, 1260, 1270, 1280, 1290, 1300,
        1310, 1315, 1320, 1325, 1330, 1340, 1345, 1350, 1360, 1370, 1380, 1385, 1390, 1395, 1500, 4000, 4100,
        4200, 4300, TSelectDlg::HelpContext, TBoardSetDlg::HelpContext, TInfoDlg::HelpContext,
        TOpeningsDlg::HelpContext, help_context::Options, 5401, 5402, 5403, 5404, 5405, 5406, 5407, 5408,
        5700, 5705, 5710, TPromoteDlg::HelpContext, help_context::About, help_context::TipOfTheDay,
        help_context::WebSite};
    for (const int context : inUse) {
        SCOPED_TRACE(context);
        // Every number here must lead to a page other than the contents page.
        EXPECT_NE(HelpTopicFor(context).page, helpContentsPage);
    }
    // Every row of the table, whether in use or not, must point at an anchor that its page really
    // has.
    for (const THelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.context);
        EXPECT_TRUE(AnchorsOf(Text(topic.page)).contains(Text(topic.anchor)))
            << topic.page << "#" << topic.anchor;
    }
}

TEST(HelpTopics, UnknownNumbersShowTheContents)
{
    // Zero, a negative number, and near neighbours of numbers in use, such as 1111 and 5409.
    for (const int context : {0, 2, 99, 1111, 5409, 99999, -1}) {
        SCOPED_TRACE(context);
        const THelpTopic topic = HelpTopicFor(context);
        EXPECT_EQ(topic.page, helpContentsPage);
        EXPECT_EQ(topic.anchor, "top");
    }
    EXPECT_TRUE(AnchorsOf(Text(helpContentsPage)).contains(QStringLiteral("top")));
}

TEST_F(HelpWindow, OneWindowServesEveryCallerAndKeepsItsHistory)
{
    ShowHelpTopic(5402);
    THelpWindow& window = THelpWindow::Instance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Shown(window), "options_strength.html#top");

    // A dialog's Help button goes through the installed handler.
    ShowDialogHelp(TOpeningsDlg::HelpContext);
    EXPECT_EQ(Shown(window), "openings.html#top");
    ShowHelpTopic(4321);
    EXPECT_EQ(Shown(window), "contents.html#top");
    ShowHelpOnHelp();
    EXPECT_EQ(Shown(window), "using_help.html#top");

    // Every call used the same instance, and no second help window was made.
    EXPECT_EQ(&THelpWindow::Instance(), &window);
    int helpWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        helpWindows += qobject_cast<THelpWindow*>(top) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(helpWindows, 1);

    // The browser's own history moves back and forward over the pages shown; emitting
    // anchorClicked below acts as a click on a link inside the page.
    window.Browser()->backward();
    EXPECT_EQ(Shown(window), "contents.html#top");
    window.Browser()->forward();
    EXPECT_EQ(Shown(window), "using_help.html#top");
    // A link between pages stays in the window.
    emit window.Browser()->anchorClicked(QUrl(QStringLiteral("rules.html#castling")));
    EXPECT_EQ(Shown(window), "rules.html#castling");
}

TEST_F(HelpWindow, TheContentsAndIndexPanesListTheirPages)
{
    ShowHelpContents();
    THelpWindow& window = THelpWindow::Instance();
    EXPECT_EQ(window.Panes()->currentIndex(), static_cast<int>(THelpWindow::TPane::Contents));
    // The nested lists of the contents page become a tree.
    ASSERT_GT(window.ContentsTree()->topLevelItemCount(), 3);
    EXPECT_GT(window.ContentsTree()->topLevelItem(0)->childCount(), 0);

    ShowHelpIndex();
    EXPECT_EQ(window.Panes()->currentIndex(), static_cast<int>(THelpWindow::TPane::Index));
    EXPECT_EQ(Shown(window), "index.html#top");
    // Typing in the index field selects the matching entry, and Return opens that entry's target.
    QTest::keyClicks(window.IndexEdit(), QStringLiteral("cast"));
    ASSERT_NE(window.IndexList()->currentItem(), nullptr);
    EXPECT_EQ(window.IndexList()->currentItem()->text(), QStringLiteral("Castling"));
    QTest::keyClick(window.IndexEdit(), Qt::Key_Return);
    EXPECT_EQ(Shown(window), "rules.html#castling");
}

TEST_F(HelpWindow, SearchListsThePagesHoldingEveryWord)
{
    ShowHelpSearch();
    THelpWindow& window = THelpWindow::Instance();
    EXPECT_EQ(window.Panes()->currentIndex(), static_cast<int>(THelpWindow::TPane::Search));

    window.SearchEdit()->setText(QStringLiteral("sandclock increment"));
    // A page is listed only if it holds both words: time_controls.html does, and rules.html does
    // not.
    window.Search(window.SearchEdit()->text());
    QStringList pages;
    for (int row = 0; row < window.SearchResults()->count(); ++row) {
        // Each result keeps its page's file name under Qt::UserRole.
        pages += window.SearchResults()->item(row)->data(Qt::UserRole).toString();
    }
    EXPECT_TRUE(pages.contains(QStringLiteral("time_controls.html"))) << pages.join(u' ').toStdString();
    EXPECT_FALSE(pages.contains(QStringLiteral("rules.html")));
    emit window.SearchResults()->itemClicked(window.SearchResults()->item(0));
    EXPECT_EQ(window.Browser()->source().fileName(), pages.constFirst());
    // Opening a result leaves a match selected in the page.
    EXPECT_TRUE(window.Browser()->textCursor().hasSelection());

    window.Search(QStringLiteral("xylophone"));
    ASSERT_EQ(window.SearchResults()->count(), 1);
    // With no match, the list holds a single entry that cannot be selected or clicked.
    EXPECT_EQ(window.SearchResults()->item(0)->flags(), Qt::NoItemFlags);
}

// A modal dialog blocks every other window: the help its Help button opens
// must belong to it while it is up, and must outlive it.
TEST_F(HelpWindow, ItJoinsAModalDialogAndSurvivesIt)
{
    QWidget home;
    InstallHelpWindow(&home);
    ShowHelpContents();
    // The QPointer turns null if the window is deleted along with the dialog, so the check after
    // exec() can see that.
    QPointer<THelpWindow> window = &THelpWindow::Instance();
    EXPECT_EQ(window->parentWidget(), &home);

    QDialog dialog;
    QWidget* ownerWhileOpen = nullptr;
    // The zero-delay timer fires inside the event loop of dialog.exec(), while the dialog is
    // modal.
    QTimer::singleShot(0, &dialog, [&] {
        ShowDialogHelp(TBoardSetDlg::HelpContext);
        ownerWhileOpen = window->parentWidget();
        dialog.reject();
    });
    dialog.exec();

    EXPECT_EQ(ownerWhileOpen, &dialog);
    ASSERT_FALSE(window.isNull());
    // Once the dialog has gone, the window returns to its installed owner and stays open on the
    // dialog's topic.
    EXPECT_EQ(window->parentWidget(), &home);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Shown(*window), "board_setup.html#board-settings");
    window->hide();
    // Leaves the help window with no owner, as the fixture installs it, for the tests that follow.
    InstallHelpWindow(nullptr);
}
