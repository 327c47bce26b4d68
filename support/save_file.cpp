/*
 * Checks flush and the error state before commit, cancelling so the old file stays; either failure
 * reports the error string when asked.
 */
#include "support/save_file.h"

#include <QSaveFile>

bool CommitSaveFile(QSaveFile& file, QString* error)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}
