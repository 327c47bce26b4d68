/*
 * Checks the window's exports against outside readers: HTML pages and their diagram pictures,
 * board pictures in several formats, and score sheets and board windows printed to PDF, plus the
 * messages and untouched files left by failed exports. The Export fixture loads the chess font and
 * shows a window. It records the documents the window would open instead of opening them, and
 * LoadGame writes a PGN to a temporary folder before loading it. PrintMovesTo installs a print
 * chooser that sets the printer up for PDF, as the dialog would. Results are read with python3's
 * HTML parser and poppler's pdfinfo, pdftotext and pdftoppm through RunTool.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "controller_fixture.h"
#include "long_game.h"
#include "settings/options.h"
#include "tests/support/file_size_limit.h"
#include "view/board_panel.h"

#include <cmath>

namespace {

// Output goes under this folder, not the temporary one, so the pages, pictures and PDFs stay for
// inspection after the run.
const QString artifacts = QStringLiteral(QUARVEL_ARTIFACT_DIR);

// The escaped quotes are PGN's own escapes, so the Event tag reads Club <b>night</b> & "friends",
// as the page test expects. Each of the comment's markup, the ampersand and the table-closing tags
// must come through as text.
const char* hostileGame = R"([Event "Club <b>night</b> & \"friends\""]
[Site "?"]
[White "<script>alert('white')</script>"]
[Black "Bob & Co"]
[Round "3"]

1. e4 {<script>alert(1)</script> & </td></table> more} e5 2. Nf3 Nc6 3. Bb5 a6 *
)";

// Exactly the text of the move comment in hostileGame. The page's text must hold it unchanged.
const QString hostileComment = QStringLiteral("<script>alert(1)</script> & </td></table> more");

// Runs a program of poppler or Python and gives its standard output.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that runs over 60 seconds or exits nonzero adds a non-fatal failure with its standard
    // error, and the caller gets an empty string. ParsePage then yields an empty object and
    // PdfPages yields -1.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page as Python's HTML parser reads it (check_page.py).
QJsonObject ParsePage(const QString& page)
{
    const QString script = QStringLiteral(QUARVEL_SOURCE_DIR "/tests/controller/check_page.py");
    // The page path goes to the script as its argument. Output that is not JSON gives a null
    // document, whose object() is empty.
    return QJsonDocument::fromJson(RunTool(QStringLiteral("python3"), {script, page}).toUtf8()).object();
}

int PdfPages(const QString& pdf)
{
    // Takes the number on pdfinfo's "Pages:" line. -1 when no such line is found.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& pdf)
{
    // With -layout the words keep their places on the page. With "-" the text goes to standard
    // output, where form feeds separate the pages, which the tests split on.
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The share of dark pixels in a rectangle of the picture.
double Ink(const QImage& picture, const QRect& area)
{
    // A pixel is dark when its grey is below 128. The loops include bottom() and right(), matching
    // QRect's inclusive corners, so a 10 by 10 area with 5 dark pixels gives 0.05.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return double(dark) / double(area.width() * area.height());
}

// Average grey from 0 (black) to 255 (white) over the same inclusive area as Ink.
double MeanGrey(const QImage& picture, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(picture.pixel(x, y));
        }
    }
    return sum / double(area.width() * area.height());
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    // Each of red, green and blue must be within the tolerance on its own. Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The inside of a square of a diagram picture, White at the bottom.
QRect DiagramSquare(const QImage& picture, int file, int rank)
{
    // The formula takes the width as nine squares (eight plus a half-square margin on each side)
    // and three pixels. A 291-pixel picture gives square 32 and margin 16, so a1 starts at x = 16
    // + 2 + 1 = 19 with sides of 30.
    const int square = (picture.width() - 3) / 9;
    const int margin = square / 2;
    // One pixel is trimmed from every edge of the square, so grid lines between squares do not
    // count as ink.
    return {
        margin + 2 + square * (file - 1) + 1, margin + 2 + square * (8 - rank) + 1, square - 2, square - 2};
}

class Export : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Static, so the font is added once for the whole test program and kept across tests.
        // addApplicationFont returns -1 on failure, which the next line catches.
        static const int font
            = QFontDatabase::addApplicationFont(QStringLiteral(QUARVEL_BIN_DIR "/fonts/Chess.ttf"));
        ASSERT_GE(font, 0);
        ASSERT_TRUE(folder.isValid());
        Options.OpenToEnd = true;
        Options.FastOpen = true;
        Options.Texture = QStringLiteral("(none)");
        Options.Notation = 0;
        form = MakeForm();
        form->show();
        // Paths the window would open after an export are collected here instead, for tests to
        // check.
        form->SetDocumentOpener([this](const QString& file) { opened.append(file); });
    }
    void TearDown() override
    {
        form.reset();
        ControllerTest::TearDown();
    }

    void LoadGame(const QString& pgn)
    {
        const QString path = folder.filePath(QStringLiteral("game.pgn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed before loading, so the window reads the whole game from disk.
        file.write(pgn.toUtf8());
        file.close();
        form->LoadGame(path);
        // One round of events lets work queued by the load run before the test looks at the
        // record.
        QCoreApplication::processEvents();
    }

    // Until the window has a bookmark command of its own.
    void Bookmark(int ply) { const_cast<TGameRecord&>(form->Record()).EntryFor(ply).Bookmarked = 1; }

    // A fresh place under the artifacts for a file and its pictures.
    static QString ArtifactPath(const QString& name)
    {
        // Deletes an earlier file of that name and its "_files" folder ("web/a.htm" gives
        // "web/a_files"), so pictures from a previous run cannot pass a check.
        const QString path = artifacts + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        QDir(QFileInfo(path).absolutePath() + u'/' + QFileInfo(path).completeBaseName()
            + QStringLiteral("_files"))
            .removeRecursively();
        return path;
    }

    // Prints the moves to a PDF file, as the print dialog would set it up.
    void PrintMovesTo(const QString& pdf, int copies = 1, const QPageSize& page = QPageSize(QPageSize::A4),
        QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        QFile::remove(pdf);
        // The chooser stands in for the dialog. Returning true is its OK, and a printout of moves
        // must offer a selection range.
        form->SetPrintChooser([&](QPrinter& printer, bool offerSelection) {
            EXPECT_TRUE(offerSelection);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(page);
            printer.setPageOrientation(orientation);
            printer.setCopyCount(copies);
            return true;
        });
        form->ExecuteCommand(TCommand::FilePrintMoves);
    }

    QTemporaryDir folder;
    std::unique_ptr<TChessForm> form;
    QStringList opened;
};

// A game whose tags and comment hold markup and script: the page, read by
// a real HTML parser, holds them as text, nests properly, and its pictures
// show the positions after the bookmarked and the current move.
TEST_F(Export, AWebPageHoldsHostileTextsAsTextAndShowsItsDiagrams)
{
    LoadGame(QString::fromUtf8(hostileGame));
    ASSERT_EQ(form->Record().CurrentPly, 5);
    Bookmark(2);
    // The file name holds an ampersand, an apostrophe and angle brackets, so the picture links in
    // the page must carry them too, as the src check below shows.
    const QString page = ArtifactPath(QStringLiteral("web/Ann & Bob's <game>.htm"));
    form->SaveGame(page);
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    // Exactly one document opened after the save: the page itself.
    EXPECT_EQ(opened, QStringList {page});

    const QJsonObject parsed = ParsePage(page);
    EXPECT_EQ(parsed[u"doctype"].toString(), u"DOCTYPE html");
    EXPECT_EQ(parsed[u"charset"].toString(), u"utf-8");
    EXPECT_TRUE(parsed[u"faults"].toArray().isEmpty())
        << QJsonDocument(parsed[u"faults"].toArray()).toJson().toStdString();
    // Every element the parser met must be one of these, so no script or other markup from the
    // game reached the page as markup.
    const QStringList elements = parsed[u"elements"].toVariant().toStringList();
    for (const QString& element : elements) {
        EXPECT_TRUE(
            QStringList({"html", "head", "meta", "title", "style", "body", "table", "tr", "td", "img"})
                .contains(element))
            << element.toStdString();
    }
    const QString text = parsed[u"text"].toVariant().toStringList().join(u'\n');
    EXPECT_TRUE(text.contains(hostileComment)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Club <b>night</b> & \"friends\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<script>alert('white')</script>")));

    const QJsonArray images = parsed[u"images"].toArray();
    // One picture for the bookmark at ply 2 and one for the current ply 5, named after their
    // plies.
    ASSERT_EQ(images.size(), 2);
    const QDir pageFolder = QFileInfo(page).absoluteDir();
    const int rankOfA6 = 6;
    for (int i = 0; i < images.size(); ++i) {
        const QJsonObject image = images[i].toObject();
        // The src is compared after percent-decoding, since the file name's special characters may
        // be encoded in the link.
        const QString source = QUrl::fromPercentEncoding(image[u"src"].toString().toUtf8());
        EXPECT_EQ(source, i == 0 ? u"Ann & Bob's <game>_files/2.gif" : u"Ann & Bob's <game>_files/5.gif");
        const QImage picture(pageFolder.filePath(source));
        ASSERT_FALSE(picture.isNull()) << source.toStdString();
        EXPECT_EQ(picture.width(), image[u"width"].toString().toInt());
        EXPECT_EQ(picture.height(), image[u"height"].toString().toInt());
        EXPECT_EQ(picture.width(), picture.height());
        // A colour count of at most two means a one-bit, black and white picture.
        EXPECT_LE(picture.colorCount(), 2); // black and white
        EXPECT_FALSE(image[u"alt"].toString().isEmpty());
        // e4 (light) holds White's pawn; d4 and e3 are empty dark squares,
        // hatched; d5 is an empty light square, blank; a6 holds Black's
        // pawn only after the last move.
        EXPECT_GT(Ink(picture, DiagramSquare(picture, 5, 4)), 0.05);
        EXPECT_GT(Ink(picture, DiagramSquare(picture, 4, 4)), 0.1);
        EXPECT_GT(Ink(picture, DiagramSquare(picture, 5, 3)), 0.1);
        EXPECT_EQ(Ink(picture, DiagramSquare(picture, 4, 5)), 0.0);
        const double a6 = Ink(picture, DiagramSquare(picture, 1, rankOfA6));
        if (i == 0) {
            EXPECT_EQ(a6, 0.0);
        } else {
            EXPECT_GT(a6, 0.05);
        }
    }
}

TEST_F(Export, DiagramsInColourAndAt300DotsPerInch)
{
    LoadGame(QString::fromUtf8(hostileGame));
    Options.PrintBoardColor = RgbColour(160, 0, 0);
    Options.HighResGraphic = true;
    Options.GraphicType = QStringLiteral(".png");
    const QString page = ArtifactPath(QStringLiteral("web/colour-300dpi.htm"));
    form->SaveGame(page);
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    const QImage picture(artifacts + QStringLiteral("/web/colour-300dpi_files/5.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
    // 300 dots per inch is 300 / 0.0254, about 11811 dots per metre.
    EXPECT_NEAR(picture.dotsPerMeterX(), 11811, 2);
    // Shown at its printed size on the screen.
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page gives the picture's printed size in screen pixels. A 600-pixel picture on a 96 dpi
    // screen gives 600 * 96 / 300 = 192, with integer division.
    const int shownWidth = picture.width() * form->Board()->logicalDpiX() / 300;
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("width=\"%1\"").arg(shownWidth)));
    bool red = false;
    // Only the middle row is scanned, stopping at the first pixel within 40 per channel of the
    // board colour.
    for (int x = 0; x < picture.width() && !red; ++x) {
        red = Near(picture.pixel(x, picture.height() / 2), qRgb(160, 0, 0), 40);
    }
    EXPECT_TRUE(red);
}

// Board pictures are the board as the window draws it: in every format, in
// colour or one bit, at the screen's resolution or at 300 dots per inch.
TEST_F(Export, BoardPicturesShowTheBoardAsTheWindowDoes)
{
    LoadGame(QString::fromUtf8(hostileGame));
    // The window's board is grabbed once, at the loaded position, as the reference for every
    // format below.
    const QImage screen = form->Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Square (4,5) is d5, a light square, and (4,4) is d4, a dark one.
    const QRect light = form->Board()->SquareRect({4, 5});
    const QRect dark = form->Board()->SquareRect({4, 4});
    // The squares, pixel for pixel (the keyboard's focus frame around them
    // may be drawn in another shade).
    const QRect squares = form->Board()->SquareRect({1, 8}).united(form->Board()->SquareRect({8, 1}));
    // Pixels of a 300 dpi picture per screen pixel. At 96 logical dpi this is 3.125.
    const double scale300 = 300.0 / form->Board()->logicalDpiX();
    for (const char* extension : {"png", "bmp", "gif", "jpg"}) {
        for (const bool colour : {true, false}) {
            for (const bool highRes : {false, true}) {
                const QString name
                    = QStringLiteral("pictures/board-%1-%2.%3")
                          .arg(colour ? "colour" : "mono", highRes ? "300dpi" : "screen", extension);
                SCOPED_TRACE(name.toStdString());
                Options.PrintBoardColor = colour ? clNavy : clBlack;
                Options.HighResGraphic = highRes;
                const QString path = ArtifactPath(name);
                QFile::remove(path);
                form->SaveGame(path);
                ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
                const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
                ASSERT_FALSE(picture.isNull());
                const double scale = highRes ? scale300 : 1.0;
                EXPECT_NEAR(picture.width(), screen.width() * scale, 1);
                EXPECT_NEAR(picture.height(), screen.height() * scale, 1);
                // Maps a rectangle in screen pixels onto the same area of the picture at its
                // scale.
                const auto at = [scale](const QRect& r) {
                    return QRect(
                        (QRectF(r).topLeft() * scale).toPoint(), (QSizeF(r.size()) * scale).toSize());
                };
                if (colour) {
                    // PNG and BMP keep colours exactly, so two steps of rounding are allowed.
                    // GIF's palette and JPEG's compression shift colours, so they get 24.
                    const int tolerance
                        = QByteArray(extension) == "png" || QByteArray(extension) == "bmp" ? 2 : 24;
                    for (const QRect& square : {light, dark}) {
                        // Sampled three pixels inside the square's corner, clear of its edge.
                        const QPoint corner = square.topLeft() + QPoint(3, 3);
                        EXPECT_TRUE(Near(picture.pixel((QPointF(corner) * scale).toPoint()),
                            screen.pixel(corner), tolerance));
                    }
                    // Pixel-for-pixel equality is only asked where the picture is at screen size
                    // and in a format that keeps every colour.
                    if (!highRes && tolerance == 2) {
                        EXPECT_EQ(picture.copy(squares), screen.copy(squares));
                    }
                } else if (QByteArray(extension) != "jpg") {
                    EXPECT_TRUE(picture.allGray());
                    EXPECT_LE(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
                    // The dark square's mean grey must be more than 20 levels below the light
                    // one's, so the two still differ in one bit.
                    EXPECT_LT(MeanGrey(picture, at(dark)) + 20, MeanGrey(picture, at(light)));
                }
            }
        }
    }
    // Turned round, the picture turns with the window.
    Options.PrintBoardColor = clNavy;
    Options.HighResGraphic = false;
    // Rotating the board changes the saved picture too: it matches a fresh grab of the window and
    // no longer matches the first one.
    form->ExecuteCommand(TCommand::PlayRotateBoard);
    ASSERT_TRUE(Options.BoardRotated);
    const QString rotated = ArtifactPath(QStringLiteral("pictures/board-rotated.png"));
    form->SaveGame(rotated);
    const QImage turned = QImage(rotated).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(turned.copy(squares),
        form->Board()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(squares));
    EXPECT_NE(turned.copy(squares), screen.copy(squares));
}

TEST_F(Export, TheScoreSheetPrintsToPdfWithItsCopiesAndRange)
{
    LoadGame(QString::fromUtf8(hostileGame));
    Bookmark(2);
    const QString pdf = ArtifactPath(QStringLiteral("print/score-sheet.pdf"));
    PrintMovesTo(pdf);
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    for (const QString& expected : {QCoreApplication::applicationName() + QStringLiteral(" game.pgn"),
             QStringLiteral("Event: Club <b>night</b>"), QStringLiteral("Black: Bob & Co"),
             QStringLiteral("Round: 3"), QStringLiteral("1. e4"), QStringLiteral("a6"),
             QStringLiteral("{<script>alert(1)</script>")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // The Site tag holds "?" and must not be printed.
    EXPECT_FALSE(text.contains(QStringLiteral("Site")));

    // The selection: up to the current move (set here as a jump back in
    // the game would), whose diagram ends the sheet.
    TGameRecord& record = const_cast<TGameRecord&>(form->Record());
    // Ply 2 is 2. Nf3, so the selection ends there and Nc6 (ply 3) is left out.
    record.CurrentPly = 2;
    const QString selection = ArtifactPath(QStringLiteral("print/selection.pdf"));
    form->SetPrintChooser([&selection](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(selection);
        printer.setPrintRange(QPrinter::Selection);
        return true;
    });
    form->ExecuteCommand(TCommand::FilePrintMoves);
    const QString selected = PdfText(selection);
    EXPECT_TRUE(selected.contains(QStringLiteral("2. Nf3"))) << selected.toStdString();
    EXPECT_FALSE(selected.contains(QStringLiteral("Nc6")));
    // One diagram: its file letters above and below the board. How far
    // apart a PDF reader sees them depends on the fonts installed.
    QString letters = selected.simplified();
    // Spaces are removed because the gaps a PDF reader puts between the file letters vary. What is
    // left counts the letter rows of the single diagram.
    letters.remove(u' ');
    EXPECT_EQ(letters.count(QStringLiteral("ABCDEFGH")), 2);
    // Back to the game's last ply, so the following printouts cover the whole game.
    record.CurrentPly = 5;

    PrintMovesTo(ArtifactPath(QStringLiteral("print/two-copies.pdf")), 2);
    // The game fits one page, so two copies make two pages.
    EXPECT_EQ(PdfPages(artifacts + QStringLiteral("/print/two-copies.pdf")), 2);
    // Each copy numbers its pages from 1.
    const QStringList pages = PdfText(artifacts + QStringLiteral("/print/two-copies.pdf")).split(u'\f');
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Each page has "game.pgn" followed by page number 1 at the end of its line.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("game\\.pgn\\s+1\\s*\\n")).match(pages[i]).hasMatch())
            << pages[i].toStdString();
    }
}

TEST_F(Export, TheBoardWindowPrintsAsSeen)
{
    LoadGame(QString::fromUtf8(hostileGame));
    const QString pdf = ArtifactPath(QStringLiteral("print/board-window.pdf"));
    QFile::remove(pdf);
    form->SetPrintChooser([&](QPrinter& printer, bool offerSelection) {
        // A board printout offers no selection range, unlike the score sheet.
        EXPECT_FALSE(offerSelection);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    form->ExecuteCommand(TCommand::FilePrintBoard);
    EXPECT_EQ(PdfPages(pdf), 1);
    // The page shows the window: a good part of it is ink.
    const QString rendered = folder.filePath(QStringLiteral("board-window"));
    // Renders the page to a single PNG at 30 dpi, small enough to scan quickly. pdftoppm adds
    // ".png" to the name given.
    RunTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            pdf, rendered});
    const QImage page(rendered + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // More than 5% of the page dark means the window was drawn, not a blank page.
    EXPECT_GT(Ink(page, page.rect()), 0.05);

    // Cancelling the dialog prints nothing.
    const QString cancelled = ArtifactPath(QStringLiteral("print/cancelled.pdf"));
    // A chooser returning false is a cancelled dialog. Neither the board nor the moves command may
    // then write to the file name it set.
    form->SetPrintChooser([&cancelled](QPrinter& printer, bool) {
        printer.setOutputFileName(cancelled);
        return false;
    });
    form->ExecuteCommand(TCommand::FilePrintBoard);
    form->ExecuteCommand(TCommand::FilePrintMoves);
    EXPECT_FALSE(QFileInfo::exists(cancelled));
}

// A game of 300 moves: the page lists every move, and the score sheet fills
// several pages on paper of every size without a column passing the edge.
TEST_F(Export, ALongGameFitsEveryPaperSize)
{
    // 600 plies, 300 moves each side, which the text checks as "300.".
    const QString moves = LongLegalGame(600);
    ASSERT_FALSE(moves.isEmpty());
    LoadGame(QStringLiteral("[Event \"Long\"]\n\n") + moves + QStringLiteral(" *\n"));
    ASSERT_EQ(form->Record().EndPly, 600);
    // Bookmarks at plies 50, 150, ..., 550 make six diagrams. The current move's diagram makes the
    // seventh.
    for (int ply = 50; ply < 600; ply += 100) {
        Bookmark(ply);
    }
    Options.PrintFixed = true;
    const QString page = ArtifactPath(QStringLiteral("web/long-game.htm"));
    form->SaveGame(page);
    ASSERT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    const QJsonObject parsed = ParsePage(page);
    EXPECT_TRUE(parsed[u"faults"].toArray().isEmpty());
    EXPECT_EQ(parsed[u"images"].toArray().size(), 7);
    EXPECT_TRUE(parsed[u"text"].toVariant().toStringList().contains(QStringLiteral("300.")));

    struct Paper {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
    };
    const Paper papers[] = {
        {"a4", QPageSize(QPageSize::A4), QPageLayout::Portrait},
        {"letter-landscape", QPageSize(QPageSize::Letter), QPageLayout::Landscape},
        {"a3-landscape", QPageSize(QPageSize::A3), QPageLayout::Landscape},
        {"a6", QPageSize(QPageSize::A6), QPageLayout::Portrait},
        {"envelope-dl", QPageSize(QPageSize::EnvelopeDL), QPageLayout::Landscape},
        {"narrow-strip", QPageSize(QSizeF(40, 250), QPageSize::Millimeter, QStringLiteral("Strip")),
            QPageLayout::Portrait},
    };
    for (const bool fixed : {true, false}) {
        Options.PrintFixed = fixed;
        for (const Paper& paper : papers) {
            const QString name
                = QStringLiteral("print/long-%1-%2.pdf").arg(paper.name, fixed ? "columns" : "running");
            SCOPED_TRACE(name.toStdString());
            const QString pdf = ArtifactPath(name);
            PrintMovesTo(pdf, 1, paper.size, paper.orientation);
            // A3 in landscape may hold the whole game on one page. Every other paper needs at
            // least two.
            EXPECT_GE(PdfPages(pdf), QByteArray(paper.name) == "a3-landscape" ? 1 : 2);
            // Every word lies inside the page.
            const QString boxes
                = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
            const QRegularExpressionMatch size
                = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\"")).match(boxes);
            ASSERT_TRUE(size.hasMatch());
            const double width = size.captured(1).toDouble();
            double right = 0;
            auto words
                = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\""))
                      .globalMatch(boxes);
            int count = 0;
            while (words.hasNext()) {
                const QRegularExpressionMatch word = words.next();
                // Keeps the right edge of the word furthest right. The count of over 600 words
                // shows the moves themselves were read.
                right = std::max(right, word.captured(2).toDouble());
                ++count;
            }
            EXPECT_GT(count, 600);
            EXPECT_LE(right, width);
            EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("300.")));
        }
    }

    // Pages 2 to 3 of the three of the A4 sheet, as the print dialog's
    // range sets them.
    Options.PrintFixed = true;
    const QString range = ArtifactPath(QStringLiteral("print/long-pages-2-3.pdf"));
    form->SetPrintChooser([&range](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(range);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPrintRange(QPrinter::PageRange);
        // Pages 2 and 3 only, so the PDF has two pages, still numbered 2 and 3 as on the whole
        // sheet.
        printer.setFromTo(2, 3);
        return true;
    });
    form->ExecuteCommand(TCommand::FilePrintMoves);
    EXPECT_EQ(PdfPages(range), 2);
    const QStringList pages = PdfText(range).split(u'\f');
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("game\\.pgn\\s+2\\s*\\n")).match(pages.value(0)).hasMatch());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("game\\.pgn\\s+3\\s*\\n")).match(pages.value(1)).hasMatch());
}

TEST_F(Export, AFailedExportSaysWhyAndKeepsTheOlderPage)
{
    LoadGame(QString::fromUtf8(hostileGame));
    // The pictures' folder cannot be made: a file stands in its way.
    const QString page = folder.filePath(QStringLiteral("old.htm"));
    QFile old(page);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD PAGE");
    old.close();
    // A plain file named old_files takes the place where the page's pictures folder would be made.
    QFile blocker(folder.filePath(QStringLiteral("old_files")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The first box asks whether to replace the existing page; this answer says yes.
    answer = TMsgButton::Ok; // replace the old page
    form->SaveGame(page);
    // Two boxes: the replace question, then the failure, which names the folder.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("old_files"))) << shown[1].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "OLD PAGE");
    EXPECT_TRUE(opened.isEmpty());

    // A disk that fills up while the pictures are written.
    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    shown.clear();
    {
        // The braces end fullDisk before the old page is read back, so the read is not done under
        // it.
        const TFileSizeLimit fullDisk(200);
        form->SaveGame(page);
    }
    // Again the replace question first and then the failure.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("could not be written"))) << shown[1].toStdString();
    old.close();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "OLD PAGE");

    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"a folder that is a file", folder.filePath(QStringLiteral("old.htm/page.htm"))},
        {"a name longer than the file system takes",
            folder.filePath(QString(300, u'x') + QStringLiteral(".htm"))},
        {"a picture in a folder that is a file", folder.filePath(QStringLiteral("old.htm/board.png"))},
        {"a picture name too long", folder.filePath(QString(300, u'y') + QStringLiteral(".gif"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        form->SaveGame(c.path);
        // None of these paths exists, so there is no replace question: the single box is the
        // failure.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("could not"))) << shown[0].toStdString();
    }

    shown.clear();
    // The PDF's folder is the old page file, so printing fails with one box naming the file.
    PrintMovesTo(folder.filePath(QStringLiteral("old.htm/sheet.pdf")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("sheet.pdf")));
}

} // namespace
