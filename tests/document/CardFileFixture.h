#pragma once

#include "document/PlaketsDoc.h"
#include "framework/RecordingMessageBox.h"
#include "tests/elements/ElementSamples.h"
#include "tests/elements/RecordBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Pieces of card files written by hand from the stored layout.
namespace CardBytes {

inline ByteWriter CurrentHeader(std::int32_t version = 400, std::int32_t sideCount = 1,
                                std::string_view kind = "qlf")
{
    return ByteWriter().Str("Quill-Mark").Str("Korvane Systems").Str(kind).I32(version).I32(sideCount);
}

inline ByteWriter EarlierHeader(std::string_view version)
{
    return ByteWriter().Str("Quillmark").Str("Korvane").Str("Business Cards").Str(version);
}

// The tag that starts the first object of a class.
inline ByteWriter NewClass(std::string_view className)
{
    return ByteWriter()
        .U16(0xFFFF)
        .U16(0)
        .U16(int(className.size()))
        .Raw(QByteArray(className.data(), qsizetype(className.size())));
}

// The trailer of version 200 and later, with the default colours and shadow.
inline ByteWriter Trailer(std::int32_t width = 350000, std::int32_t height = 200000,
                          std::int32_t sideCount = 1)
{
    return ByteWriter()
        .I32(0xFFFFFF)
        .I32(0xFFFFFF)
        .I32(0xC8C8C8)
        .I32(6)
        .I32(width)
        .I32(height)
        .I32(850)
        .I32(1100)
        .I32(sideCount);
}

// A rectangle's current record: card-relative (10, 20, 110, 70), blue line, opacity 128, side 2.
inline ByteWriter RectangleRecord()
{
    return ByteWriter()
        .I32(0x00FF0000)
        .I32(0x00FFFFFF)
        .I32(0x00FF0000)
        .I32(0)
        .I32(10)
        .I32(20)
        .I32(110)
        .I32(70)
        .I32(0)
        .I32(1)
        .I32(0)
        .I32(1)
        .I32(0)
        .U8(0x80)
        .I32(0)
        .I32(0x808080)
        .I32(128)
        .I32(3)
        .I32(3)
        .I32(2)
        .I32(2);
}

} // namespace CardBytes

// Card files in a temporary folder, read and written by documents, with every message recorded.
class CardFileTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return folder.filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A document read from the bytes, or null when it refused them.
    std::unique_ptr<CPlaketsDoc> Open(const QByteArray& bytes)
    {
        auto document = std::make_unique<CPlaketsDoc>();
        if (!document->OnOpenDocument(WriteFile(QStringLiteral("opened.qlf"), bytes)))
            return nullptr;
        return document;
    }

    QByteArray Saved(CPlaketsDoc& document)
    {
        const QString path = PathOf(QStringLiteral("saved.qlf"));
        EXPECT_TRUE(document.OnSaveDocument(path));
        return ReadFile(path);
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
};
