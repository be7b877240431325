/*
 * Answers requests from a first-in, first-out script and logs each one. Nested instances must go
 * in reverse order, since each reinstalls the instance it replaced.
 */
#include "framework/RecordingFileDialog.h"

RecordingFileDialog::RecordingFileDialog()
    : previous(Install(this))
{}

RecordingFileDialog::~RecordingFileDialog()
{
    Install(previous);
}

void RecordingFileDialog::QueueResult(const QString& path, int filterIndex)
{
    results.push_back({path, filterIndex});
}

void RecordingFileDialog::QueueCancel()
{
    results.push_back({});
}

IFileDialog::Result RecordingFileDialog::Run(const Request& request)
{
    requests.push_back(request);
    if (results.empty())
        return {};
    Result result = results.front();
    results.pop_front();
    // A cancelled result keeps its index; an accepted one queued with 0 takes 2 from a request
    // whose index is 2.
    if (result.Accepted() && result.filterIndex == 0)
        result.filterIndex = request.filterIndex;
    return result;
}
