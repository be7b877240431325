#pragma once

#include "framework/Archive.h"

#include <exception>
#include <string>

// What the user is told when a document or a clipboard payload could not be read (load) or
// written (store): damaged data is an unexpected file format; anything else failed to open or
// save.
std::string SaveLoadErrorMessage(const std::exception& error, CArchive::Mode mode);
