#pragma once

// Symbols of the shared library are hidden unless marked with WW_API.
#define WW_API __attribute__((visibility("default")))
// A member of an exported class that only the library itself may call.
#define WW_LOCAL __attribute__((visibility("hidden")))
