/*
 * Chooses a fixed message by the exception's dynamic type first, and by the archive mode only when
 * that does not decide.
 */
#include "framework/SaveLoadErrorMessage.h"

std::string SaveLoadErrorMessage(const std::exception& error, CArchive::Mode mode)
{
    const auto* archiveError = dynamic_cast<const CArchiveException*>(&error);
    if (archiveError && archiveError->IsFormatError())
        return "Unexpected file format.";
    return mode == CArchive::Mode::load ? "Failed to open document." : "Failed to save document.";
}
