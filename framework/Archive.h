#pragma once

#include "framework/ArchiveContext.h"
#include "framework/ArchiveException.h"
#include "framework/ClassRegistry.h"
#include "framework/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QIODevice;

// The binary stream of the card files and the clipboard payload, over an open device (QFile,
// QSaveFile, QBuffer). Everything is little-endian.
//
// Strings are 8-bit cp1252 text with a length prefix: one byte below 255; 0xFF and a uint16
// below 0xFFFE; else 0xFF, 0xFFFF and a uint32. On reading, the prefix 0xFF 0xFFFE marks UTF-16
// text (its length follows in the same forms), which is converted to cp1252.
//
// Objects are framed by a tag: 0x0000 for a null object; 0xFFFF, the schema, the name length and
// the class name for the first object of a class; 0x8000 | index for a later object of a class
// already stored; the index alone for an object stored before. Classes and objects share one
// running index starting at 1. An index of 0x7FFF or more is written as 0x7FFF and a uint32
// (with 0x80000000 set for a class).
//
// Reading trusts nothing: every length and count is checked against the bytes that remain before
// anything is allocated, and failures throw CArchiveException (endOfFile, badClass, badSchema,
// badIndex). A failed write throws CFileException. Once an archive has thrown it is left alone.
class CArchive
{
public:
    enum class Mode
    {
        store,
        load,
    };

    // One object as WriteObject stored it. A newly made object comes back in created and belongs to
    // the caller; a reference to an object read before comes back in earlier (it belongs to whoever
    // took it then). Both are empty for a null object.
    struct LoadedObject
    {
        std::unique_ptr<CObject> created;
        CObject* earlier = nullptr;

        CObject* get() const { return created ? created.get() : earlier; }
    };

    // The device must be open for writing to store, and open for reading and seekable to load.
    // Classes are looked up in the given registry.
    CArchive(QIODevice& device, Mode mode, const ClassRegistry& registry = ClassRegistry::Global());
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return mode == Mode::store; }
    bool IsLoading() const { return mode == Mode::load; }

    ArchiveContext& Context() { return context; }
    const ArchiveContext& Context() const { return context; }

    void WriteInt8(std::int8_t value);
    void WriteUInt8(std::uint8_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteFloat(float value);
    void WriteBytes(const void* data, std::size_t size);

    std::int8_t ReadInt8();
    std::uint8_t ReadUInt8();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadFloat();
    // Exactly size bytes, or endOfFile.
    void ReadBytes(void* data, std::size_t size);

    // The bytes left to read.
    std::uint64_t BytesRemaining() const;
    // Throws endOfFile unless at least size bytes are left: readers call it before they allocate.
    void RequireRemaining(std::uint64_t size) const;

    void WriteString(std::string_view text);
    std::string ReadString();

    // A count of items: a uint16 below 0xFFFF, else 0xFFFF and a uint32.
    void WriteCount(std::uint32_t count);
    std::uint32_t ReadCount();

    // Null, a back-reference to an object already stored, or the class tag and the object's own
    // Serialize.
    void WriteObject(CObject* object);
    LoadedObject ReadObject();

    // An object that the caller will own alone: a back-reference is refused (badIndex), an object
    // that is not a T is refused (badClass). A null object gives null.
    template <class T>
    std::unique_ptr<T> ReadOwnedObject()
    {
        return std::unique_ptr<T>(static_cast<T*>(ReadNewObject(&IsA<T>).release()));
    }

    // A count, then every object of the range (pointers, raw or owning).
    template <class Range>
    void WriteObjectList(const Range& objects)
    {
        WriteCount(CheckedCount(std::ranges::size(objects)));
        for (const auto& object : objects)
            WriteObject(std::to_address(object));
    }

    // The counterpart of WriteObjectList for a list that owns its objects: null objects and
    // back-references are refused (badIndex), so no object can end up in the list twice.
    template <class T>
    std::vector<std::unique_ptr<T>> ReadOwnedObjectList()
    {
        std::vector<std::unique_ptr<T>> objects;
        for (std::uint32_t remaining = ReadListCount(); remaining > 0; --remaining) {
            std::unique_ptr<T> object = ReadOwnedObject<T>();
            if (!object)
                throw CArchiveException(CArchiveException::Cause::badIndex);
            objects.push_back(std::move(object));
        }
        return objects;
    }

private:
    // One entry of the running index while loading: a class or an object.
    struct LoadedEntry
    {
        const CRuntimeClass* runtimeClass = nullptr;
        CObject* object = nullptr;
    };

    template <class T>
    static bool IsA(const CObject& object)
    {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    void RequireStoring() const;
    void RequireLoading() const;
    static std::uint32_t CheckedCount(std::size_t count);

    std::uint32_t NextStoreIndex();
    void WriteClass(const CRuntimeClass& runtimeClass);
    void WriteIndex(std::uint32_t index, bool isClass);

    std::uint32_t ReadListCount();
    std::size_t ReadStringLength(bool& wide);
    const CRuntimeClass& ReadNewClass();
    const CRuntimeClass& LoadedClass(std::uint32_t index) const;
    // Reads a tag; fills the class of a new object, or the index of a reference (0 for null).
    void ReadTag(const CRuntimeClass*& newObjectClass, std::uint32_t& referenceIndex);
    std::unique_ptr<CObject> CreateAndRead(const CRuntimeClass& runtimeClass,
                                           bool (*accepts)(const CObject&));
    std::unique_ptr<CObject> ReadNewObject(bool (*accepts)(const CObject&));

    QIODevice& device;
    Mode mode;
    const ClassRegistry& registry;
    ArchiveContext context;
    std::uint64_t loadSize = 0;

    std::uint32_t storeCount = 1;
    std::unordered_map<const CRuntimeClass*, std::uint32_t> storedClasses;
    std::unordered_map<const CObject*, std::uint32_t> storedObjects;
    std::vector<LoadedEntry> loaded;
};
