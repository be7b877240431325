#pragma once

#include <cstdint>

class CElement;

// A 64-bit digest of everything an element's drawing depends on: its class, every attribute it
// stores and draws with (colours as drawn, with the opacity in their alpha; the text and font of a
// text), the line's direction, the points of a point list and the identity and version of a
// picture's pixels. Two elements with the same
// fingerprint draw the same pixels, so a clone in the undo history has its original's; an element
// that changes in any way that shows gets another. The lock and the document's shadow defaults
// do not show. A class that adds data of its own to its drawing must add it here.
std::uint64_t ElementFingerprint(const CElement& element);
