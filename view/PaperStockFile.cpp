/*
 * Loads a layout file into records and writes them back. Read reaches Parse, which drops the old
 * records, only after the file has opened and passed both size checks. ListedCount marks where the
 * usable layouts end, and Parse replaces tabs only up to there.
 */
#include "view/PaperStockFile.h"

#include "framework/AppFolders.h"
#include "view/PaperStockLayout.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

QString PaperStockFile::DefaultPath()
{
    return AppFolders::BesideProgram(QStringLiteral("paperstock.lay"));
}

PaperStockFile::ReadResult PaperStockFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::cannotOpen;
    if (file.size() > largestFile)
        return ReadResult::tooLarge;
    // Asking for one byte beyond the limit reveals a file that grew after the size check.
    const QByteArray bytes = file.read(largestFile + 1);
    if (bytes.size() > largestFile)
        return ReadResult::tooLarge;
    Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return ReadResult::read;
}

void PaperStockFile::Parse(std::string_view text)
{
    records.clear();
    std::size_t offset = 0;
    for (;;) {
        const std::size_t end = text.find('\n', offset);
        // The text "a|1\r\nb|2" gives "a|1" and "b|2". A line end at the very end adds an empty
        // last record, and empty text gives a single empty one.
        std::string_view record = text.substr(offset, end == std::string_view::npos ? end : end - offset);
        if (end != std::string_view::npos && !record.empty() && record.back() == '\r')
            record.remove_suffix(1);
        records.emplace_back(record);
        if (end == std::string_view::npos)
            break;
        offset = end + 1;
    }
    const int listed = ListedCount();
    for (int index = 0; index < listed; ++index)
        std::replace(records[index].begin(), records[index].end(), '\t', ' ');
}

bool PaperStockFile::Write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (index > 0)
            file.write(recordSeparator);
        file.write(records[index].data(), static_cast<qint64>(records[index].size()));
    }
    // QSaveFile remembers a failed write, so commit reports it here although the calls above
    // ignore their results.
    return file.commit();
}

int PaperStockFile::ListedCount() const
{
    const auto damaged = std::find_if(records.begin(), records.end(), [](const std::string& record) {
        return record.find(PaperStockLayout::fieldSeparator) == std::string::npos;
    });
    return static_cast<int>(damaged - records.begin());
}

std::string PaperStockFile::Name(int index) const
{
    // at() throws for an index outside the records, negative ones included.
    const std::string& record = records.at(static_cast<std::size_t>(index));
    return record.substr(0, record.find(PaperStockLayout::fieldSeparator));
}
