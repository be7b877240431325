/*
 * Keeps the current file dialog in a seam that starts out with one that logs and cancels.
 */
#include "framework/FileDialog.h"

#include "framework/Seam.h"

#include <QDebug>

namespace {

class HeadlessFileDialog : public IFileDialog
{
public:
    Result Run(const Request& request) override
    {
        qWarning() << "file dialog without a display:" << request.title << request.folder;
        // The empty path is what makes Accepted return false.
        return {};
    }
};

Seam<IFileDialog>& FileDialogSeam()
{
    // Declared before the seam built on it, so it is also destroyed after it.
    static HeadlessFileDialog headless;
    static Seam<IFileDialog> seam(headless);
    return seam;
}

} // namespace

IFileDialog& IFileDialog::Current()
{
    return FileDialogSeam().Current();
}

IFileDialog* IFileDialog::Install(IFileDialog* dialog)
{
    return FileDialogSeam().Install(dialog);
}
