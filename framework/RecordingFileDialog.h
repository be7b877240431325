#pragma once

#include "framework/FileDialog.h"

#include <deque>
#include <vector>

// A file dialog for tests: it records every request and answers from a script, cancelling once
// the script is used up. It is the current instance while it lives and puts back the previous
// one when it goes.
class RecordingFileDialog : public IFileDialog
{
public:
    RecordingFileDialog();
    ~RecordingFileDialog() override;
    RecordingFileDialog(const RecordingFileDialog&) = delete;
    RecordingFileDialog& operator=(const RecordingFileDialog&) = delete;

    // The next requests are answered in this order. A filter index of 0 stands for the request's
    // own.
    void QueueResult(const QString& path, int filterIndex = 0);
    void QueueCancel();

    Result Run(const Request& request) override;

    const std::vector<Request>& Requests() const { return requests; }

private:
    IFileDialog* previous;
    std::deque<Result> results;
    std::vector<Request> requests;
};
