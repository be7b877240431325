// words.bin as it comes: a refused image is fine; an accepted one must walk without leaving it.
#include "DfaImage.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Walks every path of up to a few characters and looks up the words met on the way.
void Explore(const NsLexaSDK::CDfaImage& image, const void* state, std::string& word, int depth)
{
    char labels[256];
    const int count = image.GetTransitions(state, labels, 256);
    image.Lookup(word.c_str(), "");
    if (depth == 0) {
        return;
    }
    for (int n = 0; n < count && n < 8; ++n) {
        const void* next = state;
        int sum = 0;
        image.Step(next, labels[n], sum);
        if (next) {
            word.push_back(labels[n]);
            Explore(image, next, word, depth - 1);
            word.pop_back();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    NsLexaSDK::CDfaImage image;
    if (!image.Load(in)) {
        return 0;
    }
    std::string word;
    Explore(image, image.StartState(), word, 4);
    for (const char* probe : {"a", "the", "\xFF\x01", ""}) {
        image.Lookup(probe, "-");
    }
    return 0;
}
