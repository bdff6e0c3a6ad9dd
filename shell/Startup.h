#pragma once
#include <QString>
#include <functional>
#include <vector>

// The start-up of the program, run by the game-selection form's load: lay out the screen,
// load every setting and table of the core in the order their dependencies need, then set
// the players' placeholders and work out the statistics season.
struct StartupStep {
    QString name;
    std::function<void()> run;
};
const std::vector<StartupStep>& StartupSteps();
void RunStartup();

// Tests watch the start-up: called after each step with the step's name.
void SetStartupObserver(std::function<void(const QString& step)> observer);
