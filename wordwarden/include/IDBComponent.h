#pragma once

namespace NsLexaSDK {

// Root of every component of a speller database.
class IDBComponent
{
public:
    virtual ~IDBComponent() = default;
};

} // namespace NsLexaSDK
