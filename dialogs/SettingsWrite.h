#pragma once

#include <string>

class Settings;

// Writes what the dialog has put into the settings and tells the user when the settings file
// could not be written; what names the lost value ("Your profile"). False after a failure.
bool ReportFailedWrite(Settings& settings, const std::string& what);
