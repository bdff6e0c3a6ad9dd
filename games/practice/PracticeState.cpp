/*
 * Holds the single drill state behind PR; a reset overwrites it in place.
 */
#include "games/practice/PracticeState.h"

namespace {
PracticeState& instance() {
    static PracticeState state;
    return state;
}
}  // namespace

PracticeState& PR = instance();

void resetPracticeState() {
    PR = PracticeState{};
}
