/*
 * Builds all components of a speller database from one folder and keeps each in a numbered slot
 * that owns it. The constructor loads the dictionaries first, then the sound, typing error and
 * option data. Callers fetch components by slot number and release the whole set through Destroy.
 */
#include "SpellerDB.h"

#include "CompositeDictionary.h"
#include "FSMDictionary.h"
#include "MistyperDB.h"
#include "SoundexDB.h"
#include "SpellerConfig.h"
#include "UserDictionary.h"

#include <exception>
#include <memory>
#include <string>

namespace NsLexaSDK {

const char* const CSpellerDB::SlotFiles[SlotCount] = {
    "", "soundex.bin", "soundex2.bin", "errorfreq.conf", "user.src", "words.bin", "freq.bin", "speller.cfg",
};

CSpellerDB::CSpellerDB(const char* folder)
{
    // "db" becomes "db/", while "db\" stays as it is; a null folder leaves bare file names.
    std::string base = folder ? folder : "";
    if (!base.empty() && base.back() != '\\' && base.back() != '/') {
        base += '/';
    }
    auto path = [&](int slot) { return base + SlotFiles[slot]; };
    LoadDictionaries(base);
    // Both soundex files feed this one component, so SlotSoundex2 itself stays empty.
    Put(SlotSoundex, new CSoundexDB(path(SlotSoundex2).c_str(), path(SlotSoundex).c_str()));
    Put(SlotMistyper, new CMistyperDB(path(SlotMistyper).c_str()));
    Put(SlotConfig, new CSpellerConfig(path(SlotConfig).c_str()));
}

void CSpellerDB::LoadDictionaries(const std::string& folder)
{
    try {
        // The main list goes first, so an empty SlotWords in the handler means that it was the one
        // that failed.
        Put(SlotWords, new CFSMDictionary((folder + SlotFiles[SlotWords]).c_str()));
        Put(SlotUser, new CUserDictionary((folder + SlotFiles[SlotUser]).c_str()));
    } catch (const std::exception&) {
        // A standard failure in the user list only costs the user list.
        if (!slots[SlotWords]) {
            throw;
        }
    }
    const auto* main = dynamic_cast<const IInsideDictionary*>(GetComponent(SlotWords));
    const auto* user = dynamic_cast<const IInsideDictionary*>(GetComponent(SlotUser));
    Put(SlotDictionary, new CCompositeDictionary(main, user));
}

CSpellerDB::~CSpellerDB()
{
    // Slots are emptied from 0 upwards so that the composite goes before the two dictionaries it
    // was given pointers to; the array alone would destroy its last element first.
    for (auto& slot : slots) {
        slot.reset();
    }
}

void CSpellerDB::Destroy()
{
    delete this;
}

void CSpellerDB::Put(int slot, IDBComponent* component)
{
    slots[static_cast<std::size_t>(slot)].reset(component);
}

const IDBComponent* CSpellerDB::GetComponent(int slot) const
{
    if (slot < 0 || slot >= SlotCount) {
        return nullptr;
    }
    if (slot == SlotDictionary && !slots[SlotDictionary]) {
        slot = SlotWords;
    }
    return slots[static_cast<std::size_t>(slot)].get();
}

} // namespace NsLexaSDK
