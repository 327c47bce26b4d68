#pragma once

#include <QDialog>

#include "files/openings_index.h"

class QHeaderView;
class QLabel;
class QTableView;
class TOpeningsModel;
class TOpeningsTable;

// "Encyclopaedia of Chess Openings": the openings table as a list of code,
// name and moves. A click on a column heading (or F6 for the current
// column) sorts by it, a second one reverses the order; letters typed in
// the list find the first row of the sort column that begins with them.
// OK, Enter or a double click plays the current row's moves.
class TOpeningsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 5300;

    // The table must outlive the dialog; rowHeight 0 keeps the list's own.
    explicit TOpeningsDlg(const TOpeningsTable& table, int rowHeight = 0, QWidget* parent = nullptr);

    // The moves of the current row; empty when there is none.
    QString SelectedMoves() const;
    const TOpeningsIndex& Index() const { return index; }
    QTableView* Grid() const { return grid; }
    QLabel* NameLabel() const { return nameLabel; }
    QLabel* MoveLabel() const { return moveLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SortRequest(int column);
    void SelectRow(int row);
    void ShowRowLabels();
    void FitColumns();

    TOpeningsIndex index;
    TOpeningsModel* model;
    QTableView* grid;
    QHeaderView* header;
    QLabel* nameLabel;
    QLabel* moveLabel;
};

// Shows the dialog over the window with the program's table: the moves
// chosen, or empty when cancelled.
QString ChooseOpening(QWidget* parent, int rowHeight = 0);
