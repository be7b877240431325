/*
 * Turns the numbered component slots of a database into typed references. The accessors that
 * return a reference go through Required, while ConfigOf returns the result of its cast and so
 * leaves the null test to its caller.
 */
#include "DatabaseComponents.h"

#include "IDictionary.h"
#include "LexaException.h"
#include "MessageText.h"
#include "MistyperDB.h"
#include "SoundexDB.h"
#include "SpellerConfig.h"
#include "SpellerDB.h"
#include "ThrowSite.h"

namespace NsLexaSDK {

namespace {

template <class T>
const T& Required(const CSpellerDB& db, int slot)
{
    // The cast gives null both for an empty slot and for a component of another type, so both end
    // in the same error, which carries the slot's file name.
    const auto* component = dynamic_cast<const T*>(db.GetComponent(slot));
    if (!component) {
        throw CLexaException(MsgInternalError, CSpellerDB::SlotFiles[slot], LEXA_SITE(Module::SpellerDB));
    }
    return *component;
}

} // namespace

const CSoundexDB& SoundexOf(const CSpellerDB& db)
{
    return Required<CSoundexDB>(db, SlotSoundex);
}

const CMistyperDB& MistyperOf(const CSpellerDB& db)
{
    return Required<CMistyperDB>(db, SlotMistyper);
}

const IDictionary& MainDictionaryOf(const CSpellerDB& db)
{
    return Required<IDictionary>(db, SlotWords);
}

const IDictionary& DictionaryOf(const CSpellerDB& db)
{
    return Required<IDictionary>(db, SlotDictionary);
}

const CSpellerConfig* ConfigOf(const CSpellerDB& db)
{
    return dynamic_cast<const CSpellerConfig*>(db.GetComponent(SlotConfig));
}

} // namespace NsLexaSDK
