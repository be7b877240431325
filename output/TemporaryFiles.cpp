/*
 * Names the export's temporary files after the running process and clears out the folders of
 * processes that have ended. The templates and the clean-up pattern must agree: a changed folder
 * name would no longer be found here.
 */
#include "output/TemporaryFiles.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

const QString folderStart = QStringLiteral("quilldesk-export-");

QString ProcessId()
{
    return QString::number(QCoreApplication::applicationPid());
}

// A process that runs, or one this user may not signal, which runs too.
bool IsRunning(qint64 processId)
{
    // Zero and negative ids mean process groups to kill. The name allows ten digits, so 9999999999
    // matches the pattern but does not survive the cast to a 32-bit pid_t and counts as not
    // running.
    if (processId <= 0 || processId != static_cast<pid_t>(processId))
        return false;
    // Signal 0 delivers nothing and only checks that the process exists.
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

} // namespace

QString TemporaryFiles::FolderTemplate()
{
    return QDir(QDir::tempPath()).filePath(folderStart + ProcessId() + QStringLiteral("-XXXXXX"));
}

QString TemporaryFiles::BesideTemplate(const QString& target)
{
    return target + QStringLiteral(".unfinished-quilldesk-") + ProcessId() + QStringLiteral("-XXXXXX");
}

int TemporaryFiles::RemoveStaleFolders(const QString& folder)
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(folderStart) + QStringLiteral("([0-9]{1,10})-[A-Za-z0-9]{6}")));
    int removed = 0;
    // The wildcard only narrows the listing; the anchored pattern decides. Links are left out, and
    // subfolders are not entered.
    QDirIterator entries(folder, {folderStart + QLatin1Char('*')},
                         QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QRegularExpressionMatch match = name.match(entry.fileName());
        // Only the folders of this user: another's are not this program's to judge.
        if (!match.hasMatch() || entry.ownerId() != ::getuid() || IsRunning(match.captured(1).toLongLong()))
            continue;
        // A folder that could only be partly removed is not counted.
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}
