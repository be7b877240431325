/*
 * Checks Settings against a real QSettings store, both through its own methods and by writing or
 * reading the file underneath. ReadInt returns an empty optional for an absent or unusable value,
 * while the Get methods put the caller's default in its place. The tests rely on Store() opening
 * the same store as Settings, and on that store being a text file, as QSettings keeps it on Linux.
 */
#include "framework/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Every test starts from an empty store, even when the tests share one process.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { Store().clear(); }

    // QSettings cannot be copied; returning the new object works because C++17 builds it in place
    // for the caller.
    static QSettings Store()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvane"),
                         QStringLiteral("Quillmark"));
    }

    // Replaces the store by a file as a user or another program may have left it.
    static void WriteStoreFile(const QByteArray& contents)
    {
        const QString path = Store().fileName();
        // The folder may not exist before anything has been saved, and opening a QFile does not
        // create it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
};

} // namespace

TEST_F(SettingsTest, AbsentValuesReadAsTheDefault)
{
    const Settings settings;
    EXPECT_FALSE(settings.HasSection(Settings::options));
    EXPECT_EQ(settings.ReadInt(Settings::options, QStringLiteral("GridSize")), std::nullopt);
    EXPECT_EQ(settings.GetInt(Settings::options, QStringLiteral("GridSize"), 40), 40);
    EXPECT_EQ(settings.GetString(Settings::userProfile, QStringLiteral("Name"), "none"), "none");
    EXPECT_EQ(settings.GetQString(Settings::recentFileList, QStringLiteral("File1"), QString()), QString());
}

TEST_F(SettingsTest, WrittenValuesLastAndIntegersAreStoredAsIntegers)
{
    {
        // The inner scope destroys this object before the values are read back through another one
        // and from the file.
        Settings settings;
        settings.WriteInt(Settings::options, QStringLiteral("GridSize"), 60);
        settings.WriteInt(Settings::options, QStringLiteral("cs_x"), -5);
        settings.WriteInt(Settings::options, QStringLiteral("GridColor"), 0x00E6E6E6);
        // 0x80 is the euro sign in cp1252 but a control character in Latin-1, so it exposes a
        // conversion that mixes the two.
        settings.WriteString(Settings::userProfile, QStringLiteral("Name"), "J\xFCrgen M\x80ller");
        // A path may hold characters outside cp1252, such as U+4E2D here, hence the QString form.
        settings.WriteQString(Settings::recentFileList, QStringLiteral("File1"),
                              QString::fromUtf8("/home/\u4E2D/card.qlf"));
    }
    const Settings settings;
    EXPECT_TRUE(settings.HasSection(Settings::options));
    EXPECT_TRUE(settings.HasSection(Settings::recentFileList));
    EXPECT_EQ(settings.GetInt(Settings::options, QStringLiteral("GridSize"), 0), 60);
    EXPECT_EQ(settings.GetInt(Settings::options, QStringLiteral("cs_x"), 0), -5);
    EXPECT_EQ(settings.GetInt(Settings::options, QStringLiteral("GridColor"), 0), 0x00E6E6E6);
    EXPECT_EQ(settings.GetString(Settings::userProfile, QStringLiteral("Name"), ""), "J\xFCrgen M\x80ller");
    EXPECT_EQ(settings.GetQString(Settings::recentFileList, QStringLiteral("File1"), QString()),
              QString::fromUtf8("/home/\u4E2D/card.qlf"));

    QFile file(Store().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    EXPECT_TRUE(contents.contains("GridSize=60")) << contents.toStdString();
    // 0x00E6E6E6 is 230 * 65536 + 230 * 256 + 230 = 15132390, written in plain decimal.
    EXPECT_TRUE(contents.contains("GridColor=15132390")) << contents.toStdString();
}

TEST_F(SettingsTest, HostileValuesReadAsTheDefaultAndNeverCrash)
{
    // The doubled backslashes reach the file as single ones, for QSettings to decode. QSettings
    // splits unquoted values at commas, so List and Name arrive as lists of strings.
    WriteStoreFile("[Options]\n"
                   "Word=abc\n"
                   "Fraction=1.5\n"
                   "Empty=\n"
                   "Padded= 7 \n"
                   "Negative=-2147483648\n"
                   "AllBits=4294967295\n"
                   "TooBig=4294967296\n"
                   "TooSmall=-2147483649\n"
                   "Hex=0x10\n"
                   "List=1, 2\n"
                   "Blob=@ByteArray(\\0\\x1)\n"
                   "Broken=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
                   "[UserProfile]\n"
                   "Name=Smith, John\n"
                   "City=\xE4\xB8\xAD\n");
    const Settings settings;
    struct Case
    {
        const char* key;
        std::optional<std::int32_t> value;
    };
    // Whole decimal numbers from -2147483648 to 4294967295 are accepted, also with blanks around
    // them. Those above 2147483647 keep their 32 bits, so 4294967295 reads as -1; 4294967296 needs
    // a 33rd bit and is refused.
    const Case cases[] = {
        {"Word", std::nullopt},
        {"Fraction", std::nullopt},
        {"Empty", std::nullopt},
        {"Padded", 7},
        {"Negative", std::numeric_limits<std::int32_t>::min()},
        {"AllBits", -1},
        {"TooBig", std::nullopt},
        {"TooSmall", std::nullopt},
        {"Hex", std::nullopt},
        {"List", std::nullopt},
        {"Blob", std::nullopt},
        {"Broken", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings.ReadInt(Settings::options, QString::fromLatin1(c.key)), c.value) << c.key;
    EXPECT_EQ(settings.GetInt(Settings::options, QStringLiteral("Word"), 12), 12);

    // A hand-written text with a comma is still the text; a character outside cp1252 becomes '?'.
    EXPECT_EQ(settings.GetString(Settings::userProfile, QStringLiteral("Name"), ""), "Smith, John");
    // The bytes E4 B8 AD are one character in UTF-8, so a single '?' comes out, not three.
    EXPECT_EQ(settings.GetString(Settings::userProfile, QStringLiteral("City"), ""), "?");
}
