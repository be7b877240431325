#include "view/WidgetFileDialog.h"

#include "framework/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// A start folder that does not exist (yet) would be typed into the name box as a file name: the
// dialog starts in the nearest folder above it that does exist.
QString StartLocation(const QString& folder)
{
    QString start = folder;
    while (!start.isEmpty() && !QFileInfo::exists(start)) {
        const QString parent = QFileInfo(start).path();
        if (parent == start)
            break;
        start = parent;
    }
    return start;
}

} // namespace

IFileDialog::Result CWidgetFileDialog::Run(const Request& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    return RunDialog(dialog, request);
}

IFileDialog::Result CWidgetFileDialog::RunDialog(QFileDialog& dialog, const Request& request)
{
    const bool opening = request.mode == Mode::open;
    dialog.setWindowTitle(!request.title.isEmpty() ? request.title
                          : opening                ? QStringLiteral("Open")
                                                   : QStringLiteral("Save As"));
    // A file path starts in its folder with the file's name proposed.
    const QFileInfo start(StartLocation(request.folder));
    if (start.isFile()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    } else {
        dialog.setDirectory(start.filePath());
    }
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening && (request.flags & fileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    if (!(request.flags & overwritePrompt) || opening)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setDefaultSuffix(request.defaultExtension);

    // The descriptions already name their files ("Business Card Files (*.qlf,*.abc)"): the list
    // shows them as they are, and the patterns Qt filters by stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const std::vector<FileFilter> filters = FileFilter::Parse(request.filter);
    QStringList nameFilters;
    for (const FileFilter& filter : filters)
        nameFilters.append(filter.QtNameFilter());
    dialog.setNameFilters(nameFilters);
    if (request.filterIndex >= 1 && request.filterIndex <= nameFilters.size())
        dialog.selectNameFilter(nameFilters[request.filterIndex - 1]);

    Result result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.path = dialog.selectedFiles().first();
    // With the patterns hidden, the dialog may name the filter chosen by its description alone.
    const QString chosen = dialog.selectedNameFilter();
    for (std::size_t index = 0; index < filters.size(); ++index) {
        if (chosen == nameFilters[qsizetype(index)] || chosen == filters[index].description.simplified()) {
            result.filterIndex = int(index) + 1;
            break;
        }
    }
    return result;
}
