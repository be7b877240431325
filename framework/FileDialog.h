#pragma once

#include <QString>

// The program's open and save dialogs go through the current instance: the application installs
// one built on widgets at start-up, tests install a RecordingFileDialog. Until one is installed,
// a headless stand-in logs each request and cancels it.
class IFileDialog
{
public:
    enum class Mode
    {
        open,
        save,
    };

    enum Flag : unsigned
    {
        overwritePrompt = 1u << 0, // ask before replacing an existing file
        fileMustExist = 1u << 1,
        hideReadOnly = 1u << 2,
        resizable = 1u << 3,
        picturePreview = 1u << 4, // the picture file dialog: a preview of the chosen picture beside the list
    };

    struct Request
    {
        Mode mode = Mode::open;
        QString title;    // empty: "Open" or "Save As"
        QString folder;   // where the dialog starts; a file path starts in its folder
        QString fileName; // the proposed name
        // Pairs of a description and its patterns, each ended by '|', patterns split by ';':
        // "Business Card Files (*.qlf)|*.qlf|All Files (*.*)|*.*||" (see FileFilter).
        QString filter;
        int filterIndex = 1;      // the pair chosen at first, counted from 1
        QString defaultExtension; // added to a typed name without one; without the dot
        unsigned flags = 0;
    };

    struct Result
    {
        QString path;        // the full path chosen; empty when the user cancelled
        int filterIndex = 0; // the pair chosen at the end, counted from 1

        bool Accepted() const { return !path.isEmpty(); }
    };

    virtual ~IFileDialog() = default;

    virtual Result Run(const Request& request) = 0;

    static IFileDialog& Current();
    // Makes dialog the current instance and returns the one it replaces; null puts the headless
    // stand-in back. The caller keeps ownership.
    static IFileDialog* Install(IFileDialog* dialog);
};
