#pragma once

#include <string>

// The record of the symbol dialog, run through ModalDialog<SymbolEntry>: the text it opens with
// and, after OK, the text with the symbols added (cp1252, lines joined by "\r\n").
struct SymbolEntry
{
    std::string text;
};
