// A program that saves through the program's own saving code over and over,
// so that a test can kill it in the middle of a save:
//
//   save_helper KIND FILE FIRST COUNT [SNAPSHOTS]
//
// KIND is "game" (the native game file written anew), "library" (a PGN game
// added to the end of a library, read afresh each time) or "settings" (the
// settings file written with one option changed). Save n writes what only n
// decides, so the same saves from the same file give the same bytes. After
// each save its number is written on standard output; with SNAPSHOTS, a copy
// of the file after save n is kept there as "n".
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "files/game_info.h"
#include "files/native_file.h"
#include "files/pgn_writer.h"
#include "files/quiet_record_host.h"
#include "files/text_store.h"
#include "settings/data_folder.h"
#include "settings/message_box.h"
#include "settings/options.h"
#include "settings/settings_file.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* GameMoves = "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Nb8 d4 Nbd7 "
                                  "c4 c6 cxb5 axb5 Nc3 Bb7 Bg5 b4 Nb1 h6 Bh4 c5 dxe5 Nxe4 Bxe7 Qxe7";

// A game whose comments carry the save's number, long enough that its
// writing takes many blocks.
void RecordGame(TQuietRecordHost& host, int save)
{
    host.commands.RestartGame(0);
    host.record.StartFromPosition(nullptr, nullptr);
    host.commands.EnterMoveString(QString::fromLatin1(GameMoves));
    for (THistory& entry : host.record.MoveHistory) {
        entry.Comment = QStringLiteral("Save %1: ").arg(save) + QString(100 + save % 50, u'x');
    }
    host.record.PreGameComment = QStringLiteral("Saved as number %1.").arg(save);
}

bool SaveGame(const QString& path, int save)
{
    TQuietRecordHost host;
    RecordGame(host, save);
    TNativeSave game;
    game.record = &host.record;
    game.info.Event = QStringLiteral("Save %1").arg(save);
    TextStore.StoreBegin(path);
    WriteNativeGame(TextStore, game);
    return TextStore.StoreCommit();
}

// As the window adds a game to a library: the file read afresh, a blank
// line, the game, and the whole text written back.
bool AddToLibrary(const QString& path, int save)
{
    TQuietRecordHost host;
    RecordGame(host, save);
    TInfoRec info;
    info.Event = QStringLiteral("Save %1").arg(save);
    TextStore.StoreEnd();
    if (!QFileInfo::exists(path)) {
        TextStore.StoreBegin(path);
    } else if (!TextStore.StoreOpen(path)) {
        return false;
    }
    if (!TextStore.Lines().isEmpty() && !TextStore.Lines().last().trimmed().isEmpty()) {
        TextStore.StoreWriteLine({});
    }
    WritePgnGame(TextStore, host.record, info, QString(), QString());
    return TextStore.StoreCommit();
}

bool SaveSettings(int save)
{
    Options.SearchDepth = save % 20;
    Options.PrintFont = QStringLiteral("Font of save %1 ").arg(save) + QString(save % 40, u'w');
    return WriteSettings().ok;
}

void Report(int save)
{
    const std::string line = std::to_string(save) + '\n';
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        _exit(3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fputs("usage: save_helper game|library|settings FILE FIRST COUNT [SNAPSHOTS]\n", stderr);
        return 2;
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int first = std::atoi(argv[3]);
    const int count = std::atoi(argv[4]);
    const QString snapshots = argc > 5 ? QString::fromLocal8Bit(argv[5]) + u'/' : QString();
    setMessageBoxPresenter([](const TMessageBoxRequest& request) { return EscapeButton(request.buttons); });
    if (kind == QStringLiteral("settings")) {
        DataDir = QFileInfo(path).absolutePath() + u'/';
        SettingsDir = DataDir;
        ReadSettings(path);
    }
    for (int save = first; save < first + count; ++save) {
        const bool saved = kind == QStringLiteral("game") ? SaveGame(path, save)
            : kind == QStringLiteral("library")           ? AddToLibrary(path, save)
                                                          : SaveSettings(save);
        if (!saved) {
            return 1;
        }
        if (!snapshots.isEmpty() && !QFile::copy(path, snapshots + QString::number(save))) {
            return 1;
        }
        Report(save);
    }
    return 0;
}
