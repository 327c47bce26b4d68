// Exporting a game of 60 moves with four diagrams as a web page (the page
// and its GIF pictures), and printing its score sheet to a PDF file, through
// the main window as the File menu does. Targets: under 300 ms for the page,
// under 1 s for the PDF.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QTemporaryDir>

#include "controller/main_form.h"
#include "settings/data_folder.h"
#include "settings/language_file.h"
#include "settings/options.h"
#include "support/busy_delay.h"
#include "tests/controller/long_game.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Plies = 120;

void MakeApplication()
{
    static int argc = 1;
    static char name[] = "export_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// The window with the game loaded, three moves bookmarked and the last one
// current: four diagrams.
struct TBenchGame {
    QTemporaryDir folder;
    std::unique_ptr<TChessForm> form;

    TBenchGame()
    {
        MakeApplication();
        DataDir = QStringLiteral(QUARVEL_DATA_DIR);
        OpenLanguageFile(DataDir + QStringLiteral("English.lng"));
        QFontDatabase::addApplicationFont(DataDir + QStringLiteral("fonts/Chess.ttf"));
        setDelayCount(1000);
        ResetOptions(Options);
        Options.OpenToEnd = true;
        Options.FastOpen = true;
        Options.MoveDelay = 0;
        const QString pgn = folder.filePath(QStringLiteral("game.pgn"));
        QFile file(pgn);
        file.open(QIODevice::WriteOnly);
        file.write("[Event \"Bench\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n");
        file.write(LongLegalGame(Plies).toUtf8() + " *\n");
        file.close();
        form = std::make_unique<TChessForm>();
        form->SetDocumentOpener([](const QString&) {});
        form->LoadGame(pgn);
        for (int ply : {20, 50, 80}) {
            const_cast<TGameRecord&>(form->Record()).EntryFor(ply).Bookmarked = 1;
        }
    }
};

void BM_ExportWebPage(benchmark::State& state)
{
    TBenchGame game;
    const QString page = game.folder.filePath(QStringLiteral("page.htm"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(page);
        state.ResumeTiming();
        game.form->SaveGame(page);
    }
    state.counters["pictures"] = static_cast<double>(
        QDir(game.folder.filePath(QStringLiteral("page_files"))).entryList(QDir::Files).size());
}
BENCHMARK(BM_ExportWebPage)->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state)
{
    TBenchGame game;
    const QString pdf = game.folder.filePath(QStringLiteral("sheet.pdf"));
    game.form->SetPrintChooser([&pdf](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    for (auto _ : state) {
        game.form->ExecuteCommand(TCommand::FilePrintMoves);
    }
    state.counters["bytes"] = static_cast<double>(QFile(pdf).size());
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace
