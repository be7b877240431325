/*
 * Presents a loaded automaton image as a dictionary that can be walked letter by letter. The
 * overloads taking a two-pointer state work on its first pointer and hand over to those taking a
 * bare pointer, which ask the image. A walk starts at Begin, moves with Next and is tested with
 * IsFinalState or CheckEnding.
 */
#include "FSMDictionary.h"

#include "DfaImage.h"
#include "LexaException.h"
#include "ThrowSite.h"

namespace NsLexaSDK {

CFSMDictionary::CFSMDictionary(const char* path)
    : image(std::make_unique<CDfaImage>())
{
    // A failed load throws from the constructor, so no dictionary object exists without its
    // automaton.
    if (!image->LoadFromFile(path)) {
        throw CLexaException("Unable to load automaton %s", path, LEXA_SITE(Module::Dictionary));
    }
}

CFSMDictionary::~CFSMDictionary() = default;

int CFSMDictionary::FindWord(const char* word) const
{
    return image->Lookup(word, "");
}

void CFSMDictionary::Next(StateT<2>* state, char c) const
{
    if (state) {
        Next(state->ptr[0], c);
    }
}

StateT<2> CFSMDictionary::Begin() const
{
    return {{BeginVoid(), nullptr}};
}

bool CFSMDictionary::IsFinalState(const StateT<2>& state) const
{
    return CDfaImage::IsFinal(state.ptr[0]);
}

bool CFSMDictionary::CheckEnding(const StateT<2>& state, const char* text, int len) const
{
    return CheckEnding(state.ptr[0], text, len);
}

int CFSMDictionary::GetTransitions(const StateT<2>& state, char* labels, int len) const
{
    return GetTransitions(state.ptr[0], labels, len);
}

void CFSMDictionary::Next(const void*& state, char c) const
{
    // A null state is a walk that has already failed; it stays null however many letters follow.
    if (state) {
        state = image->Next(state, c);
    }
}

const void* CFSMDictionary::BeginVoid() const
{
    return image->StartState();
}

bool CFSMDictionary::CheckEnding(const void* state, const char* text, int len) const
{
    if (!state) {
        return false;
    }
    // A null text is refused only when len is positive, because with no letters to follow the text
    // is not needed.
    if (len > 0 && !text) {
        return false;
    }
    return CDfaImage::IsFinal(image->Walk(state, text, len));
}

int CFSMDictionary::GetTransitions(const void* state, char* labels, int len) const
{
    return image->GetTransitions(state, labels, len);
}

} // namespace NsLexaSDK
