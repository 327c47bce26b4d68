#pragma once

#include <QString>

class QImage;
class QIODevice;

// Writes the picture as a GIF. Pictures of up to 256 colours keep them
// exactly (a one-bit picture stays two colours); richer ones are reduced to
// 256 by median cut. False, with the reason, when the device refuses.
bool WriteGif(const QImage& picture, QIODevice& device, QString* error = nullptr);
