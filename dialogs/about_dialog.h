#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <random>

class QLabel;
class QFrame;

// The about box: the program's name and version, with a picture that
// wanders along the dialog every two seconds, a colour show on the title
// panel when the picture is clicked, and the caption running as a marquee
// when the title is clicked.
class TAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    // The animations wait after each step; the wait must let the window's
    // events be handled. Tests put a fake in its place.
    using TWait = std::function<void(int milliseconds)>;
    void SetWait(TWait wait) { this->wait = std::move(wait); }

    const QTimer& AboutTimer() const { return aboutTimer; }
    QLabel* Picture() const { return image; }
    QFrame* TitlePanel() const { return panel; }

    // Slides the picture to a new place.
    void AboutTimerTimer();
    // The colour show on the title panel.
    void ImageClick();
    // The caption as a marquee.
    void TitleClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* panel;
    QLabel* shadowLabel;
    QLabel* nameLabel;
    QLabel* versionLabel;
    QLabel* image;
    QTimer aboutTimer;
    TWait wait;
    std::mt19937 random;
};
