#pragma once

class QSaveFile;

// Puts the file in place only when every byte written reached it. Qt's commit does not check that
// its buffered bytes were written: on a full disk it would put a cut file in the place of the
// whole one. On failure the file is cancelled, the old one left as it was, and the file's error
// tells why.
bool CommitWholeFile(QSaveFile& file);
