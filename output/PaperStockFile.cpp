/*
 * Loads a text file into a list of records, tells how many leading records are usable and writes
 * the list back. Read checks the size and completeness of the file before Parse touches the
 * records, and notes its outcome in lastRead. CanRewrite combines that outcome with the state of
 * the records, so callers should ask it before Write, which does not check it itself.
 */
#include "output/PaperStockFile.h"

#include "framework/AppFolders.h"
#include "framework/WholeFileCommit.h"
#include "output/PaperStockLayout.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

QString PaperStockFile::DefaultPath()
{
    return AppFolders::BesideProgram(QStringLiteral("paperstock.lay"));
}

PaperStockFile::ReadResult PaperStockFile::Read(const QString& path)
{
    // The pessimistic result is set first, so a failed open returns cannotOpen, or missing when
    // there was no file.
    lastRead = ReadResult::cannotOpen;
    QFile file(path);
    if (!file.exists())
        lastRead = ReadResult::missing;
    if (!file.open(QIODevice::ReadOnly))
        return lastRead;
    if (file.size() > largestFile)
        return lastRead = ReadResult::tooLarge;
    // Asking for one byte beyond the limit reveals a file that grew after the size check, without
    // reading all of it.
    const QByteArray bytes = file.read(largestFile + 1);
    if (bytes.size() > largestFile)
        return lastRead = ReadResult::tooLarge;
    // A file that ends early (a read error, a file cut while read) is not whole.
    if (file.error() != QFileDevice::NoError || bytes.size() < file.size())
        return lastRead = ReadResult::cannotOpen;
    // Records number one more than the line ends: 99999 of them make 100000 records, which still
    // pass, and one more is refused.
    if (std::count(bytes.begin(), bytes.end(), '\n') >= mostRecords)
        return lastRead = ReadResult::tooLarge;
    Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return lastRead = ReadResult::read;
}

bool PaperStockFile::CanRewrite() const
{
    if (lastRead == ReadResult::missing)
        return true;
    if (lastRead != ReadResult::read)
        return false;
    // Text ending in a line break leaves an empty last record: "a|1\r\nb|2\r\n" gives three
    // records, two of them listed, and 2 + 1 covers all three. An empty record in the middle stops
    // the listing early, so the sum falls short and the answer is false.
    const bool emptyLast = !records.empty() && records.back().empty();
    return ListedCount() + (emptyLast ? 1 : 0) >= static_cast<int>(records.size());
}

void PaperStockFile::Parse(std::string_view text)
{
    // Text parsed directly counts as completely read too, so CanRewrite then depends on the
    // records alone.
    lastRead = ReadResult::read;
    records.clear();
    std::size_t offset = 0;
    // The record is stored before the end test, so even empty text yields one empty record.
    for (;;) {
        const std::size_t end = text.find('\n', offset);
        std::string_view record = text.substr(offset, end == std::string_view::npos ? end : end - offset);
        if (end != std::string_view::npos && !record.empty() && record.back() == '\r')
            record.remove_suffix(1);
        records.emplace_back(record);
        if (end == std::string_view::npos)
            break;
        offset = end + 1;
    }
    // Records from the first damaged one on keep their tabs, as they are not listed.
    const int listed = ListedCount();
    for (int index = 0; index < listed; ++index)
        std::replace(records[index].begin(), records[index].end(), '\t', ' ');
}

bool PaperStockFile::Write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The separator goes before each record but the first, so a file's empty last record comes
    // back as its closing line break.
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (index > 0)
            file.write(recordSeparator);
        file.write(records[index].data(), static_cast<qint64>(records[index].size()));
    }
    return CommitWholeFile(file);
}

int PaperStockFile::ListedCount() const
{
    // When no record is damaged, find_if returns end() and the count is the full size.
    const auto damaged = std::find_if(records.begin(), records.end(), [](const std::string& record) {
        return record.find(PaperStockLayout::fieldSeparator) == std::string::npos;
    });
    return static_cast<int>(damaged - records.begin());
}

std::string PaperStockFile::Name(int index) const
{
    // An index outside the records throws std::out_of_range. A record without a separator is
    // returned whole.
    const std::string& record = records.at(static_cast<std::size_t>(index));
    return record.substr(0, record.find(PaperStockLayout::fieldSeparator));
}
