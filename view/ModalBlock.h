#pragma once

class QWidget;

// Whether an open modal dialog keeps the mouse and the keys away from widget (or, for null, from
// the main window's menus and tool bars). Assistive tools press controls directly, past the
// dialog, so their presses ask first.
bool BlockedByModalDialog(const QWidget* widget);
