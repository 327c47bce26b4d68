/*
 * Writes a QImage to a QIODevice as a single-frame indexed GIF, using giflib. The picture is first
 * converted to 32-bit RGB. It then gets a palette in one of two ways: exact colours when it has
 * 256 or fewer, or giflib's quantiser when it has more. The palette is padded to a power of two
 * and wrapped in a colour map object. The encoder writes through Output into the device: the
 * screen and image descriptors, then one call per row. The file is closed explicitly so that the
 * trailer's result is checked as well.
 */
#include "files/export/gif_writer.h"

#include <QHash>
#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

// One palette index per pixel, in row order, so pixels holds width times height entries; colours
// gives the RGB for each index.
struct TIndexedPicture {
    std::vector<GifColorType> colours;
    std::vector<GifByteType> pixels;
};

// Write callback for giflib; UserData is the device handed to EGifOpen. A short write returns 0
// instead of the count, which the encoder treats as a failed write.
int Output(GifFileType* gif, const GifByteType* data, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return device->write(reinterpret_cast<const char*>(data), length) == length ? length : 0;
}

// The alpha byte is dropped; a palette entry holds only red, green and blue.
GifColorType ColourOf(QRgb rgb)
{
    return {static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
        static_cast<GifByteType>(qBlue(rgb))};
}

// The picture's own colours, when it has no more than a GIF can hold.
bool ExactColours(const QImage& rgb, TIndexedPicture& out)
{
    // Each colour maps to its count of colours at the moment it was first met. Indices therefore
    // run 0, 1, 2 in order of first appearance and match the positions in out.colours.
    QHash<QRgb, GifByteType> index;
    out.pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Forcing full alpha means pixels that differ only in alpha share one palette entry.
            const QRgb colour = line[x] | 0xFF000000u;
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                // A 257th distinct colour cannot fit in a byte index. The function returns with
                // out partly filled, and the caller clears it before quantising.
                if (index.size() == 256) {
                    return false;
                }
                found = index.insert(colour, static_cast<GifByteType>(index.size()));
                out.colours.push_back(ColourOf(colour));
            }
            out.pixels.push_back(found.value());
        }
    }
    return true;
}

// Splits the pixels into three colour planes for GifQuantizeBuffer, which chooses up to 256
// colours and writes each pixel's index into out.pixels.
bool QuantisedColours(const QImage& rgb, TIndexedPicture& out)
{
    const auto size = static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height());
    std::vector<GifByteType> red(size);
    std::vector<GifByteType> green(size);
    std::vector<GifByteType> blue(size);
    std::size_t i = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++i) {
            red[i] = static_cast<GifByteType>(qRed(line[x]));
            green[i] = static_cast<GifByteType>(qGreen(line[x]));
            blue[i] = static_cast<GifByteType>(qBlue(line[x]));
        }
    }
    // count goes in as the most colours wanted and comes back as the number the quantiser used;
    // the palette is then cut to that number.
    int count = 256;
    out.colours.assign(256, GifColorType {});
    out.pixels.assign(size, 0);
    if (GifQuantizeBuffer(static_cast<unsigned>(rgb.width()), static_cast<unsigned>(rgb.height()), &count,
            red.data(), green.data(), blue.data(), out.pixels.data(), out.colours.data())
        != GIF_OK) {
        return false;
    }
    out.colours.resize(static_cast<std::size_t>(count));
    return true;
}

// Closes the encoder on early returns; the normal path releases the pointer and closes it by hand
// so the result can be read.
struct TGifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// Stores the reason only when a string was supplied, and always returns false so callers can
// return its result directly.
bool Fail(QString* error, const QString& reason)
{
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

} // namespace

bool WriteGif(const QImage& picture, QIODevice& device, QString* error)
{
    // GIF screen and image sizes are 16-bit fields, so 65535 is the largest allowed side.
    if (picture.isNull() || picture.width() > 0xFFFF || picture.height() > 0xFFFF) {
        return Fail(error, QStringLiteral("the picture is empty or too large for a GIF"));
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    TIndexedPicture indexed;
    if (!ExactColours(rgb, indexed)) {
        // Clears the palette and pixels left behind by the abandoned exact pass.
        indexed = {};
        if (!QuantisedColours(rgb, indexed)) {
            return Fail(error, QStringLiteral("the colours could not be reduced"));
        }
    }
    // A colour map's size is a power of two, two at least.
    const int bits = std::max(1, GifBitSize(static_cast<int>(indexed.colours.size())));
    // Example: 5 colours give GifBitSize 3, so the palette is padded with black entries to 8.
    indexed.colours.resize(std::size_t {1} << bits, GifColorType {});
    // The map object is freed with GifFreeMapObject when the function returns, on every path.
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(1 << bits, indexed.colours.data()), GifFreeMapObject);

    int status = 0;
    std::unique_ptr<GifFileType, TGifCloser> gif(EGifOpen(&device, Output, &status));
    if (!gif || !map) {
        return Fail(error, QString::fromLatin1(GifErrorString(status)));
    }
    // The global map goes with the screen descriptor. The image covers the whole screen, is not
    // interlaced and has no local map.
    bool written = EGifPutScreenDesc(gif.get(), rgb.width(), rgb.height(), bits, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(gif.get(), 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    // Stops at the first row that fails; row y starts at y times width in the row-major pixel
    // array.
    for (int y = 0; written && y < rgb.height(); ++y) {
        written = EGifPutLine(gif.get(), indexed.pixels.data() + static_cast<std::size_t>(y) * rgb.width(),
                      rgb.width())
            == GIF_OK;
    }
    // The encoder's own error is read before closing, since the structure is handed to the close
    // call next.
    const int gifError = gif->Error;
    // Closing writes the trailer, which may fail too.
    written = EGifCloseFile(gif.release(), &status) == GIF_OK && written;
    // The device's message comes first, because a refused write reaches giflib only as a generic
    // write error. Otherwise the encoder's error is used, or the close status when the encoder
    // recorded none.
    if (!written) {
        return Fail(error,
            device.errorString().isEmpty()
                ? QString::fromLatin1(GifErrorString(gifError != 0 ? gifError : status))
                : device.errorString());
    }
    return true;
}
