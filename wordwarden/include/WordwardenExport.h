#pragma once

// Symbols of the shared library are hidden unless marked with WW_API.
#define WW_API __attribute__((visibility("default")))
