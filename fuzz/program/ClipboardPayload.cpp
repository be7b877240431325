// The clipboard payload on hostile data: reading either gives elements or throws, and whatever
// was read is written back into a payload that reads again and writes again byte for byte.
#include "document/ClipboardElements.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

std::vector<CElement*> Pointers(const ElementList& elements)
{
    std::vector<CElement*> pointers;
    for (const auto& element : elements)
        pointers.push_back(element.get());
    return pointers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ElementList pasted;
    try {
        pasted = ClipboardElements::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const std::exception&) {
        return 0;
    }
    const QByteArray written = ClipboardElements::Write(Pointers(pasted));
    try {
        if (ClipboardElements::Write(Pointers(ClipboardElements::Read(written))) != written)
            std::abort();
    } catch (const std::exception&) {
        std::abort();
    }
    return 0;
}
