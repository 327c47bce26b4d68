#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "controller/main_form.h"
#include "files/export/one_bit.h"
#include "files/export/picture_file.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/options.h"
#include "support/gui/open_with_shell.h"
#include "view/board_panel.h"

#include <algorithm>

namespace {

constexpr double HighResolution = 300.0;

} // namespace

QImage TChessForm::BoardPicture() const
{
    const double screenDpi = board->logicalDpiX();
    const double dpi = Options.HighResGraphic ? HighResolution : screenDpi;
    const double scale = dpi / screenDpi;
    QImage picture((QSizeF(board->size()) * scale).toSize(), QImage::Format_RGB32);
    const bool oneBit = Options.PrintBoardColor == clBlack;
    picture.fill(board->palette().window().color());
    {
        // Drawn at the screen's resolution and scaled, so the texts keep
        // their size relative to the squares.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        board->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    picture.setDotsPerMeterX(DotsPerMeter(dpi));
    picture.setDotsPerMeterY(DotsPerMeter(dpi));
    if (oneBit) {
        // The panel's grey around the squares would come out as a dot
        // pattern on paper.
        const QRgb panel = board->palette().window().color().rgb();
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            std::replace(line, line + picture.width(), panel, qRgb(255, 255, 255));
        }
        return OneBitImage(picture, TOneBitMode::Dither);
    }
    return picture;
}

// A picture of the board as it stands, shown afterwards in the desktop's
// viewer (also when the user kept the old picture).
void TChessForm::SaveBoardPicture(const QString& fileName)
{
    if (FileReplaceOrNew(fileName)) {
        QString reason;
        if (!WritePictureFile(BoardPicture(), fileName, &reason)) {
            ErrorMessage(msg::FileWriteFailed, fileName, reason);
            return;
        }
    }
    ShowDocument(fileName);
}

void TChessForm::ShowDocument(const QString& fileName)
{
    if (documentOpener) {
        documentOpener(fileName);
    } else {
        OpenWithShell(QFileInfo(fileName).absoluteFilePath());
    }
}
