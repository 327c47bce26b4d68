/*
 * Lists the files, voice folders and font families the options dialog offers, each sorted without
 * regard to case, and finds the entry matching a stored value. It also turns raw option numbers
 * into the text the sliders show, sizes the piece-set picture, builds the figurine sample, and
 * reduces chosen sound paths and custom letters to the form the options keep.
 */
#include "dialogs/options_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include "settings/figure_map.h"
#include "support/text_fields.h"

#include <algorithm>

namespace {

bool ShownBefore(const TListEntry& a, const TListEntry& b)
{
    // A case-insensitive strict ordering, as std::sort requires.
    return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0;
}

} // namespace

TListEntries FileEntries(const QString& folder, const QString& extension)
{
    TListEntries entries;
    // Only readable plain files are listed; folders are left out.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files) {
        if (file.fileName().endsWith(extension, Qt::CaseInsensitive)) {
            // The extension is matched in any case and cut off by length, so "Knight.BMP" with
            // ".bmp" gives the stored name "Knight".
            const QString base = file.fileName().chopped(extension.size());
            entries.append({TitleCase(base), base});
        }
    }
    std::sort(entries.begin(), entries.end(), ShownBefore);
    return entries;
}

TListEntries FolderEntries(const QString& folder)
{
    TListEntries entries;
    const QFileInfoList items
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& item : items) {
        const QString name = item.fileName();
        // Any name containing a full stop is dropped, so files with an extension are left out even
        // though AllEntries lists files too.
        if (!name.startsWith(u'.') && !name.contains(u'.')) {
            entries.append({TitleCase(name), name});
        }
    }
    std::sort(entries.begin(), entries.end(), ShownBefore);
    return entries;
}

QStringList FontFamilies(const QString& prefix)
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (family.startsWith(prefix, Qt::CaseInsensitive) && !QFontDatabase::isPrivateFamily(family)) {
            families.append(family);
        }
    }
    std::sort(families.begin(), families.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // After sorting, equal names are adjacent. Only exact duplicates are removed, so two names
    // differing only in case both stay.
    families.removeDuplicates();
    return families;
}

int FindEntry(const TListEntries& entries, const QString& value)
{
    for (int i = 0; i < entries.size(); ++i) {
        // Either the stored or the shown name may match; the first matching entry wins.
        if (entries[i].stored.compare(value, Qt::CaseInsensitive) == 0
            || entries[i].shown.compare(value, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QString RefreshSeconds(int eighteenths)
{
    const double seconds = eighteenths / 18.0;
    // One significant digit: 0.2777 -> 0.3, 0.0555 -> 0.06.
    const double rounded = QString::number(seconds, 'g', 1).toDouble();
    return QString::number(rounded, 'f', 2);
}

QString DelaySeconds(int halfSeconds)
{
    // 4 gives "2.0" and 3 gives "1.5": the odd half-second becomes the digit 5.
    return QStringLiteral("%1.%2").arg(halfSeconds / 2).arg(halfSeconds % 2 * 5);
}

QSize ScaledPiecesPicture(QSize picture, int squarePosition)
{
    const int w = picture.width() / 6;
    const int h = picture.height() / 2;
    // Guards the divisor below; a picture too small to hold two rows of six cells gives an empty
    // size.
    if (w + h <= 0) {
        return {};
    }
    const int p = squarePosition;
    // Each cell is divided before multiplying by six and two, so every cell has the same whole
    // size. For a 192x64 picture at position 10, w = h = 32, each cell becomes 32*10*32/320 = 32,
    // and the result is 192x64.
    return {w * p * 32 / ((w + h) * 5) * 6, h * p * 32 / ((w + h) * 5) * 2};
}

QString FigureSample(const QString& map)
{
    struct Cell {
        int colour;
        int kind; // 0 an empty square
    };
    // Black: rook, knight, bishop, queen, king, bishop, knight, rook.
    const Cell backRank[] = {{1, 3}, {1, 5}, {1, 4}, {1, 2}, {1, 1}, {1, 4}, {1, 5}, {1, 3}};
    const Cell second[] = {{1, 6}, {1, 6}, {1, 6}, {0, 0}, {0, 0}, {0, 5}, {0, 4}, {1, 6}};
    QString text;
    for (int i = 0; i < 8; ++i) {
        text += FigurineGlyph(map, i % 2 == 1, backRank[i].colour, backRank[i].kind);
    }
    text += u'\n';
    // The second line starts on a dark square.
    for (int i = 0; i < 8; ++i) {
        text += FigurineGlyph(map, i % 2 == 0, second[i].colour, second[i].kind);
    }
    return text;
}

QString SoundFileEntry(const QString& chosenPath, const QString& dataFolder)
{
    const QFileInfo chosen(chosenPath);
    const QString folder = QDir::cleanPath(chosen.absolutePath());
    const QString data = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    if (folder.compare(data, Qt::CaseInsensitive) == 0) {
        return chosen.fileName();
    }
    return chosen.absoluteFilePath();
}

char CustomLetter(const QString& text, char current)
{
    if (text.isEmpty()) {
        return current;
    }
    // toLatin1 gives 0 for a character outside Latin-1, and then the current letter is kept.
    const char letter = text.front().toUpper().toLatin1();
    return letter == 0 ? current : letter;
}
