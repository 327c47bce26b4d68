#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
struct TOptionsRec;

// "Tip of the Day": a tip from the language file's collections, stepped
// forward and back. Every choice made here goes straight into the options,
// which are saved with the others when the program ends.
class TTipsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TTipsDlg(TOptionsRec& options, QWidget* parent = nullptr);

    QString TipShown() const;
    void NextTipClick();
    void PrevTipClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTip();
    void TipTypesGroupClick(int types);

    TOptionsRec& options;
    QPlainTextEdit* tipMemo;
    QCheckBox* showTipsBox;
    QButtonGroup* tipTypes;
    bool shownOnce = false;
};
