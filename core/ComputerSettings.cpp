#include "core/ComputerSettings.h"

// Placeholders until the settings file is read and written.
void SetComputerDefaults() {}
void LoadComputerSettings() {}
void SaveComputerSettings() {}
