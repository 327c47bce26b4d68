/*
 * Writes a QImage to a file whose kind comes from its name, going through QSaveFile so that any
 * old file stays until the new one is complete. GIF goes through WriteGif and the other kinds
 * through QImageWriter. A failure cancels the save; success is committed by CommitSaveFile.
 */
#include "files/export/picture_file.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include "files/export/gif_writer.h"
#include "files/file_kinds.h"
#include "support/save_file.h"

#include <cmath>

namespace {

// Qt writer format names for the kinds QImageWriter handles; nullptr for anything else, GIF
// included, which takes its own path.
const char* WriterFormat(TFileType type)
{
    switch (type) {
    case TFileType::Bmp:
        return "bmp";
    case TFileType::Jpeg:
        return "jpeg";
    case TFileType::Png:
        return "png";
    default:
        return nullptr;
    }
}

bool Fail(QString* error, const QString& reason)
{
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

} // namespace

int DotsPerMeter(double dotsPerInch)
{
    // 0.0254 metres to the inch; for example, 300 dpi gives 11811.
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

bool WritePictureFile(const QImage& picture, const QString& fileName, QString* error)
{
    const TFileType type = FileTypeOf(fileName);
    if (!IsPictureFile(type)) {
        return Fail(error, QStringLiteral("not a picture file name"));
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return Fail(error, file.errorString());
    }
    QString reason;
    bool written = false;
    if (type == TFileType::Gif) {
        written = WriteGif(picture, file, &reason);
    } else {
        QImageWriter writer(&file, WriterFormat(type));
        if (type == TFileType::Jpeg) {
            writer.setQuality(90);
        }
        written = writer.write(picture);
        // A device error is the more specific reason, so it is preferred over the writer's
        // message.
        reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    }
    if (!written) {
        // Cancelling discards the partial output and leaves the existing file untouched.
        file.cancelWriting();
        return Fail(error, reason);
    }
    return CommitSaveFile(file, error);
}
