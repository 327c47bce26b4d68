#pragma once

#include <QWidget>

// Hands short texts to a running screen reader: the move just made, the
// result of the game, the square under the keyboard cursor. It is a
// notification to assistive technology, which reads it when it appears, so
// a player who hears nothing of the program's own voices still follows the
// game. On screen it takes no room.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
    QString LastText() const { return text; }

private:
    QString text;
};
