/*
 * Checks how an archive frames objects, byte by byte where the layout matters, and what it refuses
 * to read. Classes and objects share one running index that starts at 1; later tags refer back to
 * it, so writer and reader must count alike. The helpers build the expected bytes by hand,
 * independently of the archive, and also serve to build damaged input. The last tests cover the
 * registry that turns stored class names into objects.
 */
#include "ArchiveFixture.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using Cause = CArchiveException::Cause;

namespace {

std::unique_ptr<CProbe> MakeProbe(std::int32_t number, std::string name)
{
    auto probe = std::make_unique<CProbe>();
    probe->number = number;
    probe->name = std::move(name);
    return probe;
}

// Builds the tag that introduces a class: the marker 0xFFFF, the schema and the name's length,
// each in two bytes with the low one first, then the name without a terminator. For CProbe that is
// FF FF 00 00 06 00 and six letters.
QByteArray NewClassTag(const char* name, int schema = 0)
{
    const int length = int(std::strlen(name));
    QByteArray bytes = Bytes({0xFF, 0xFF, schema & 0xFF, schema >> 8, length & 0xFF, length >> 8});
    return bytes + QByteArray(name);
}

// The data of a CProbe: its number and a short name.
QByteArray ProbeData(int number, const char* name)
{
    // Only the lowest byte of the number is variable, so it must lie between 0 and 255.
    // ProbeData(7, "a") gives 07 00 00 00 01 61.
    return Bytes({number, 0, 0, 0, int(std::strlen(name))}) + QByteArray(name);
}

} // namespace

TEST_F(ArchiveTest, ObjectsAreFramedByClassAndObjectTags)
{
    const auto first = MakeProbe(7, "a");
    const auto second = MakeProbe(8, "b");
    CEmpty empty;
    const QByteArray bytes = Store([&](CArchive& archive) {
        archive.WriteObject(first.get());  // class 1, object 2
        archive.WriteObject(&empty);       // class 3, object 4
        archive.WriteObject(second.get()); // class 1 again, object 5
        archive.WriteObject(first.get());  // object 2 again
        archive.WriteObject(&empty);       // object 4 again
        archive.WriteObject(nullptr);
    });
    // A reference to a class is its index with the top bit set, so class 1 is 0x8001, stored as 01
    // 80. A reference to an object is the bare index, and 0 stands for null.
    const QByteArray expected = NewClassTag("CProbe") + ProbeData(7, "a") + NewClassTag("CEmpty") +
                                Bytes({0x01, 0x80}) + ProbeData(8, "b") + Bytes({0x02, 0x00}) +
                                Bytes({0x04, 0x00}) + Bytes({0x00, 0x00});
    // Compared as hexadecimal text, so that a failure shows the bytes in readable form.
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    Load(bytes, [](CArchive& archive) {
        CArchive::LoadedObject a = archive.ReadObject();
        CArchive::LoadedObject e = archive.ReadObject();
        CArchive::LoadedObject b = archive.ReadObject();
        // Inside the lambda an ASSERT leaves only the lambda, which is enough to keep the lines
        // below from using missing objects.
        ASSERT_TRUE(a.created && e.created && b.created);
        const auto* probeA = dynamic_cast<CProbe*>(a.get());
        const auto* probeB = dynamic_cast<CProbe*>(b.get());
        ASSERT_TRUE(probeA && probeB);
        EXPECT_EQ(probeA->number, 7);
        EXPECT_EQ(probeA->name, "a");
        EXPECT_EQ(probeB->number, 8);
        EXPECT_NE(dynamic_cast<CEmpty*>(e.get()), nullptr);

        // An object met again is not created a second time: the result points to the earlier one,
        // which a, e and b still own here.
        const CArchive::LoadedObject againA = archive.ReadObject();
        EXPECT_FALSE(againA.created);
        EXPECT_EQ(againA.earlier, a.get());
        EXPECT_EQ(archive.ReadObject().earlier, e.get());
        const CArchive::LoadedObject null = archive.ReadObject();
        EXPECT_EQ(null.get(), nullptr);
        EXPECT_EQ(archive.BytesRemaining(), 0u);
    });
}

TEST_F(ArchiveTest, IndexesFrom0x7FFFUseTheLongTag)
{
    // Fill the running index so that a class and an object land beyond the short tags.
    std::vector<std::unique_ptr<CEmpty>> fillers;
    // Writes 0x7FFE objects after their class, so that the last one has index 0x7FFF. That value
    // marks a long tag and can no longer serve as a short one.
    for (int index = 0; index < 0x7FFE; ++index)
        fillers.push_back(std::make_unique<CEmpty>()); // class 1, objects 2 to 0x7FFF
    auto late = MakeProbe(5, "late");                  // class 0x8000, object 0x8001
    auto later = MakeProbe(6, "later");                // object 0x8002
    const QByteArray bytes = Store([&](CArchive& archive) {
        for (const auto& filler : fillers)
            archive.WriteObject(filler.get());
        archive.WriteObject(late.get());
        archive.WriteObject(later.get());
        archive.WriteObject(fillers.back().get());
        archive.WriteObject(late.get());
    });
    // A long tag is FF 7F and then four bytes, low one first, with the top bit marking a class:
    // class 0x8000 is 0x80008000, stored as 00 80 00 80. A new class keeps its short marker even
    // at this index.
    const QByteArray tail = NewClassTag("CProbe") + ProbeData(5, "late") +
                            Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}) + ProbeData(6, "later") +
                            Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}) +
                            Bytes({0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00});
    // Only the end is compared; the fillers take up everything before it.
    EXPECT_EQ(bytes.right(tail.size()).toHex(' '), tail.toHex(' '));

    Load(bytes, [&](CArchive& archive) {
        // Keeps the objects alive, so that the later references can be checked against their
        // addresses.
        std::vector<std::unique_ptr<CObject>> read;
        for (std::size_t index = 0; index < fillers.size(); ++index)
            read.push_back(std::move(archive.ReadObject().created));
        const CArchive::LoadedObject readLate = archive.ReadObject();
        const CArchive::LoadedObject readLater = archive.ReadObject();
        ASSERT_NE(dynamic_cast<CProbe*>(readLater.get()), nullptr);
        EXPECT_EQ(static_cast<CProbe*>(readLater.get())->name, "later");
        EXPECT_EQ(archive.ReadObject().earlier, read.back().get());
        EXPECT_EQ(archive.ReadObject().earlier, readLate.get());
    });
}

TEST_F(ArchiveTest, OwnedListRoundTripsThroughFilesOnDisk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("list.bin"));

    // Covers a name too long for a one-byte length, a negative number and an empty name.
    std::vector<std::unique_ptr<CProbe>> probes;
    probes.push_back(MakeProbe(1, "one"));
    probes.push_back(MakeProbe(2, std::string(300, 't')));
    probes.push_back(MakeProbe(-3, ""));
    {
        // QSaveFile puts the file in place only on commit, so the commit has to succeed before the
        // path is opened for reading.
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        CArchive archive(file, CArchive::Mode::store, registry);
        // A number ahead of the list makes the list start in the middle of the archive.
        archive.WriteInt32(1);
        archive.WriteObjectList(probes);
        ASSERT_TRUE(file.commit());
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CArchive archive(file, CArchive::Mode::load, registry);
    EXPECT_EQ(archive.ReadInt32(), 1);
    const std::vector<std::unique_ptr<CProbe>> read = archive.ReadOwnedObjectList<CProbe>();
    ASSERT_EQ(read.size(), probes.size());
    for (std::size_t index = 0; index < read.size(); ++index) {
        EXPECT_EQ(read[index]->number, probes[index]->number);
        EXPECT_EQ(read[index]->name, probes[index]->name);
    }
    EXPECT_EQ(archive.BytesRemaining(), 0u);
}

// Each element of an owned list gets a sole owner, so an object that appears twice cannot be
// handed out again. Writing accepts such lists; it is the reading that refuses them.
TEST_F(ArchiveTest, OwnedListsRefuseSharedNullAndForeignObjects)
{
    const auto probe = MakeProbe(1, "p");
    CEmpty empty;
    struct Case
    {
        const char* what;
        // Plain pointers, so that a list can hold duplicates, nulls and mixed classes, which a
        // list of unique_ptr<CProbe> could not.
        std::vector<CObject*> objects;
        Cause cause;
    };
    const Case cases[] = {
        {"the same object twice", {probe.get(), probe.get()}, Cause::badIndex},
        {"a null object", {probe.get(), nullptr}, Cause::badIndex},
        {"an object of another class", {probe.get(), &empty}, Cause::badClass},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Store([&](CArchive& archive) { archive.WriteObjectList(c.objects); });
        EXPECT_EQ(LoadFailure(bytes, [](CArchive& archive) { archive.ReadOwnedObjectList<CProbe>(); }),
                  c.cause)
            << c.what;
    }

    // A single owned object may be null, but never one read before.
    const QByteArray twice = Store([&](CArchive& archive) {
        archive.WriteObject(probe.get());
        archive.WriteObject(nullptr);
        archive.WriteObject(probe.get());
    });
    EXPECT_EQ(LoadFailure(twice,
                          [](CArchive& archive) {
                              // The first two reads must succeed, the second with null. Only the
                              // third, which meets a reference to the first object, may throw.
                              EXPECT_NE(archive.ReadOwnedObject<CProbe>(), nullptr);
                              EXPECT_EQ(archive.ReadOwnedObject<CProbe>(), nullptr);
                              archive.ReadOwnedObject<CProbe>();
                          }),
              Cause::badIndex);
}

TEST_F(ArchiveTest, DamagedFramingIsRefusedWithItsCause)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        Cause cause;
    };
    // A sound start that uses up indexes 1 and 2, so 3 is the first index that refers to nothing.
    const QByteArray probe = NewClassTag("CProbe") + ProbeData(1, "x"); // class 1, object 2
    // The kind of a reference must match its target: 02 80 asks for class 2, but index 2 is an
    // object, while 01 00 asks for object 1, which is a class. The long forms meet the same
    // checks, up to the largest object index 0x7FFFFFFF.
    const Case cases[] = {
        {"unknown class name", NewClassTag("CUnknown"), Cause::badClass},
        {"class name in another case", NewClassTag("cprobe"), Cause::badClass},
        {"class name too long to be stored", NewClassTag(std::string(64, 'C').c_str()), Cause::badClass},
        {"schema 1 for a class of schema 0", NewClassTag("CProbe", 1) + ProbeData(1, "x"), Cause::badSchema},
        {"class reference before any class", Bytes({0x01, 0x80}), Cause::badIndex},
        {"class reference to an object", probe + Bytes({0x02, 0x80}), Cause::badIndex},
        {"class reference beyond the index", probe + Bytes({0x03, 0x80}), Cause::badIndex},
        {"long class reference beyond the index", probe + Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}),
         Cause::badIndex},
        {"long class reference 0", probe + Bytes({0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80}), Cause::badIndex},
        {"object reference to a class", probe + Bytes({0x01, 0x00}), Cause::badIndex},
        {"object reference beyond the index", probe + Bytes({0x03, 0x00}), Cause::badIndex},
        {"long object reference beyond the index", probe + Bytes({0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}),
         Cause::badIndex},
    };
    for (const Case& c : cases) {
        // Reads until the data ends or an exception stops it. If all of it were accepted, the
        // cause would be none and the comparison would fail.
        const Cause cause = LoadFailure(c.bytes, [](CArchive& archive) {
            while (archive.BytesRemaining() > 0)
                archive.ReadObject();
        });
        EXPECT_EQ(cause, c.cause) << c.what;
    }
}

TEST_F(ArchiveTest, ClassesComeFromTheArchivesRegistry)
{
    CEmpty empty;
    const QByteArray bytes = Store([&](CArchive& archive) { archive.WriteObject(&empty); });

    // Knows CProbe but not CEmpty, although the archive was stored with a registry that knows
    // both. LoadFailure cannot serve here, as it reads with the fixture's registry.
    ClassRegistry other;
    other.Register(CProbe::runtimeClass);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(buffer, CArchive::Mode::load, other);
    try {
        archive.ReadObject();
        // Reached only if the read does not throw.
        FAIL() << "a class that the registry does not know was created";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.GetCause(), Cause::badClass);
        EXPECT_STREQ(error.what(), "Unexpected file format.");
    }
}

TEST(ClassRegistry, FindsRegisteredClassesByTheirExactName)
{
    ClassRegistry registry;
    EXPECT_EQ(registry.Find("CProbe"), nullptr);
    registry.Register(CProbe::runtimeClass);
    registry.Register(CProbe::runtimeClass); // again: no change
    registry.Register(CEmpty::runtimeClass);
    // Find returns the very descriptor that was registered and not a copy, so descriptors have to
    // outlive the registry.
    EXPECT_EQ(registry.Find("CProbe"), &CProbe::runtimeClass);
    EXPECT_EQ(registry.Find("CEmpty"), &CEmpty::runtimeClass);
    // A mere beginning of a registered name does not match.
    EXPECT_EQ(registry.Find("CProb"), nullptr);

    // A different descriptor under a name already taken. Registering it throws and leaves the
    // first one in place, whereas repeating the same descriptor is harmless.
    const CRuntimeClass impostor = CRuntimeClass::Of<CEmpty>("CProbe");
    EXPECT_THROW(registry.Register(impostor), std::logic_error);
    EXPECT_EQ(registry.Find("CProbe"), &CProbe::runtimeClass);

    // Creates an object from nothing but its stored name, the step that loading depends on.
    const std::unique_ptr<CObject> created = registry.Find("CEmpty")->CreateObject();
    EXPECT_EQ(created->GetRuntimeClass(), &CEmpty::runtimeClass);
    // Schema 0 is what a descriptor gets when none is given, and what NewClassTag writes by
    // default.
    EXPECT_EQ(CProbe::runtimeClass.Schema(), 0);
}
