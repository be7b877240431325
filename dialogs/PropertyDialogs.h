#pragma once

// Installs the dialogs the property pages open: the shadow dialog and the system's colour dialog.
void InstallPropertyDialogs();
