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
    std::string base = folder ? folder : "";
    if (!base.empty() && base.back() != '\\' && base.back() != '/') {
        base += '/';
    }
    auto path = [&](int slot) { return base + SlotFiles[slot]; };
    LoadDictionaries(base);
    Put(SlotSoundex, new CSoundexDB(path(SlotSoundex2).c_str(), path(SlotSoundex).c_str()));
    Put(SlotMistyper, new CMistyperDB(path(SlotMistyper).c_str()));
    Put(SlotConfig, new CSpellerConfig(path(SlotConfig).c_str()));
}

void CSpellerDB::LoadDictionaries(const std::string& folder)
{
    try {
        Put(SlotWords, new CFSMDictionary((folder + SlotFiles[SlotWords]).c_str()));
        Put(SlotUser, new CUserDictionary((folder + SlotFiles[SlotUser]).c_str()));
    } catch (const std::exception&) {
        // A standard failure in the user list only costs the user list.
        if (slots.is_null(SlotWords)) {
            throw;
        }
    }
    const auto* main = dynamic_cast<const IInsideDictionary*>(GetComponent(SlotWords));
    const auto* user = dynamic_cast<const IInsideDictionary*>(GetComponent(SlotUser));
    Put(SlotDictionary, new CCompositeDictionary(main, user));
}

CSpellerDB::~CSpellerDB()
{
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        slots.replace(slot, nullptr);
    }
}

void CSpellerDB::Destroy()
{
    delete this;
}

void CSpellerDB::Put(int slot, IDBComponent* component)
{
    std::unique_ptr<IDBComponent> owned(component);
    slots.replace(static_cast<std::size_t>(slot), owned.release());
}

const IDBComponent* CSpellerDB::GetComponent(int slot) const
{
    if (slot < 0 || slot >= SlotCount) {
        return nullptr;
    }
    if (slot == SlotDictionary && slots.is_null(SlotDictionary)) {
        slot = SlotWords;
    }
    const auto index = static_cast<std::size_t>(slot);
    return slots.is_null(index) ? nullptr : &slots[index];
}

} // namespace NsLexaSDK
