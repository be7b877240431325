#pragma once

#include <QString>

// The decimal number at the start of a typed text, as the size fields read it: white space, an
// optional sign, digits with an optional fraction and exponent; whatever follows is ignored. A
// text that does not start with a number reads as 0. Always with a full stop, whatever the locale.
double LeadingNumber(const QString& text);
