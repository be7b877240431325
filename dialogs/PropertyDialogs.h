#pragma once

// Installs the dialogs the property pages open: the shadow dialog, the effect dialogs of the Image
// page, the symbol dialog of the Text page and the system's colour dialog.
void InstallPropertyDialogs();
