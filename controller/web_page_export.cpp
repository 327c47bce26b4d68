#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "controller/main_form.h"
#include "files/export/diagram.h"
#include "files/export/picture_file.h"
#include "files/file_kinds.h"
#include "files/game_info.h"
#include "files/html_page.h"
#include "files/text_store.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/options.h"
#include "view/board_panel.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr double HighResolution = 300.0;
const QString defaultGraphicType = QStringLiteral(".gif");

// The kind of the page's diagram pictures; a GraphicType that names no
// picture kind would leave the page pointing at pictures never written.
QString DiagramExtension()
{
    const QString& type = Options.GraphicType;
    return IsPictureFile(FileTypeOf(type)) ? type : defaultGraphicType;
}

bool MakeFolder(const QString& path, QString& reason)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    if (error || !QFileInfo(path).isDir()) {
        reason = QString::fromStdString(
            error ? error.message() : std::string("a file of that name is in the way"));
        return false;
    }
    return true;
}

} // namespace

// The pictures go into a folder beside the page named after it ("game.htm"
// has "game_files/"). They are written before the page, and the page is
// replaced only when all of them are there, so a failure leaves an older
// page as it was.
void TChessForm::SaveHTML(const QString& fileName)
{
    if (!FileReplaceOrNew(fileName)) {
        return;
    }
    commands.StoreComment(false);
    const QFileInfo page(fileName);
    const QString folderName = page.completeBaseName() + QStringLiteral("_files");
    const QString folder = page.absoluteDir().filePath(folderName);
    const QString extension = DiagramExtension();
    const TDiagramStyle style = DiagramStyleFromOptions();
    const double screenDpi = board->logicalDpiX();
    const double dpi = Options.HighResGraphic ? HighResolution : screenDpi;

    const auto writePicture = [&](int ply) -> std::optional<THtmlPicture> {
        QString reason;
        if (!MakeFolder(folder, reason)) {
            ErrorMessage(msg::PictureFolderFailed, QDir::toNativeSeparators(folder), reason);
            return std::nullopt;
        }
        const QString name = QString::number(std::max(ply, 0)) + extension;
        const QImage picture = DiagramPicture(ply < 0 ? record.Board : record.BoardAt(ply), style, dpi);
        const QString path = QDir(folder).filePath(name);
        if (!WritePictureFile(picture, path, &reason)) {
            ErrorMessage(msg::FileWriteFailed, QDir::toNativeSeparators(path), reason);
            return std::nullopt;
        }
        // A picture drawn at 300 dots per inch shows at its printed size.
        const double shown = dpi > screenDpi ? screenDpi / dpi : 1.0;
        return THtmlPicture {folderName + u'/' + name, static_cast<int>(picture.width() * shown),
            static_cast<int>(picture.height() * shown)};
    };
    const bool hadFolder = QFileInfo(folder).isDir();
    const bool written
        = WriteHtmlPage(TextStore, {record, GameInfo, Options.Notation, Options.PrintFixed}, writePicture);
    if (!written || !TextStore.StoreCommit()) {
        if (written) {
            ErrorMessage(msg::FileUnwritable, fileName);
        }
        TextStore.StoreEnd();
        // A folder made for this page goes again when it stayed empty.
        if (!hadFolder) {
            QDir().rmdir(folder);
        }
        return;
    }
    ShowDocument(fileName);
}
