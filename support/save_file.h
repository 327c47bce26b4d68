#pragma once

#include <QString>

class QSaveFile;

// Puts a QSaveFile's new text in place of the old file only when all of it
// reached the disk. QSaveFile::commit alone reports success after a write
// that failed inside its buffer (a full disk, say), and so replaces the old
// file with a cut-off one. On failure the new text is dropped, the old file
// stays, and the system's reason is given.
bool CommitSaveFile(QSaveFile& file, QString* error = nullptr);
