#pragma once

#include "IDBComponent.h"
#include "IDestructible.h"

#include <array>
#include <memory>
#include <string>

namespace NsLexaSDK {

// The slots of a speller database's components.
enum SpellerDBSlot
{
    SlotDictionary = 0,
    SlotSoundex = 1,
    SlotSoundex2 = 2,
    SlotMistyper = 3,
    SlotUser = 4,
    SlotWords = 5,
    SlotFreq = 6,
    SlotConfig = 7,
    SlotCount = 8,
};

// Everything read from one database folder, loaded at once and read only afterwards.
class CSpellerDB : public IDestructible
{
public:
    explicit CSpellerDB(const char* folder);
    ~CSpellerDB() override;
    CSpellerDB(const CSpellerDB&) = delete;
    CSpellerDB& operator=(const CSpellerDB&) = delete;

    void Destroy() override;
    // The component of a slot; for an empty dictionary slot, the main dictionary.
    const IDBComponent* GetComponent(int slot) const;

    // The file name of each slot.
    static const char* const SlotFiles[SlotCount];

private:
    void Put(int slot, IDBComponent* component);
    void LoadDictionaries(const std::string& folder);

    // Owning slots, each possibly empty. (Boost's nullable pointer array binds references to its
    // empty slots when destroyed, which is undefined behaviour.)
    std::array<std::unique_ptr<IDBComponent>, SlotCount> slots;
};

} // namespace NsLexaSDK
