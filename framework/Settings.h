#pragma once

#include <QSettings>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The program's settings: Qt's native settings of organisation "Korvane", application
// "Quillmark", in sections. Integers are the 32-bit values the program keeps (colours as COLORREF,
// flags, sizes); strings are the program's cp1252 text, or Unicode text for file paths.
//
// The stored values are outside input: a value that is absent, not an integer, or out of the
// 32-bit range reads as absent, so the caller's default applies.
class Settings
{
public:
    static inline const QString options = QStringLiteral("Options");
    static inline const QString userProfile = QStringLiteral("UserProfile");
    static inline const QString recentFileList = QStringLiteral("Recent File List");
    static inline const QString settings = QStringLiteral("Settings");

    Settings();

    // Whether the section holds any value.
    bool HasSection(const QString& section) const;

    // A 32-bit value; unsigned values up to 0xFFFFFFFF come back as their 32-bit pattern.
    std::optional<std::int32_t> ReadInt(const QString& section, const QString& key) const;
    std::int32_t GetInt(const QString& section, const QString& key, std::int32_t defaultValue) const;
    void WriteInt(const QString& section, const QString& key, std::int32_t value);

    std::optional<std::string> ReadString(const QString& section, const QString& key) const;
    std::string GetString(const QString& section, const QString& key, const std::string& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const std::string& text);

    // Unicode text kept as it is, for paths that cp1252 cannot hold.
    QString GetQString(const QString& section, const QString& key, const QString& defaultValue) const;
    void WriteQString(const QString& section, const QString& key, const QString& text);

    // Writes everything to the store now (it is also written when the object goes); false when
    // the store could not be written.
    bool Sync();
    // Where the store lies, for messages.
    QString FileName() const { return store.fileName(); }

private:
    std::optional<QString> ReadText(const QString& section, const QString& key) const;
    static QString Path(const QString& section, const QString& key);

    QSettings store;
};
