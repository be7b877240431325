#pragma once

#include "document/PropertiesSheet.h"

#include <string>
#include <vector>

// A properties sheet for tests: it is the current sheet while it lives and records, in order, the
// page sets shown ("pages 116"), the pane being opened ("pane") and each element loaded.
class RecordingSheet : public IPropertiesSheet
{
public:
    RecordingSheet()
        : previous(Install(this))
    {}
    ~RecordingSheet() override { Install(previous); }
    RecordingSheet(const RecordingSheet&) = delete;
    RecordingSheet& operator=(const RecordingSheet&) = delete;

    void ShowPagesFor(std::uint16_t typeCode) override
    {
        calls.push_back("pages " + std::to_string(typeCode));
    }
    void LoadShapePages(const CElement& element) override { loaded.push_back(&element); }
    void LoadLinePage(const CElement& element) override { loaded.push_back(&element); }
    void LoadTextPages(const CElement& element) override { loaded.push_back(&element); }
    void ApplyShapePages(CElement&, int) override {}
    void ApplyLinePage(CElement&) override {}
    void ApplyTextPages(CElement&) override {}
    void ShowPane() override { calls.push_back("pane"); }

    std::vector<std::string> calls;
    std::vector<const CElement*> loaded;

private:
    IPropertiesSheet* previous;
};
