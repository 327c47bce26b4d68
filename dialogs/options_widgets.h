#pragma once

#include <QGroupBox>
#include <QImage>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// The building blocks of the options dialog's pages.

// A titled group of radio buttons laid out in columns. The buttons are the
// group's own children in item order, so a language file re-captions the
// title and then each item.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(
        const char* name, const QString& title, const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int Count() const;

signals:
    // Every change of the chosen item, by the user or the program.
    void itemChanged(int index);
    // Only the user's clicks.
    void itemClicked(int index);

private:
    QButtonGroup* buttons;
};

// A titled slider with the words at its two ends and a label beside it
// showing the value as the format gives it.
class TSliderGroup : public QGroupBox {
    Q_OBJECT

public:
    TSliderGroup(const char* groupName, const QString& title, const char* barName, const QString& low,
        const QString& high, int minimum, int maximum, QWidget* parent);

    QSlider* Bar() const { return bar; }
    QLabel* ValueLabel() const { return valueLabel; }
    void SetFormat(std::function<QString(int)> format);
    // Writes the value label again (after a change of language).
    void RefreshLabel();

signals:
    // The value was set by the keyboard, a click beside the thumb or the
    // end of a drag; not while the thumb is dragged.
    void settled();

private:
    QSlider* bar;
    QLabel* valueLabel;
    std::function<QString(int)> format;
};

// A check box with its name and caption, added to the parent's layout.
QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QString& caption);

// Chooses the item whose stored name (item data) matches the value without
// regard to case. When none does, nothing is chosen and the value is kept,
// so that saving gives it back unchanged rather than an empty name.
void ChooseValue(QComboBox* combo, const QString& value);
// The stored name of the item chosen, or the value kept when none is.
QString ChosenValue(const QComboBox* combo);
// Adds items whose stored names are their captions.
void AddNames(QComboBox* combo, const QStringList& names);

// A titled group box with a vertical layout.
QGroupBox* MakeGroup(const char* name, const QString& title, QWidget* parent);

// The picture behind the colour samples: the texture tiled, or nothing.
class TSampleBackground : public QWidget {
public:
    using QWidget::QWidget;
    void SetTexture(const QImage& picture);
    const QImage& Texture() const { return texture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage texture;
};

// A square sample with a fill and an outline, or a line, painted plainly or,
// while the background shows a texture, AND-ed into that texture the way
// the board combines its colours with it.
class TShapeSample : public QWidget {
public:
    TShapeSample(const char* name, const TSampleBackground* background, bool line, QWidget* parent);

    QColor Fill() const { return fill; }
    QColor Outline() const { return outline; }
    int OutlineWidth() const { return outlineWidth; }
    void SetFill(const QColor& colour);
    void SetOutline(const QColor& colour);
    void SetOutlineWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSampleBackground* background;
    bool line;
    QColor fill = Qt::white;
    QColor outline = Qt::black;
    int outlineWidth = 1;
};
