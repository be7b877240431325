#pragma once

#include "elements/ElementList.h"

#include <QByteArray>

#include <vector>

class CElement;

// The private clipboard payload that copies elements between cards and between running copies of
// the program: the int32 content version (1 is written), then the elements as an object list in
// the card file's framing, each with its record in the current layout. Positions are kept as in
// memory, with the card's corner at CardOrigin; unlike a card file, nothing is shifted.
class ClipboardElements
{
public:
    static QByteArray Write(const std::vector<CElement*>& elements);

    // The elements of a payload that any program may have put on the clipboard: only the element
    // classes of this program are created, and every count and size is checked against the bytes
    // that remain before anything is allocated. Damaged data throws (CArchiveException for a
    // short or badly framed payload), and every element read before the failure is destroyed.
    // Bytes after the list are ignored: the system may hand over a block larger than its data.
    static ElementList Read(const QByteArray& payload);
};
