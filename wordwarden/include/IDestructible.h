#pragma once

namespace NsLexaSDK {

// A library object whose holder releases it with Destroy, never with its own delete.
class IDestructible
{
public:
    virtual void Destroy() = 0;
    virtual ~IDestructible() = default;
};

} // namespace NsLexaSDK
