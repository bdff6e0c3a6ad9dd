#pragma once
#include "TestEnv.h"
#include "core/GameState.h"

namespace testenv {

// A program test that also starts from a fresh shared game state.
class CoreTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        resetGameState();
    }
};

}  // namespace testenv
