/*
 * Flushes first, so that a failed write cancels the file before commit could replace the old one.
 */
#include "framework/WholeFileCommit.h"

#include <QSaveFile>

bool CommitWholeFile(QSaveFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
