#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/Form.h"
#include "shell/GameForms.h"
#include "support/CoreTest.h"

// A stand-in game for the shell's tests: a set-up form and a scoreboard that keep the
// game-form contract, and a game loop of one player that waits for darts (through the
// core's WaitForDart and its throw prompt, or a plain game wait on the dart record),
// pauses between darts and ends with the game-over box.
namespace fakegame {

// A shell test: a fresh program folder and shared state, no game or form registered, a
// fixed date (3 June 2026), and no start-up observer.
class ShellTest : public testenv::CoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the game-selection form, which runs the whole start-up.
    static kit::Form& startProgram();
};

struct Options {
    int darts = 3;             // darts in one game
    double pauseSeconds = 0;   // a game pause after every dart
    bool realDartWait = true;  // WaitForDart with frmKeyCheck / frmKeyTrap; else a game
                               // wait until DartInput.KeyCode is not 0
    int autoThrowKey = 0;      // virtual key thrown for the player as soon as the prompt
                               // is up (realDartWait), or written into KeyCode (otherwise);
                               // 0: the test throws
    bool endWithGameOver = true;
    QString playerName = QStringLiteral("ALICE");
    // Called once the scoreboard is up, before the first dart (a test may load the menu
    // bar here, as a game's scoreboard set-up does).
    std::function<void()> onScoreboardUp;
};

// What the fake game saw.
struct Log {
    int plays = 0;        // CmdPlay_Click calls
    int completed = 0;    // games that reached their end
    int abandoned = 0;    // games unwound by an abandon
    int returns = 0;      // cmdReturn_Click calls
    int dartsThrown = 0;  // darts the loop got (all games)
    int depth = 0;        // CmdPlay_Click calls on the stack now
    int maxDepth = 0;
    bool waiting = false;              // the loop is inside a dart wait
    std::vector<quintptr> stackMarks;  // address of a local of each CmdPlay_Click
    int setupLoads = 0;                // loads of the set-up form
    QString gameIdAtLoad;              // GameId as the set-up form's load found it
    float promptTopAtLoad = 0;         // PromptTop as the set-up form's load found it
};

// Registers the fake game's forms for `gameIndex` with the shell, and resets the log.
void install(int gameIndex = 0, const Options& options = {});
Options& options();
Log& log();

// Loads the key files of the default board model, makes it the board model and returns
// the virtual key of the board's single 1 (what autoThrowKey wants with realDartWait).
int prepareBoardKeys();

class frmGamesFake : public GameSetupForm {
public:
    static constexpr const char* kName = "frmGamesFake";
    frmGamesFake();
    void Form_Load() override;
    void CmdPlay_Click() override;
    void cmdReturn_Click() override;
};

class frmDisplayFake : public kit::Form {
public:
    static constexpr const char* kName = "frmDisplayFake";
    frmDisplayFake();
    void Form_Load() override;
    void Form_Activate() override;
};

// Answers a form that waits inside its own load (a dialog): each time a new instance of
// the form named `formName` is loaded and visible, `answer` runs on it once. Checked on a
// short timer, so it works from inside any wait.
class FormAnswerer : public QObject {
public:
    FormAnswerer(const QString& formName, std::function<void(kit::Form&)> answer);
    ~FormAnswerer() override;
    int answered() const { return answered_; }

protected:
    // A form that is up only briefly (a 2-second notice) is caught when its window is
    // shown, not only by the poll, which a busy machine may run too late.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerNewForm();
    QString name_;
    std::function<void(kit::Form&)> answer_;
    QTimer* timer_;
    QPointer<kit::Form> last_;
    int answered_ = 0;
};

}  // namespace fakegame
