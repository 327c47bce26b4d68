#include "files/export/one_bit.h"

QImage OneBitImage(const QImage& picture, TOneBitMode mode)
{
    const Qt::ImageConversionFlags flags
        = Qt::MonoOnly | (mode == TOneBitMode::Threshold ? Qt::ThresholdDither : Qt::OrderedDither);
    // Converting through grey weighs the colours as the eye does.
    QImage mono
        = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Mono, flags);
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
