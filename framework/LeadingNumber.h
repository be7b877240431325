#pragma once

#include <cstddef>
#include <string_view>

// The number at the start of a text, read as the C library's atoi and atof read it in the C
// locale: leading white space is skipped, reading stops at the first character that does not fit,
// and nothing that fits gives 0. Unlike them, a value beyond the type's range saturates instead of
// being undefined, and only plain decimals are read (no hexadecimal, infinity or not-a-number), so
// every result is finite.
int LeadingInt(std::string_view text);
// consumed, when given, receives the length of the text read, white space included (0 when
// nothing fits).
double LeadingDouble(std::string_view text, std::size_t* consumed = nullptr);
// LeadingDouble held to the range of a float, as atof assigned to a float.
float LeadingFloat(std::string_view text, std::size_t* consumed = nullptr);
