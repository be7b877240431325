#pragma once

#include <QDir>
#include <QString>

// The program's own temporary files: the folders of page bitmaps that PDF exports keep in the
// system's temporary folder, and the PDF being made beside its target. Their names carry the
// program's name and the id of the process that made them, so that what a killed export left
// behind can be told from what a running copy still uses, and recognised by whoever finds it.
namespace TemporaryFiles {

// For QTemporaryDir: a folder of this process in the system's temporary folder,
// "quilldesk-export-<process id>-" and six random characters.
QString FolderTemplate();
// For QTemporaryFile: a file beside target, named target + ".unfinished-quilldesk-<process id>-"
// and six random characters, until it is complete and takes the target's name.
QString BesideTemplate(const QString& target);
// Removes from the folder the export folders of processes that no longer run, with whatever they
// hold; never one of a process that runs (this one or another copy). The number removed.
int RemoveStaleFolders(const QString& folder = QDir::tempPath());

} // namespace TemporaryFiles
