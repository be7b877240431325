#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers shared by the dialogs, the print code and the file readers. Text is the
// program's 8-bit text; numbers are always written with a full stop, whatever the user's locale.

// The text without the C locale's white space (space, tab, line feed, vertical tab, form feed and
// carriage return) at either end, whatever locale the process runs in.
std::string_view TrimWhiteSpace(std::string_view text);

// The value in decimal ("%d").
std::string IntToString(int value);

// The value with 1 to 4 decimals ("%2.1f" to "%2.4f"); any other count gives six decimals ("%2f").
std::string FormatDouble(double value, int decimals);

// FormatDouble of the value widened to double.
std::string FormatFloat(float value, int decimals);

// The text of rest before the first delimiter; rest keeps what follows it and found becomes true.
// Without a delimiter in rest (or with an empty delimiter) the result is empty, rest is left as it
// is and found becomes false.
std::string CutFirstToken(std::string& rest, const std::string& delimiter, bool& found);

// The text cut at every delimiter: n delimiters give n + 1 pieces, empty ones included. With
// maxPieces other than -1 at most that many pieces before the last delimiter are returned and the
// rest is dropped. An empty delimiter gives the whole text as one piece.
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter, int maxPieces);
