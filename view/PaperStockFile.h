#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The paper-stock layout file "paperstock.lay" beside the program: one record per layout (see
// PaperStockLayout), records separated by "\r\n" with nothing after the last one. The file is
// read whole into the records, and rewritten whole from them after every change.
class PaperStockFile
{
public:
    enum class ReadResult
    {
        read,
        cannotOpen,
        tooLarge, // no layout file is this large: nothing is read
    };

    static constexpr const char* recordSeparator = "\r\n";
    // A file of layouts holds a few kilobytes.
    static constexpr qint64 largestFile = 1 << 20;

    static QString DefaultPath();

    // Replaces the records by the file's; the records are kept when the file cannot be read.
    ReadResult Read(const QString& path);
    // Replaces the records by those of the text. A bare "\n" separates records too (a file edited
    // elsewhere), so a record never ends in '\r'. The records the list shows (ListedCount) read
    // their tabs as blanks.
    void Parse(std::string_view text);
    // Writes the records separated by "\r\n" to a temporary file that replaces the file only when
    // complete, so a failed write leaves the file as it was. False when it could not be written.
    bool Write(const QString& path) const;

    // The records before the first one without a field separator, which is damaged: these are
    // the layouts the print options dialog lists.
    int ListedCount() const;
    // The text of record index before its first field separator.
    std::string Name(int index) const;

    std::vector<std::string> records;
};
