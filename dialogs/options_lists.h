#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the options dialog lists and how it words its values.

// One entry of a list of files or folders: the name shown (title case,
// without folder and extension) and the name stored in the options (as the
// file system spells it, so the file is found again on a case-sensitive
// system).
struct TListEntry {
    QString shown;
    QString stored;
};
using TListEntries = QList<TListEntry>;

// The files of the folder with the extension (".bmp"), sorted without
// regard to case.
TListEntries FileEntries(const QString& folder, const QString& extension);
// The entries of the folder without an extension and not beginning with a
// full stop (the voice folders), sorted without regard to case.
TListEntries FolderEntries(const QString& folder);
// Installed font families, sorted without regard to case; with a prefix
// only those whose names begin with it (any case).
QStringList FontFamilies(const QString& prefix = {});

// The entry that matches the stored value without regard to case, or -1.
int FindEntry(const TListEntries& entries, const QString& value);

// Refresh interval in eighteenths of a second as seconds: the quotient
// rounded to one significant digit, shown with two decimals (5 -> "0.30").
QString RefreshSeconds(int eighteenths);
// Pause in half-seconds as seconds with one decimal (3 -> "1.5").
QString DelaySeconds(int halfSeconds);

// The piece-set picture stretched to the size its pieces will have on
// squares of position x 4 pixels.
QSize ScaledPiecesPicture(QSize picture, int squarePosition);

// The figurine sample: Black's back rank on alternately light and dark
// squares, then a line of pawns, empty squares and White pieces.
QString FigureSample(const QString& map);

// A sound file chosen in the file dialog as the sound grid keeps it: the
// bare file name when it lies in the data folder (folders compared without
// regard to case), otherwise the full path.
QString SoundFileEntry(const QString& chosenPath, const QString& dataFolder);

// The first character of a custom-letter edit, upper-cased; the letter
// stays when the edit is empty.
char CustomLetter(const QString& text, char current);
