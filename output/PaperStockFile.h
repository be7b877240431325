#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The paper-stock layout file "paperstock.lay" beside the program: one record per layout (see
// PaperStockLayout), records separated by "\r\n" with nothing after the last one. The file is
// read whole into the records, and rewritten whole from them after every change, but only while
// the records hold all that the file held: a file that could not be read completely is never
// written, so its layouts cannot be lost.
class PaperStockFile
{
public:
    enum class ReadResult
    {
        read,
        missing,    // there is no file: nothing to lose by writing one
        cannotOpen, // a file that could not be opened or read to its end
        tooLarge,   // beyond the bounds below: nothing is read
    };

    static constexpr const char* recordSeparator = "\r\n";
    // Bounds against a hostile file: a layout takes about a hundred bytes, so these hold far more
    // layouts than anyone keeps, while the records and the list built from them stay within some
    // tens of megabytes.
    static constexpr qint64 largestFile = qint64(16) << 20;
    static constexpr int mostRecords = 100000;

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
    // Whether writing the records back would keep every layout of the file last read: it was read
    // to its end (or there was none) and no record is damaged but an empty last one, which holds
    // nothing.
    bool CanRewrite() const;

    // The records before the first one without a field separator, which is damaged: these are
    // the layouts the print options dialog lists.
    int ListedCount() const;
    // The text of record index before its first field separator.
    std::string Name(int index) const;

    std::vector<std::string> records;

private:
    ReadResult lastRead = ReadResult::missing;
};
