/*
 * Provides two small storable classes and a fixture that runs archives over memory buffers. Store
 * hands a callback an archive for writing and returns the bytes; Load hands a callback an archive
 * that reads such bytes, and LoadFailure turns the exception thrown on the way into a cause that
 * can be compared. All of them share the fixture's registry.
 */
#pragma once

#include "framework/Archive.h"
#include "framework/ClassRegistry.h"
#include "framework/RuntimeClass.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

// A storable class with a little data of its own.
class CProbe : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Reading must follow the order and types of writing exactly, because the stored data carries
    // no field names.
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive.WriteInt32(number);
            archive.WriteString(name);
        } else {
            number = archive.ReadInt32();
            name = archive.ReadString();
        }
    }

    std::int32_t number = 0;
    std::string name;
};

// A storable class without data.
class CEmpty : public CObject
{
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

// Defined after the classes, since Of needs the complete type, and inline, so that several test
// sources can include this header.
inline const CRuntimeClass CProbe::runtimeClass = CRuntimeClass::Of<CProbe>("CProbe");
inline const CRuntimeClass CEmpty::runtimeClass = CRuntimeClass::Of<CEmpty>("CEmpty");

// Archives in memory over a registry that knows the two classes above.
class ArchiveTest : public ::testing::Test
{
protected:
    ArchiveTest()
    {
        registry.Register(CProbe::runtimeClass);
        registry.Register(CEmpty::runtimeClass);
    }

    QByteArray Store(const std::function<void(CArchive&)>& write) const
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive archive(buffer, CArchive::Mode::store, registry);
        write(archive);
        return bytes;
    }

    void Load(const QByteArray& bytes, const std::function<void(CArchive&)>& read) const
    {
        QBuffer buffer;
        // QBuffer takes new data only while it is closed, so this has to come before open.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive archive(buffer, CArchive::Mode::load, registry);
        read(archive);
    }

    // The cause of the archive exception that reading throws, or none when it reads cleanly.
    CArchiveException::Cause LoadFailure(const QByteArray& bytes,
                                         const std::function<void(CArchive&)>& read) const
    {
        // Only archive exceptions are caught; others pass on to the test.
        try {
            Load(bytes, read);
        } catch (const CArchiveException& error) {
            return error.GetCause();
        }
        return CArchiveException::Cause::none;
    }

    ClassRegistry registry;
};

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    // Keeps the low byte of each value, so values belong in the range 0 to 255.
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}
