#pragma once

class CArchive;
class CElement;

// The stored form of the fields every element shares, the same in card files, templates and
// the clipboard payload: the text block (text elements only), then the base record. Three
// layouts are read, chosen by the archive's format version (400 current, 200 previous, any
// other the oldest); the current one is always written. Colours are stored as COLORREF and come
// back opaque; the opacity byte carries the transparency.
class ElementRecord
{
public:
    static void Serialize(CArchive& archive, CElement& element);

private:
    static void StoreTextBlock(CArchive& archive, const CElement& element);
    static void LoadTextBlock(CArchive& archive, CElement& element);
    static void StoreBase(CArchive& archive, const CElement& element);
    static void LoadBase(CArchive& archive, CElement& element);
};
