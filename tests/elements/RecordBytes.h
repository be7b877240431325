#pragma once

#include "framework/Archive.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

// Little-endian byte strings written by hand from the stored layouts, so that tests compare
// against the format itself and not only against what this code writes.
class ByteWriter
{
public:
    ByteWriter& U8(int value)
    {
        bytes.append(char(value & 0xFF));
        return *this;
    }
    ByteWriter& U16(int value) { return U8(value).U8(value >> 8); }
    ByteWriter& I32(std::int64_t value)
    {
        const auto stored = std::uint32_t(value);
        return U8(int(stored)).U8(int(stored >> 8)).U8(int(stored >> 16)).U8(int(stored >> 24));
    }
    ByteWriter& F32(float value)
    {
        std::uint32_t stored;
        std::memcpy(&stored, &value, sizeof stored);
        return I32(stored);
    }
    // An archived string with its one-byte length (the texts of the fixtures are short).
    ByteWriter& Str(std::string_view text)
    {
        U8(int(text.size()));
        bytes.append(text.data(), qsizetype(text.size()));
        return *this;
    }
    ByteWriter& Raw(const QByteArray& more)
    {
        bytes.append(more);
        return *this;
    }
    ByteWriter& Repeat(int count, int value)
    {
        bytes.append(qsizetype(count), char(value));
        return *this;
    }

    const QByteArray& Bytes() const { return bytes; }
    operator QByteArray() const { return bytes; }

private:
    QByteArray bytes;
};

inline QByteArray StoreBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(buffer, CArchive::Mode::store);
    write(archive);
    return bytes;
}

// Reads with the given format and content versions and returns how many bytes were left over.
inline std::uint64_t LoadBytes(const QByteArray& bytes, const std::function<void(CArchive&)>& read,
                               std::int32_t fileFormat = 400, std::int32_t elementStream = 1)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load);
    archive.Context().FileFormatVersion = fileFormat;
    archive.Context().ElementStreamVersion = elementStream;
    read(archive);
    return archive.BytesRemaining();
}
