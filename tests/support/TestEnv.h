#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/Sound.h"

namespace testenv {

// What the program's fatal-file handler throws in tests.
struct FatalFileError : std::runtime_error {
    FatalFileError(const QString& path, const QString& problem)
        : std::runtime_error((path + QStringLiteral(": ") + problem).toStdString()), path(path) {}
    QString path;
};
// What "quit the program" throws in tests.
struct ProgramQuit {};

// A fresh program folder (a copy of the assets), a fast clock, a seeded random source and
// a recording sound player for every test. Forms still loaded at the end are destroyed.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return dir_.path(); }
    QString file(const QString& relative) const;  // "game/names.txt"
    QByteArray readBytes(const QString& relative) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    kit::RecordingSoundPlayer& sounds() { return *sounds_; }
    static constexpr double kTimeScale = 100.0;

private:
    QTemporaryDir dir_;
    kit::RecordingSoundPlayer* sounds_ = nullptr;
};

// Copies the assets folder into `target` (sounds and pictures are linked, not copied).
void copyAssets(const QString& target);

}  // namespace testenv
