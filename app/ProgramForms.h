#pragma once

// Makes the games and the shell forms that the menu opens known to the shell. A game that
// is not registered here sets itself up on its button and goes no further.
void RegisterProgramForms();
