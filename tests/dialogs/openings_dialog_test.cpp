/*
 * Checks TOpeningsDlg against a small ECO fixture file. The first test drives the grid directly.
 * Clicking a heading sorts by that column and moves the cursor there, typed letters find a row by
 * the start of its text in that column, and the name and moves labels follow the current row. The
 * second test runs the dialog modally through ChooseOpening and acts on it from a zero-delay
 * timer. It checks that OK or a double click returns the opening's moves, while Cancel, or OK with
 * an empty table, returns nothing.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "dialogs/openings_dialog.h"
#include "files/openings_table.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TOpeningsTable FixtureTable()
{
    TOpeningsTable table;
    // EXPECT is used rather than ASSERT, since gtest's ASSERT macros can only return from a
    // function that returns void.
    EXPECT_TRUE(table.LoadFile(QStringLiteral(QUARVEL_SOURCE_DIR "/tests/files/openings_fixture.eco")));
    return table;
}

QString NameOfCurrentRow(const TOpeningsDlg& dialog)
{
    // The row is looked up through the index, so the name follows the current sort order.
    return dialog.Index().CellText(dialog.Grid()->currentIndex().row(), TOpeningsIndex::NameColumn);
}

void ClickHeader(TOpeningsDlg& dialog, int section)
{
    QHeaderView* header = dialog.Grid()->horizontalHeader();
    // Aims at the middle of the section in viewport coordinates; sectionViewportPosition keeps
    // this right when the header is scrolled.
    const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

TEST(OpeningsDialog, HeadingsSortTypingFindsAndTheLabelsFollowTheCursor)
{
    const TOpeningsTable table = FixtureTable();
    TOpeningsDlg dialog(table, 16);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Encyclopaedia of Chess Openings"));
    QTableView* grid = dialog.Grid();
    EXPECT_EQ(grid->rowHeight(0), 16);
    EXPECT_EQ(grid->model()->rowCount(), 12);
    EXPECT_EQ(NameOfCurrentRow(dialog), QStringLiteral("R\u00e9ti Opening"));
    EXPECT_EQ(dialog.NameLabel()->text(), QStringLiteral("Name: R\u00e9ti Opening"));
    EXPECT_EQ(dialog.MoveLabel()->text(), QStringLiteral("Moves: g1f3"));

    ClickHeader(dialog, TOpeningsIndex::NameColumn);
    EXPECT_EQ(dialog.Index().SortColumn(), TOpeningsIndex::NameColumn);
    EXPECT_EQ(grid->currentIndex().column(), TOpeningsIndex::NameColumn);
    // Typing searches the column the cursor is in, which is now the name column, so "si" reaches
    // the Sicilian Defence.
    QTest::keyClicks(grid, QStringLiteral("si"));
    EXPECT_EQ(NameOfCurrentRow(dialog), QStringLiteral("Sicilian Defence"));
    EXPECT_EQ(dialog.NameLabel()->text(), QStringLiteral("Name: Sicilian Defence"));
    EXPECT_EQ(dialog.MoveLabel()->text(), QStringLiteral("Moves: e2e4 c7c5"));
    // Backspace drops the "i", so "s" followed by "l" finds the Slav Defence.
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_L);
    EXPECT_EQ(NameOfCurrentRow(dialog), QStringLiteral("Slav Defence"));

    // The same heading again reverses; F6 in the moves column sorts by moves.
    ClickHeader(dialog, TOpeningsIndex::NameColumn);
    EXPECT_TRUE(dialog.Index().Descending());
    // In descending order the Slav comes first.
    EXPECT_EQ(dialog.Index().CellText(0, TOpeningsIndex::NameColumn), QStringLiteral("Slav Defence"));
    grid->setCurrentIndex(grid->model()->index(0, TOpeningsIndex::MovesColumn));
    QTest::keyClick(grid, Qt::Key_F6);
    EXPECT_EQ(dialog.Index().SortColumn(), TOpeningsIndex::MovesColumn);
    EXPECT_EQ(dialog.Index().PreviousSortColumn(), TOpeningsIndex::NameColumn);
    EXPECT_EQ(dialog.Index().CellText(0, TOpeningsIndex::MovesColumn), QStringLiteral("c2c4"));
}

// Runs the real dialog through ChooseOpening on the program's table.
QString ChooseWith(const std::function<void(TOpeningsDlg&)>& act)
{
    // The single-shot timer fires once ChooseOpening's modal loop is running, which is when
    // activeModalWidget returns the dialog.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TOpeningsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
    return ChooseOpening(nullptr);
}

TEST(OpeningsDialog, OkOrADoubleClickGivesTheMovesAndCancelNothing)
{
    OpeningsTable = FixtureTable();
    EXPECT_EQ(ChooseWith([](TOpeningsDlg& dialog) {
        QTest::keyClicks(dialog.Grid(), QStringLiteral("b2"));
        dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    }),
        QStringLiteral("e2e4 c7c5"));
    EXPECT_EQ(ChooseWith([](TOpeningsDlg& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTableView* grid = dialog.Grid();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        // The first click makes the cell current, and the double click then chooses it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // A double click that did not choose must not leave the test waiting.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the double click did not close the dialog";
            dialog.reject();
        }
    }),
        QStringLiteral("c2c4"));
    EXPECT_EQ(ChooseWith([](TOpeningsDlg& dialog) { dialog.reject(); }), QString());

    // Without a table the list is empty and OK plays nothing.
    OpeningsTable.Clear();
    // After the program's table is cleared, the dialog opens empty with a blank name label.
    EXPECT_EQ(ChooseWith([](TOpeningsDlg& dialog) {
        EXPECT_EQ(dialog.NameLabel()->text(), QString());
        dialog.accept();
    }),
        QString());
}

} // namespace
