#pragma once

#include <functional>
#include <utility>

// The seam of a nested modal dialog. Dialogs are data holders: the caller fills a Data record, runs
// the dialog on it and, when Run returns true (OK), reads the record back. The program installs the
// real dialog of each kind at start-up, tests install one that records and answers; until one is
// installed the dialog counts as cancelled.
template <class Data>
class ModalDialog
{
public:
    using Runner = std::function<bool(Data&)>;

    static bool Run(Data& data)
    {
        const Runner& runner = Slot();
        return runner ? runner(data) : false;
    }

    // Returns the runner replaced; an empty runner puts the cancelling stand-in back.
    static Runner Install(Runner runner) { return std::exchange(Slot(), std::move(runner)); }

private:
    static Runner& Slot()
    {
        static Runner runner;
        return runner;
    }
};
