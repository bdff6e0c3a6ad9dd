#pragma once

// The computer opponents' settings file "\game\computer.txt" (21 lines).
void SetComputerDefaults();
void LoadComputerSettings();
void SaveComputerSettings();
