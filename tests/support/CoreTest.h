#pragma once
#include <QDir>
#include <QString>
#include <QWidget>

#include "TestEnv.h"
#include "core/GameState.h"
#include "platform/Form.h"

namespace testenv {

// A program test that also starts from a fresh shared game state.
class CoreTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        resetGameState();
    }
};

// With the folder named by the environment variable `folderVariable` set, saves the form as
// it stands there as `name`.png.
inline void saveScreenshot(const char* folderVariable, kit::Form& form, const QString& name) {
    const QString dir = qEnvironmentVariable(folderVariable);
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    form.window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace testenv
