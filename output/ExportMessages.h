#pragma once

#include <QString>

#include <string>

// What the export tells the user in more than one place.

// A path as the user's messages show it, in the program's text.
std::string DisplayPath(const QString& path);
// The message of a failure nobody expected.
void ShowUnexpectedError();
