#pragma once

// The process-wide instance behind one of the replaceable interfaces (message boxes, file
// dialogs): a stand-in serves until a real instance is installed.
template <class Interface>
class Seam
{
public:
    explicit Seam(Interface& standIn)
        : standIn(standIn)
        , current(&standIn)
    {}

    Interface& Current() const { return *current; }

    // Returns the instance replaced; null puts the stand-in back.
    Interface* Install(Interface* instance)
    {
        Interface* const previous = current;
        current = instance ? instance : &standIn;
        return previous;
    }

private:
    Interface& standIn;
    Interface* current;
};
