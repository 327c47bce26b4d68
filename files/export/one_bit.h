#pragma once

#include <QImage>

// How colours become black and white.
enum class TOneBitMode {
    // Dark (grey below half) is black: for drawings in one ink on white.
    Threshold,
    // An ordered dot pattern keeps light and dark squares apart: for a
    // coloured picture such as the board on the screen.
    Dither,
};

// The picture as one bit per pixel, colour 0 black and 1 white, at the
// same size and resolution.
QImage OneBitImage(const QImage& picture, TOneBitMode mode);
