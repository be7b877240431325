#pragma once

namespace NsLexaSDK {

// Common state of the library's file loaders.
class CLoaderBase
{
public:
    enum State
    {
        Loaded = 0,
        Closed = 1,
        Closing = 2,
    };

    virtual ~CLoaderBase() = default;
    virtual void Close(bool noThrow);

    int GetState() const { return state; }

protected:
    int state = Closed;
};

} // namespace NsLexaSDK
