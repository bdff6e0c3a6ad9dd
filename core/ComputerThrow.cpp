#include "core/ComputerThrow.h"

#include "core/GameState.h"

// Placeholder until the throw model lands: every simulated dart misses the board.
void ThrowComputerDart() { G.DartInput.KeyCode = kKeyOffBoard; }
void ThrowGhostDart() { G.DartInput.KeyCode = kKeyOffBoard; }
