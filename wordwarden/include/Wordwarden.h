#pragma once

// The public interface of the spell-checking library: everything a client needs.

#include "Destructible.h"
#include "FSMDictionary.h"
#include "ICandidates.h"
#include "IDestructible.h"
#include "ISpellCheck.h"
#include "LexaBaseException.h"
#include "LexaException.h"
#include "LexaFileException.h"
#include "LexaMemoryException.h"
#include "LexaSTLException.h"
#include "Log.h"
#include "WordwardenExport.h"

namespace NsLexaSDK {

// Loads the word database of the folder that holds config.dat. Never null: failures throw.
WW_API IDestructible* LoadWordwardenDB(const char* path);

// A new checker over a database from LoadWordwardenDB. Never null: failures throw.
WW_API ISpellCheck* CreateWordwarden(IDestructible* db, int flags);

// Writes "Wordwarden: ...", the base component's version and the first line of the database's
// version.txt, one per line, into buffer when it is longer than the text. Always true.
WW_API bool GetWordwardenVersion(char* buffer, int length, const char* path);

// The generators' trace sink; null until a client sets its stream.
WW_API extern CLog g_SpLog;

} // namespace NsLexaSDK
