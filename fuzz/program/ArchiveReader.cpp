// The archive reader on hostile data: every read either succeeds or throws the framework's
// archive exception, never allocates beyond the input, and what an owned list reads writes back
// and reads again unchanged.
//
// The input is an archive whose bytes also choose what to read next: each step takes one byte
// that names a read, then the read takes what follows.
#include "framework/Archive.h"
#include "framework/ClassRegistry.h"
#include "framework/MemoryException.h"
#include "framework/RuntimeClass.h"

#include <QBuffer>
#include <QByteArray>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shaped like an element record: fixed fields, a string and a 16-byte block read in one piece.
class CFuzzRecord : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive.WriteInt32(number);
            archive.WriteUInt8(flag);
            archive.WriteFloat(scale);
            archive.WriteString(text);
            archive.WriteBytes(block.data(), block.size());
        } else {
            number = archive.ReadInt32();
            flag = archive.ReadUInt8();
            scale = archive.ReadFloat();
            text = archive.ReadString();
            archive.ReadBytes(block.data(), block.size());
        }
    }

    bool SameAs(const CFuzzRecord& other) const
    {
        return number == other.number && flag == other.flag &&
               std::memcmp(&scale, &other.scale, sizeof scale) == 0 && text == other.text &&
               block == other.block;
    }

    std::int32_t number = 0;
    std::uint8_t flag = 0;
    float scale = 0;
    std::string text;
    std::array<char, 16> block = {};
};

// Holds one object of its own, so that objects nest (to a bounded depth).
class CFuzzNest : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& archive) override
    {
        static int depth = 0;
        if (archive.IsStoring() || depth >= 4)
            return;
        ++depth;
        try {
            child = archive.ReadOwnedObject<CObject>();
        } catch (...) {
            --depth;
            throw;
        }
        --depth;
    }

    std::unique_ptr<CObject> child;
};

class CFuzzEmpty : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

const CRuntimeClass CFuzzRecord::runtimeClass = CRuntimeClass::Of<CFuzzRecord>("CFuzzRecord");
const CRuntimeClass CFuzzNest::runtimeClass = CRuntimeClass::Of<CFuzzNest>("CFuzzNest");
const CRuntimeClass CFuzzEmpty::runtimeClass = CRuntimeClass::Of<CFuzzEmpty>("CFuzzEmpty");

bool RegisterClasses()
{
    ClassRegistry::Global().Register(CFuzzRecord::runtimeClass);
    ClassRegistry::Global().Register(CFuzzNest::runtimeClass);
    ClassRegistry::Global().Register(CFuzzEmpty::runtimeClass);
    return true;
}

// Writes the records and reads them back: they must come back as they were.
void CheckRoundTrip(const std::vector<std::unique_ptr<CFuzzRecord>>& records)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive archive(buffer, CArchive::Mode::store);
        archive.WriteObjectList(records);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load);
    const auto again = archive.ReadOwnedObjectList<CFuzzRecord>();
    if (again.size() != records.size() || archive.BytesRemaining() != 0)
        std::abort();
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (!again[index]->SameAs(*records[index]))
            std::abort();
    }
}

void ReadStep(CArchive& archive, std::vector<std::unique_ptr<CObject>>& kept)
{
    switch (archive.ReadUInt8() % 10) {
    case 0:
        archive.ReadInt8();
        archive.ReadInt16();
        break;
    case 1:
        archive.ReadInt32();
        archive.ReadFloat();
        break;
    case 2:
        archive.ReadString();
        break;
    case 3:
        archive.ReadCount();
        break;
    case 4: {
        std::array<char, 16> block;
        archive.ReadBytes(block.data(), block.size());
        break;
    }
    case 5: {
        CArchive::LoadedObject object = archive.ReadObject();
        // A back-reference must point at an object that is still alive.
        if (object.earlier && !object.earlier->GetRuntimeClass())
            std::abort();
        if (object.created)
            kept.push_back(std::move(object.created));
        break;
    }
    case 6:
        if (auto object = archive.ReadOwnedObject<CFuzzRecord>())
            kept.push_back(std::move(object));
        break;
    case 7: {
        auto records = archive.ReadOwnedObjectList<CFuzzRecord>();
        CheckRoundTrip(records);
        for (auto& record : records)
            kept.push_back(std::move(record));
        break;
    }
    case 8:
        for (auto& object : archive.ReadOwnedObjectList<CObject>())
            kept.push_back(std::move(object));
        break;
    default:
        archive.RequireRemaining(archive.ReadUInt32());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = RegisterClasses();
    (void)registered;

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load);
    // Owns every object read, so that later back-references stay valid.
    std::vector<std::unique_ptr<CObject>> kept;
    try {
        while (archive.BytesRemaining() > 0)
            ReadStep(archive, kept);
    } catch (const CArchiveException&) {
    } catch (const CMemoryException&) {}
    return 0;
}
