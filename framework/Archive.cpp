#include "framework/Archive.h"

#include "framework/FileException.h"
#include "framework/RuntimeClass.h"
#include "framework/Windows1252.h"

#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint16_t nullTag = 0x0000;
constexpr std::uint16_t newClassTag = 0xFFFF;
constexpr std::uint16_t classTag = 0x8000;
constexpr std::uint16_t bigObjectTag = 0x7FFF;
constexpr std::uint32_t bigClassTag = 0x80000000;
// The running index must leave the class bit of the long tag free.
constexpr std::uint32_t maxIndex = 0x7FFFFFFF;
// Longer names cannot be stored by the program's writer.
constexpr std::size_t maxClassNameLength = 63;

constexpr std::uint8_t longStringPrefix = 0xFF;
constexpr std::uint16_t wideStringMarker = 0xFFFE;
constexpr std::uint16_t longerStringMarker = 0xFFFF;
constexpr std::uint16_t longCountMarker = 0xFFFF;

[[noreturn]] void Throw(CArchiveException::Cause cause)
{
    throw CArchiveException(cause);
}

template <class T>
void WriteLittleEndian(CArchive& archive, T value)
{
    const T stored = qToLittleEndian(value);
    archive.WriteBytes(&stored, sizeof stored);
}

template <class T>
T ReadLittleEndian(CArchive& archive)
{
    T stored;
    archive.ReadBytes(&stored, sizeof stored);
    return qFromLittleEndian(stored);
}

bool AcceptsAnyObject(const CObject&)
{
    return true;
}

} // namespace

CArchive::CArchive(QIODevice& device, Mode mode, const ClassRegistry& registry)
    : device(device)
    , mode(mode)
    , registry(registry)
{
    if (mode == Mode::store) {
        if (!device.isWritable())
            throw std::invalid_argument("a storing archive needs a device open for writing");
        return;
    }
    if (!device.isReadable() || device.isSequential())
        throw std::invalid_argument("a loading archive needs a seekable device open for reading");
    loadSize = std::uint64_t(device.size());
    loaded.push_back({}); // index 0 is the null object
}

void CArchive::RequireStoring() const
{
    if (!IsStoring())
        Throw(CArchiveException::Cause::readOnly);
}

void CArchive::RequireLoading() const
{
    if (!IsLoading())
        Throw(CArchiveException::Cause::writeOnly);
}

void CArchive::WriteInt8(std::int8_t value)
{
    WriteBytes(&value, 1);
}

void CArchive::WriteUInt8(std::uint8_t value)
{
    WriteBytes(&value, 1);
}

void CArchive::WriteInt16(std::int16_t value)
{
    WriteLittleEndian(*this, value);
}

void CArchive::WriteUInt16(std::uint16_t value)
{
    WriteLittleEndian(*this, value);
}

void CArchive::WriteInt32(std::int32_t value)
{
    WriteLittleEndian(*this, value);
}

void CArchive::WriteUInt32(std::uint32_t value)
{
    WriteLittleEndian(*this, value);
}

void CArchive::WriteFloat(float value)
{
    WriteLittleEndian(*this, std::bit_cast<std::uint32_t>(value));
}

void CArchive::WriteBytes(const void* data, std::size_t size)
{
    RequireStoring();
    if (size == 0)
        return;
    if (device.write(static_cast<const char*>(data), qint64(size)) != qint64(size))
        throw CFileException::FromDevice(device);
}

std::int8_t CArchive::ReadInt8()
{
    std::int8_t value;
    ReadBytes(&value, 1);
    return value;
}

std::uint8_t CArchive::ReadUInt8()
{
    std::uint8_t value;
    ReadBytes(&value, 1);
    return value;
}

std::int16_t CArchive::ReadInt16()
{
    return ReadLittleEndian<std::int16_t>(*this);
}

std::uint16_t CArchive::ReadUInt16()
{
    return ReadLittleEndian<std::uint16_t>(*this);
}

std::int32_t CArchive::ReadInt32()
{
    return ReadLittleEndian<std::int32_t>(*this);
}

std::uint32_t CArchive::ReadUInt32()
{
    return ReadLittleEndian<std::uint32_t>(*this);
}

float CArchive::ReadFloat()
{
    return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>(*this));
}

void CArchive::ReadBytes(void* data, std::size_t size)
{
    RequireRemaining(size);
    if (size == 0)
        return;
    const qint64 read = device.read(static_cast<char*>(data), qint64(size));
    if (read < 0)
        throw CFileException::FromDevice(device);
    if (read != qint64(size))
        Throw(CArchiveException::Cause::endOfFile);
}

std::uint64_t CArchive::BytesRemaining() const
{
    RequireLoading();
    const qint64 position = device.pos();
    return position < 0 || std::uint64_t(position) >= loadSize ? 0 : loadSize - std::uint64_t(position);
}

void CArchive::RequireRemaining(std::uint64_t size) const
{
    if (size > BytesRemaining())
        Throw(CArchiveException::Cause::endOfFile);
}

void CArchive::WriteString(std::string_view text)
{
    const std::size_t length = text.size();
    if (length < longStringPrefix) {
        WriteUInt8(std::uint8_t(length));
    } else if (length < wideStringMarker) {
        WriteUInt8(longStringPrefix);
        WriteUInt16(std::uint16_t(length));
    } else {
        WriteUInt8(longStringPrefix);
        WriteUInt16(longerStringMarker);
        WriteUInt32(CheckedCount(length));
    }
    WriteBytes(text.data(), length);
}

std::size_t CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    std::uint8_t shortLength = ReadUInt8();
    if (shortLength < longStringPrefix)
        return shortLength;
    std::uint16_t length = ReadUInt16();
    if (length == wideStringMarker) {
        wide = true;
        shortLength = ReadUInt8();
        if (shortLength < longStringPrefix)
            return shortLength;
        length = ReadUInt16();
    }
    if (length < longerStringMarker)
        return length;
    return ReadUInt32();
}

std::string CArchive::ReadString()
{
    bool wide = false;
    const std::size_t length = ReadStringLength(wide);
    const std::uint64_t byteCount = wide ? std::uint64_t(length) * 2 : length;
    RequireRemaining(byteCount);
    std::string bytes(byteCount, '\0');
    ReadBytes(bytes.data(), bytes.size());
    if (!wide)
        return bytes;

    QString text(qsizetype(length), Qt::Uninitialized);
    for (std::size_t index = 0; index < length; ++index) {
        const auto low = static_cast<unsigned char>(bytes[2 * index]);
        const auto high = static_cast<unsigned char>(bytes[2 * index + 1]);
        text[qsizetype(index)] = QChar(char16_t(low | high << 8));
    }
    return Windows1252::FromQString(text);
}

std::uint32_t CArchive::CheckedCount(std::size_t count)
{
    if (count > std::numeric_limits<std::uint32_t>::max())
        Throw(CArchiveException::Cause::genericException);
    return std::uint32_t(count);
}

void CArchive::WriteCount(std::uint32_t count)
{
    if (count < longCountMarker) {
        WriteUInt16(std::uint16_t(count));
        return;
    }
    WriteUInt16(longCountMarker);
    WriteUInt32(count);
}

std::uint32_t CArchive::ReadCount()
{
    const std::uint16_t count = ReadUInt16();
    return count == longCountMarker ? ReadUInt32() : count;
}

std::uint32_t CArchive::ReadListCount()
{
    const std::uint32_t count = ReadCount();
    // Every object takes at least its two-byte tag.
    RequireRemaining(std::uint64_t(count) * 2);
    return count;
}

std::uint32_t CArchive::NextStoreIndex()
{
    if (storeCount > maxIndex)
        Throw(CArchiveException::Cause::badIndex);
    return storeCount++;
}

void CArchive::WriteIndex(std::uint32_t index, bool isClass)
{
    if (index < bigObjectTag) {
        WriteUInt16(std::uint16_t(isClass ? classTag | index : index));
        return;
    }
    WriteUInt16(bigObjectTag);
    WriteUInt32(isClass ? bigClassTag | index : index);
}

void CArchive::WriteClass(const CRuntimeClass& runtimeClass)
{
    if (const auto stored = storedClasses.find(&runtimeClass); stored != storedClasses.end()) {
        WriteIndex(stored->second, true);
        return;
    }
    const std::string_view name = runtimeClass.ClassName();
    WriteUInt16(newClassTag);
    WriteUInt16(runtimeClass.Schema());
    WriteUInt16(std::uint16_t(name.size()));
    WriteBytes(name.data(), name.size());
    storedClasses.emplace(&runtimeClass, NextStoreIndex());
}

void CArchive::WriteObject(CObject* object)
{
    RequireStoring();
    if (!object) {
        WriteUInt16(nullTag);
        return;
    }
    if (const auto stored = storedObjects.find(object); stored != storedObjects.end()) {
        WriteIndex(stored->second, false);
        return;
    }
    WriteClass(*object->GetRuntimeClass());
    storedObjects.emplace(object, NextStoreIndex());
    object->Serialize(*this);
}

const CRuntimeClass& CArchive::ReadNewClass()
{
    const std::uint16_t schema = ReadUInt16();
    const std::uint16_t length = ReadUInt16();
    if (length > maxClassNameLength)
        Throw(CArchiveException::Cause::badClass);
    std::string name(length, '\0');
    ReadBytes(name.data(), name.size());

    const CRuntimeClass* runtimeClass = registry.Find(name);
    if (!runtimeClass)
        Throw(CArchiveException::Cause::badClass);
    if (runtimeClass->Schema() != schema)
        Throw(CArchiveException::Cause::badSchema);
    loaded.push_back({runtimeClass, nullptr});
    return *runtimeClass;
}

const CRuntimeClass& CArchive::LoadedClass(std::uint32_t index) const
{
    if (index >= loaded.size() || !loaded[index].runtimeClass)
        Throw(CArchiveException::Cause::badIndex);
    return *loaded[index].runtimeClass;
}

void CArchive::ReadTag(const CRuntimeClass*& newObjectClass, std::uint32_t& referenceIndex)
{
    RequireLoading();
    newObjectClass = nullptr;
    referenceIndex = 0;
    const std::uint16_t word = ReadUInt16();
    if (word == newClassTag) {
        newObjectClass = &ReadNewClass();
        return;
    }
    std::uint32_t tag = word;
    if (word == bigObjectTag)
        tag = ReadUInt32();
    else if (word & classTag)
        tag = bigClassTag | (word & ~classTag);

    if (tag & bigClassTag)
        newObjectClass = &LoadedClass(tag & ~bigClassTag);
    else
        referenceIndex = tag;
}

std::unique_ptr<CObject> CArchive::CreateAndRead(const CRuntimeClass& runtimeClass,
                                                 bool (*accepts)(const CObject&))
{
    std::unique_ptr<CObject> object = runtimeClass.CreateObject();
    if (!accepts(*object))
        Throw(CArchiveException::Cause::badClass);
    loaded.push_back({nullptr, object.get()});
    object->Serialize(*this);
    return object;
}

std::unique_ptr<CObject> CArchive::ReadNewObject(bool (*accepts)(const CObject&))
{
    const CRuntimeClass* runtimeClass = nullptr;
    std::uint32_t referenceIndex = 0;
    ReadTag(runtimeClass, referenceIndex);
    if (runtimeClass)
        return CreateAndRead(*runtimeClass, accepts);
    if (referenceIndex != nullTag)
        Throw(CArchiveException::Cause::badIndex); // the object already has its owner
    return nullptr;
}

CArchive::LoadedObject CArchive::ReadObject()
{
    const CRuntimeClass* runtimeClass = nullptr;
    std::uint32_t referenceIndex = 0;
    ReadTag(runtimeClass, referenceIndex);
    if (runtimeClass)
        return {CreateAndRead(*runtimeClass, &AcceptsAnyObject), nullptr};
    if (referenceIndex == nullTag)
        return {};
    if (referenceIndex >= loaded.size() || !loaded[referenceIndex].object)
        Throw(CArchiveException::Cause::badIndex);
    return {nullptr, loaded[referenceIndex].object};
}
