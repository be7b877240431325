/*
 * Turns calls on the properties sheet into lines of text such as "LoadLinePage at 70", so that a
 * test can compare a whole sequence in order. Calls that get an element pass through Record; the
 * others add their line directly.
 */
#pragma once

#include "document/PropertiesSheet.h"
#include "elements/Element.h"

#include <functional>
#include <string>
#include <vector>

// A properties sheet for tests: it records each call with the element's left edge, lets a test
// say what an apply does to the element, and is the current sheet while it lives.
class RecordingPropertiesSheet : public IPropertiesSheet
{
public:
    // Install hands back the sheet it replaces and the destructor installs that one again, so
    // nested sheets must end in the reverse order of their creation.
    RecordingPropertiesSheet()
        : previous(IPropertiesSheet::Install(this))
    {}
    ~RecordingPropertiesSheet() override { IPropertiesSheet::Install(previous); }
    RecordingPropertiesSheet(const RecordingPropertiesSheet&) = delete;
    RecordingPropertiesSheet& operator=(const RecordingPropertiesSheet&) = delete;

    void ShowPagesFor(std::uint16_t typeCode) override
    {
        calls.push_back("ShowPagesFor " + std::to_string(typeCode));
        // The call is already in the list when the exception leaves.
        if (failOnShow)
            throw std::runtime_error("the sheet failed");
    }
    void LoadShapePages(const CElement& element) override { Record("LoadShapePages", element); }
    void LoadLinePage(const CElement& element) override { Record("LoadLinePage", element); }
    void LoadTextPages(const CElement& element) override { Record("LoadTextPages", element); }
    void ApplyShapePages(CElement& element, int refreshPictureAlpha) override
    {
        // Recorded before the callback runs, so the line holds the left edge from before any
        // change the callback makes.
        Record("ApplyShapePages " + std::to_string(refreshPictureAlpha), element);
        if (apply)
            apply(element);
    }
    void ApplyLinePage(CElement& element) override
    {
        Record("ApplyLinePage", element);
        if (apply)
            apply(element);
    }
    void ApplyTextPages(CElement& element) override
    {
        Record("ApplyTextPages", element);
        if (apply)
            apply(element);
    }
    void ShowPane() override { calls.push_back("ShowPane"); }

    std::vector<std::string> calls;
    std::function<void(CElement&)> apply;
    bool failOnShow = false;

private:
    void Record(const std::string& call, const CElement& element)
    {
        calls.push_back(call + " at " + std::to_string(element.GetRect().left));
    }

    IPropertiesSheet* previous;
};
