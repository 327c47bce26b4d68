#pragma once

#include <QString>

class QImage;

// Writes the picture as the kind its name gives (BMP, GIF, JPEG or PNG,
// by the extension). The file is replaced whole or not at all: a full disk
// or a refused name leaves any older file as it was. False, with the
// system's reason, when nothing was written.
bool WritePictureFile(const QImage& picture, const QString& fileName, QString* error = nullptr);

// Pixels per metre for a resolution in dots per inch.
int DotsPerMeter(double dotsPerInch);
