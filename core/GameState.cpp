#include "core/GameState.h"

#include <new>

void arrayIndexError(int index, int size) {
    qFatal("index %d is outside an array of %d elements", index, size);
}

namespace {
// Kept on the heap: the histories and the board map are too big for a stack copy.
GameState* instance() {
    static GameState* g = new GameState;
    return g;
}
}  // namespace

GameState& G = *instance();

void resetGameState() {
    GameState* g = instance();
    g->~GameState();
    new (g) GameState;
}
