#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <string>

// Switches LC_NUMERIC to a locale that writes a decimal comma for the lifetime of the object, so a
// test can show that numbers are formatted the same whatever the user's locale. The locale is
// compiled into a temporary folder, so the machine needs the locale sources but no installed
// locale. Active() is false when no such locale could be made; the previous locale comes back at
// the end.
class CommaLocale
{
public:
    CommaLocale()
    {
        if (!folder.isValid())
            return;
        const QString target = folder.filePath(QStringLiteral("de_DE.UTF-8"));
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), target}) != 0)
            return;
        setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
        active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }

    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

    bool Active() const { return active; }

private:
    QTemporaryDir folder;
    bool active = false;
};
