#pragma once

#include <QString>

// The folder that holds the word database itself, as the configuration in the database's base
// folder names it ("config.dat": lines KEY=VALUE, "#" lines and empty lines skipped; the value of
// WORDWARDEN_SUBDIR is relative to the base folder). Without that value, the base folder itself.
QString WordDatabaseFolder(const QString& baseFolder);
