#include "files/export/one_bit.h"

#include <array>
#include <cmath>

namespace {

// Pure black stays black and white white, but dark areas (dark squares)
// become a sparser pattern, so black drawing on them stays readable.
void LiftDarkTones(QImage& grey)
{
    std::array<uchar, 256> curve {};
    for (int level = 0; level < 256; ++level) {
        curve[std::size_t(level)] = static_cast<uchar>(std::lround(255.0 * std::sqrt(level / 255.0)));
    }
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            line[x] = curve[line[x]];
        }
    }
}

} // namespace

QImage OneBitImage(const QImage& picture, TOneBitMode mode)
{
    const Qt::ImageConversionFlags flags
        = Qt::MonoOnly | (mode == TOneBitMode::Threshold ? Qt::ThresholdDither : Qt::OrderedDither);
    // Converting through grey weighs the colours as the eye does.
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (mode == TOneBitMode::Dither) {
        LiftDarkTones(grey);
    }
    QImage mono = grey.convertToFormat(QImage::Format_Mono, flags);
    // The writers keep the colour table; make it exactly black and white.
    const QList<QRgb> table = mono.colorTable();
    QList<QRgb> exact;
    for (QRgb colour : table) {
        exact.append(qGray(colour) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    mono.setColorTable(exact);
    mono.setDotsPerMeterX(picture.dotsPerMeterX());
    mono.setDotsPerMeterY(picture.dotsPerMeterY());
    return mono;
}
