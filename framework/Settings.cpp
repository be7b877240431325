/*
 * Keeps section and key values in one QSettings store. Typed reads all go through ReadText, which
 * yields text or nothing; ReadInt parses that text, ReadString converts it to cp1252, and the Get
 * methods replace nothing with the caller's default. Writes use the same joined path, so a value
 * is found again under the section and key it was written with.
 */
#include "framework/Settings.h"

#include "framework/Windows1252.h"

#include <QStringList>

#include <limits>

Settings::Settings()
    : store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvane"),
            QStringLiteral("Quillmark"))
{}

QString Settings::Path(const QString& section, const QString& key)
{
    // QSettings takes the slash as its group separator: section Options and key Width give
    // Options/Width, which HasSection then sees as the child group Options.
    return section + QLatin1Char('/') + key;
}

bool Settings::HasSection(const QString& section) const
{
    return store.childGroups().contains(section);
}

std::optional<QString> Settings::ReadText(const QString& section, const QString& key) const
{
    const QVariant value = store.value(Path(section, key));
    if (!value.isValid())
        return std::nullopt;
    // A stored text with a comma reads back as a list when it was written by hand without quotes.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<std::int32_t> Settings::ReadInt(const QString& section, const QString& key) const
{
    // Going through text lets a stored number and a hand-edited " 42 " both read as 42.
    const std::optional<QString> text = ReadText(section, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text->trimmed().toLongLong(&ok);
    // The upper bound is the unsigned maximum, so signed and unsigned spellings both pass: -1 and
    // 4294967295 are accepted, 4294967296 is not.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > qlonglong(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    // The unsigned step keeps the low 32 bits, so 4294967295 becomes -1.
    return std::int32_t(std::uint32_t(value));
}

std::int32_t Settings::GetInt(const QString& section, const QString& key, std::int32_t defaultValue) const
{
    return ReadInt(section, key).value_or(defaultValue);
}

void Settings::WriteInt(const QString& section, const QString& key, std::int32_t value)
{
    store.setValue(Path(section, key), value);
}

std::optional<std::string> Settings::ReadString(const QString& section, const QString& key) const
{
    const std::optional<QString> text = ReadText(section, key);
    if (!text)
        return std::nullopt;
    return Windows1252::FromQString(*text);
}

std::string Settings::GetString(const QString& section, const QString& key,
                                const std::string& defaultValue) const
{
    return ReadString(section, key).value_or(defaultValue);
}

void Settings::WriteString(const QString& section, const QString& key, const std::string& text)
{
    store.setValue(Path(section, key), Windows1252::ToQString(text));
}

QString Settings::GetQString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ReadText(section, key).value_or(defaultValue);
}

void Settings::WriteQString(const QString& section, const QString& key, const QString& text)
{
    store.setValue(Path(section, key), text);
}

bool Settings::Sync()
{
    store.sync();
    // setValue reports nothing, so a failed write shows only in the status after the sync.
    return store.status() == QSettings::NoError;
}
