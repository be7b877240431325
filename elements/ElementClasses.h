#pragma once

#include "framework/ClassRegistry.h"

// Registers CElement and the twenty element classes under their class names, so that reading a
// card file, a template or the clipboard can create each stored element. Done once at start-up;
// registering again changes nothing.
void RegisterElementClasses(ClassRegistry& registry = ClassRegistry::Global());
