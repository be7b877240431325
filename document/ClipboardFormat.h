#pragma once

// The private clipboard format under which the card view copies and pastes elements. Qt maps
// this MIME type to the Windows clipboard format registered under the name "Korvane_PrintApp",
// so every running copy of the program, on any platform, offers and finds the same format.
inline constexpr const char* ClipboardFormat = "application/x-qt-windows-mime;value=\"Korvane_PrintApp\"";
