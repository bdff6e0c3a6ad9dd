// The dart wait with its stuck-panel check and throw prompt, driven by key events on the
// prompt forms; the remove-darts panel; pauses and random draws.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QtTest/QTest>
#include <cmath>
#include <set>

#include "core/DartWait.h"
#include "core/PromptForms.h"
#include "core/Timing.h"
#include "DartTestSupport.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/HeldKeys.h"
#include "platform/Random.h"
#include "support/TestBoard.h"

using namespace dartstest;
using testenv::TestBoard;

namespace {

constexpr int kS01 = '1', kS11 = 'Q', kS12 = 'W', kS13 = 'E', kD03 = 'D';
constexpr int kInnerBull = 221, kSkip = 112, kHome = 36;

class FakeDisplay : public kit::Form {
public:
    static constexpr const char* kName = "frmFakeDisplay";
    FakeDisplay() : Form(QString::fromLatin1(kName)) { addShape(QStringLiteral("bdrKeyTrap")); }
};

class DartWait : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        setUpBoard();
        G.PromptLeft = 5100;
        G.PromptTop = 7200;
        G.PromptWidth = kPromptPanelWidth;
        G.PromptHeight = kPromptPanelHeight;
    }
    // Each row of a table starts as a test does: fresh game state, no forms, no key held,
    // the board loaded, no sound played.
    void startCase() {
        resetGameState();
        kit::Forms::destroyAll();
        kit::HeldKeys::clear();
        setUpBoard();
        sounds().clear();
    }
    int played(const char* file) {
        int n = 0;
        for (const auto& p : sounds().played) n += p.file == file;
        return n;
    }
    static frmKeyCheck& check() { return *kit::Forms::find<frmKeyCheck>(); }
    static KeyScript::Step onThrowPrompt(std::function<void()> act) {
        return {hasKeys<frmKeyTrap>, std::move(act)};
    }
    static KeyScript::Step onCheck(std::function<void()> act) {
        return {hasKeys<frmKeyCheck>, std::move(act)};
    }
    static KeyScript::Step tapAtPrompt(int key) {
        return onThrowPrompt([key] { TestBoard::tap(key); });
    }
};

TEST_F(DartWait, TheFirstKeyAtThePromptIsTheDart) {
    KeyScript script({tapAtPrompt(kInnerBull)});
    WaitForDart();
    ASSERT_FALSE(script.stuck());
    EXPECT_EQ(G.DartInput.KeyCode, kInnerBull);
    EXPECT_EQ(G.DartInput.SegmentCode, "D25");
    EXPECT_EQ(G.DartInput.Points, 50);
    EXPECT_FALSE(kit::Forms::find<frmKeyTrap>()->visible());
    EXPECT_FALSE(check().visible());
}

// Holds the program for every synchronous sound, like the real player; during the first
// hold the display server queues what `duringHold` sends, as the board's keys pressed then.
class HoldingPlayer : public kit::RecordingSoundPlayer {
public:
    std::function<void()> duringHold;
    void play(const QString& path, bool synchronous) override {
        RecordingSoundPlayer::play(path, synchronous);
        if (!synchronous) return;
        if (auto send = std::exchange(duringHold, {})) send();
        QThread::msleep(20);
    }
    int count(const char* file) const {
        int n = 0;
        for (const auto& p : played) n += p.file == file;
        return n;
    }
};

// A dart thrown soon after another: its key comes while the program is held by the last
// dart's sound, or during the stuck-panel check before the next prompt. The keys are the
// display server's, queued with their own time stamps (ms after the last dart's key-down).
TEST_F(DartWait, KeysTappedDuringAHoldOrTheCheckAreDartsInOrder) {
    constexpr int kT20 = 118;
    struct Key {
        int key;
        int downMs;
        int upMs;  // -1: still down
    };
    struct Case {
        const char* what;
        std::vector<Key> duringHold;
        std::vector<Key> duringCheck;
        QStringList darts;  // after the treble; the last one is thrown at "THROW DART"
        bool stuck;
    };
    const Case cases[] = {
        {"a tap during the hold is scored", {{kS11, 150, 230}}, {}, {"S11", "S13"}, false},
        {"a tap during the check is scored", {}, {{kS11, 600, 680}}, {"S11", "S13"}, false},
        {"taps during the hold and the check are scored in order",
         {{kS11, 120, 180}, {kD03, 260, 300}},
         {{kS12, 700, 760}},
         {"S11", "D03", "S12", "S13"},
         false},
        {"a second key 50 ms after the dart is the same hit", {{kS11, 50, 90}}, {}, {"S13"}, false},
        {"a second key 50 ms after an early dart is the same hit",
         {{kS11, 150, 230}, {kS12, 200, 260}},
         {},
         {"S11", "S13"},
         false},
        {"a key still down at the tick is stuck", {{kS12, 150, -1}}, {}, {"S13"}, true},
        {"a key that repeats is stuck", {}, {{kS12, 600, -2}}, {"S13"}, true},
    };
    kit::Clock::setTimeScale(10);  // a check of 50 ms; the stamps keep real milliseconds
    quint64 base = 1'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        auto owned = std::make_unique<HoldingPlayer>();
        HoldingPlayer& player = *owned;
        auto recording = kit::setSoundPlayer(std::move(owned));
        base += 100'000;
        auto queue = [base](const std::vector<Key>& keys) {
            for (const Key& k : keys) {
                TestBoard::queueKeyDown(k.key, base + quint64(k.downMs));
                if (k.upMs >= 0) TestBoard::queueKeyUp(k.key, base + quint64(k.upMs));
            }
        };
        int heldKey = 0;
        for (const Key& k : c.duringHold) heldKey = k.upMs < 0 ? k.key : heldKey;
        for (const Key& k : c.duringCheck) heldKey = k.upMs < 0 ? k.key : heldKey;

        // The treble: its three hit sounds hold the program.
        player.duringHold = [&] { queue(c.duringHold); };
        KeyScript treble({onThrowPrompt([&] {
            TestBoard::queueKeyDown(kT20, base);
            TestBoard::queueKeyUp(kT20, base + 60);
        })});
        WaitForDart();
        ASSERT_FALSE(treble.stuck());
        ASSERT_EQ(G.DartInput.SegmentCode, "T20");
        ASSERT_EQ(player.count("hit.wav"), 3);

        QTimer repeats;  // the display server's repeats of a key held through the check
        repeats.setInterval(3);
        quint64 repeatStamp = base + 900;
        QObject::connect(&repeats, &QTimer::timeout,
                         [&] { TestBoard::repeat(kS12, ++repeatStamp); });
        QString warning;
        std::vector<KeyScript::Step> steps;
        if (!c.duringCheck.empty())
            steps.push_back(onCheck([&] {
                queue(c.duringCheck);
                if (c.duringCheck.back().upMs == -2) repeats.start();
            }));
        if (c.stuck)
            steps.push_back({[&] { return player.count("siren.wav") >= 2; },
                             [&] {
                                 warning = check().label("labStuck", 1).visible()
                                               ? check().label("labStuck", 1).caption() +
                                                     check().label("labStuck", 2).caption()
                                               : QString();
                                 repeats.stop();
                                 TestBoard::queueKeyUp(heldKey ? heldKey : kS12, base + 5000);
                             }});
        steps.push_back(onThrowPrompt([&] {
            TestBoard::queueKeyDown(kS13, base + 9000);
            TestBoard::queueKeyUp(kS13, base + 9050);
        }));
        KeyScript script(std::move(steps));
        QStringList darts;
        for (int d = 2; darts.size() < c.darts.size() && !script.stuck(); ++d) {
            G.DartNumber = std::int16_t(d);
            WaitForDart();
            darts << G.DartInput.SegmentCode;
        }
        ASSERT_FALSE(script.stuck()) << darts.join(' ').toStdString();
        EXPECT_EQ(darts, c.darts);
        EXPECT_EQ(G.GameStats(1, 0, 2), 1 + c.darts.size());
        EXPECT_EQ(warning, c.stuck ? "PANEL STUCK:S12" : "");
        EXPECT_EQ(player.count("siren.wav") > 0, c.stuck);
        kit::setSoundPlayer(std::move(recording));
    }
}

// As the check hands over to "THROW DART", the display server may still send a key to
// the check's window or to the scoreboard: with the prompt up, it is the dart all the same.
TEST_F(DartWait, AKeyToAnotherWindowOfTheProgramWhileThePromptIsUpIsTheDart) {
    G.DisplayForm = kit::formType<FakeDisplay>();
    kit::Form& display = G.DisplayForm.get();
    display.show();
    for (kit::Form* to : {static_cast<kit::Form*>(&kit::Forms::get<frmKeyCheck>()), &display}) {
        SCOPED_TRACE(to->formName().toStdString());
        KeyScript script({onThrowPrompt([to] {
            QWindow* window = to->window()->windowHandle();
            TestBoard::queueKeyDown(kS11, 5000, window);
            TestBoard::queueKeyUp(kS11, 5040, window);
        })});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(G.DartInput.SegmentCode, "S11");
        EXPECT_FALSE(kit::Forms::find<frmKeyTrap>()->visible());
    }
}

TEST_F(DartWait, ATapWhoseKeyUpIsAlreadyQueuedIsNoStuckKey) {
    // The check's key-down handler handles the pending events, and the key's own key-up
    // may be among them: the tap must still end as a key that came up, and be the dart.
    kit::Clock::setTimeScale(10);
    KeyScript script({onCheck([] {
        QCoreApplication::postEvent(TestBoard::target(),
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier));
        TestBoard::keyDown(kS11);
    })});
    WaitForDart();
    ASSERT_FALSE(script.stuck());
    EXPECT_EQ(check().heldKeyCode(), kS11);
    EXPECT_EQ(played("siren.wav"), 0);
    EXPECT_EQ(G.DartInput.SegmentCode, "S11");
}

TEST_F(DartWait, AKeyHeldThroughTheCheckRaisesThePanelStuckWarning) {
    struct Case {
        const char* what;
        int key;
        const char* shown;
    };
    const Case cases[] = {{"a segment", kS12, "S12"},
                          {"a board button", kSkip, "SKIP"},
                          {"a key in no map", kHome, "0"}};
    kit::Clock::setTimeScale(10);  // a check long enough to press the key into
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        kit::BgrColor first = 0, second = 0;
        QString title, shown;
        KeyScript script({
            onCheck([&] { TestBoard::keyDown(c.key); }),
            {[&] { return played("siren.wav") >= 1; },
             [&] {
                 first = check().backColor();
                 title = check().label("labStuck", 1).visible()
                             ? check().label("labStuck", 1).caption()
                             : QString();
                 shown = check().label("labStuck", 2).caption();
             }},
            {[&] { return played("siren.wav") >= 2; },
             [&] {
                 second = check().backColor();
                 EXPECT_FALSE(kit::Forms::isLoaded<frmKeyTrap>() &&
                              kit::Forms::find<frmKeyTrap>()->visible());
                 TestBoard::keyUp(c.key);
             }},
            tapAtPrompt(kS13),
        });
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(title, "PANEL STUCK:");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(first, 0x0000FFu);   // red
        EXPECT_EQ(second, 0xFFFFFFu);  // then white
        // The held key is no dart: the key after the prompt is, and it is counted once.
        EXPECT_EQ(G.DartInput.SegmentCode, "S13");
        EXPECT_EQ(G.GameStats(1, 0, 2), 1);
        EXPECT_FALSE(check().label("labStuck", 1).visible());
        EXPECT_EQ(check().backColor(), 0x202020u);
        for (const auto& p : sounds().played)
            if (p.file == "siren.wav") {
                EXPECT_FALSE(p.synchronous);
            }
    }
}

// A segment that sticks during "REMOVE DARTS" stays down into the next player's check:
// the display server repeats it, with or without the repeat flag, or the program sees
// only its repeats. It is stuck until it comes up, and it is never a dart.
TEST_F(DartWait, AKeyHeldFromBeforeTheCheckIsStuckUntilItComesUp) {
    struct Case {
        const char* what;
        bool downDuringRemoveDarts;
        bool flagged;
    };
    const Case cases[] = {{"pressed during REMOVE DARTS, flagged repeats", true, true},
                          {"pressed during REMOVE DARTS, unflagged repeats", true, false},
                          {"down before the program looked: only its repeats", false, true}};
    kit::Clock::setTimeScale(10);  // ticks far apart from the key's repeats
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        G.NumPlayers = 2;
        G.PlayerName[2] = QStringLiteral("Bob");

        bool held = false, promptWhileHeld = false;
        quint64 stamp = 1000;
        QTimer repeats;  // the display server's repeats, for as long as the key is held
        repeats.setInterval(3);
        QObject::connect(&repeats, &QTimer::timeout, [&] {
            if (!held) return;
            promptWhileHeld |= hasKeys<frmKeyTrap>();
            TestBoard::repeat(kS12, c.flagged ? 0 : ++stamp);
        });
        repeats.start();

        ShowRemoveDarts(true);
        kit::Wait::pumpUntil([] { return hasKeys<frmRemove>(); });
        if (c.downDuringRemoveDarts) TestBoard::keyDown(kS12);
        held = true;
        const double from = kit::Clock::now();
        kit::Wait::pumpUntil([&] { return kit::Clock::now() - from > 0.2; });
        ShowRemoveDarts(false);

        G.CurrentPlayer = 2;
        QString title, shown;
        KeyScript script({{[&] { return played("siren.wav") >= 2; },
                           [&] {
                               title = check().label("labStuck", 1).visible()
                                           ? check().label("labStuck", 1).caption()
                                           : QString();
                               shown = check().label("labStuck", 2).caption();
                               held = false;
                               TestBoard::keyUp(kS12);
                           }},
                          tapAtPrompt(kS13)});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(title, "PANEL STUCK:");
        EXPECT_EQ(shown, "S12");
        EXPECT_FALSE(promptWhileHeld);
        EXPECT_EQ(G.DartInput.SegmentCode, "S13");
        EXPECT_EQ(G.GameStats(2, 0, 2), 1);  // one dart: the held key scored nothing
    }
}

// Two stuck segments: the warning names the one that went down first, whether both went
// down during the check or both were down before it and are known by their repeats.
TEST_F(DartWait, OfTwoStuckKeysTheWarningNamesTheOneThatWentDownFirst) {
    kit::Clock::setTimeScale(10);
    for (const bool beforeTheCheck : {false, true}) {
        SCOPED_TRACE(beforeTheCheck ? "down before the check" : "down during the check");
        resetGameState();
        kit::Forms::destroyAll();
        kit::HeldKeys::clear();
        setUpBoard();
        sounds().clear();

        bool held = beforeTheCheck;
        QTimer repeats;  // the later key repeats first, so the order of repeats tells nothing
        repeats.setInterval(3);
        QObject::connect(&repeats, &QTimer::timeout, [&] {
            if (!held) return;
            TestBoard::repeat(kD03);
            TestBoard::repeat(kS12);
        });
        repeats.start();
        auto pressBoth = [&] {
            TestBoard::keyDown(kS12);
            TestBoard::keyDown(kD03);
        };
        if (beforeTheCheck) {
            ShowRemoveDarts(true);
            kit::Wait::pumpUntil([] { return hasKeys<frmRemove>(); });
            pressBoth();
            const double from = kit::Clock::now();
            kit::Wait::pumpUntil([&] { return kit::Clock::now() - from > 0.2; });
            ShowRemoveDarts(false);
        }
        QString shown;
        KeyScript script({onCheck([&] {
                              if (!beforeTheCheck) pressBoth();
                          }),
                          {[&] { return played("siren.wav") >= 1; },
                           [&] {
                               shown = check().label("labStuck", 2).caption();
                               held = false;
                               TestBoard::keyUp(kS12);
                               TestBoard::keyUp(kD03);
                           }},
                          tapAtPrompt(kS13)});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(shown, "S12");
        EXPECT_EQ(G.DartInput.SegmentCode, "S13");
    }
}

// The key of a dart held on into the next dart's check: the display server starts to
// repeat a key only after a pause longer than the check, so the check's tick finds it
// down but not yet repeating, and "THROW DART" comes up. Once the key repeats it is stuck
// and the warning takes the prompt's place until it comes up; if its key-up went astray
// and it never repeats, the prompt simply stays. It never scores a second dart.
TEST_F(DartWait, TheKeyOfTheLastDartHeldOnIsStuckOnceItRepeats) {
    struct Case {
        const char* what;
        bool repeats;
    };
    const Case cases[] = {{"held on: repeats after a pause", true},
                          {"its key-up went astray: no repeats", false}};
    kit::Clock::setTimeScale(10);  // a check of 50 ms, over before the key repeats
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();

        G.DartNumber = 1;
        KeyScript first({onThrowPrompt([] { TestBoard::keyDown(kS12); })});
        WaitForDart();
        ASSERT_FALSE(first.stuck());
        ASSERT_EQ(G.DartInput.SegmentCode, "S12");

        bool held = true;
        QElapsedTimer sinceDown;
        sinceDown.start();
        QTimer repeats;
        repeats.setInterval(3);
        QObject::connect(&repeats, &QTimer::timeout, [&] {
            if (held && c.repeats && sinceDown.elapsed() >= 300) TestBoard::repeat(kS12);
        });
        repeats.start();

        G.DartNumber = 2;
        QString shown;
        bool promptWhileStuck = false;
        std::vector<KeyScript::Step> steps;
        if (c.repeats) {
            steps.push_back({[&] { return played("siren.wav") >= 2; },
                             [&] {
                                 shown = check().label("labStuck", 2).caption();
                                 promptWhileStuck = kit::Forms::find<frmKeyTrap>()->visible();
                                 held = false;
                                 TestBoard::keyUp(kS12);
                             }});
        } else {
            steps.push_back({[&] { return sinceDown.elapsed() >= 1500; }, [] {}});
        }
        steps.push_back(tapAtPrompt(kS13));
        KeyScript script(std::move(steps));
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(shown, c.repeats ? "S12" : "");
        EXPECT_FALSE(promptWhileStuck);
        EXPECT_EQ(played("siren.wav") > 0, c.repeats);
        EXPECT_EQ(G.DartInput.SegmentCode, "S13");
        EXPECT_EQ(G.GameStats(1, 0, 2), 2);  // the held key scored its own dart only
    }
}

TEST_F(DartWait, LockKeysAndKeysWithoutACodeAreNoDarts) {
    bool stillWaiting = false;
    KeyScript script({onThrowPrompt([&] {
        TestBoard::tap(144);  // Num Lock
        TestBoard::tap(20);   // Caps Lock
        QTest::keyClick(TestBoard::target(), Qt::Key_VolumeUp);
        stillWaiting = hasKeys<frmKeyTrap>() && G.DartInput.KeyCode == 0;
        TestBoard::tap(kS01);
    })});
    WaitForDart();
    ASSERT_FALSE(script.stuck());
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(G.DartInput.SegmentCode, "S01");
}

TEST_F(DartWait, TheTurnIsAnnouncedOnceOnItsFirstDart) {
    struct Case {
        const char* gameId;
        int dart;
        const char* sound;  // nullptr: none
    };
    const Case cases[] = {{"01", 1, "spaceship.wav"},
                          {"Cricket", 1, "spaceship.wav"},
                          {"Hunter", 1, "shotgun_reload.wav"},
                          {"01", 2, nullptr},
                          {"Hunter", 3, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameId) + " dart " + std::to_string(c.dart));
        startCase();
        G.GameId = QString::fromLatin1(c.gameId);
        G.DartNumber = std::int16_t(c.dart);
        // An unknown key starts the dart again: a new check and prompt, no new announcement.
        KeyScript script({tapAtPrompt(kHome), tapAtPrompt(kD03)});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(G.DartInput.SegmentCode, "D03");
        EXPECT_FALSE(G.UnknownKeyFlag);
        QStringList startSounds;
        for (const QString& f : sounds().files())
            if (f == "spaceship.wav" || f == "shotgun_reload.wav") startSounds << f;
        EXPECT_EQ(startSounds, c.sound ? QStringList{c.sound} : QStringList{});
    }
}

TEST_F(DartWait, SimulatedPlayersThrowWithoutAPrompt) {
    struct Case {
        const char* name;
        const char* gameId;
        bool atTheBoard;
    };
    const Case cases[] = {{"COMP5", "01", false},     {"COMP5", "Football", false},
                          {"DEER3", "Hunter", false}, {"DEER3", "Football", true},
                          {"GHOST", "01", false},     {"blind", "Cricket", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.gameId);
        startCase();
        G.PlayerName[1] = QString::fromLatin1(c.name);
        G.GameId = QString::fromLatin1(c.gameId);
        KeyScript script(c.atTheBoard ? std::vector<KeyScript::Step>{tapAtPrompt(kS01)}
                                      : std::vector<KeyScript::Step>{});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        EXPECT_EQ(kit::Forms::isLoaded<frmKeyCheck>(), c.atTheBoard);
        EXPECT_NE(G.DartInput.KeyCode, 0);
        EXPECT_FALSE(G.DartInput.SegmentCode.isEmpty());
        EXPECT_FALSE(G.UnknownKeyFlag);
        // The turn is announced for everybody.
        EXPECT_EQ(played(G.GameId == "Hunter" ? "shotgun_reload.wav" : "spaceship.wav"), 1);
    }
}

TEST_F(DartWait, AbandoningTheGameEndsTheWaitWithTheAbortCode) {
    KeyScript script({onThrowPrompt([] { kit::Wait::setAbandoned(true); })});
    WaitForDart();
    EXPECT_EQ(script.stepsDone(), 1u);
    EXPECT_EQ(G.DartInput.KeyCode, 1000);
    EXPECT_EQ(G.DartInput.SegmentCode, "");
    EXPECT_FALSE(kit::Forms::find<frmKeyTrap>()->visible());
    EXPECT_EQ(G.GameStats(1, 0, 2), 0);

    // A wait that starts after the abandon ends at once, announcing nothing.
    sounds().clear();
    WaitForDart();
    EXPECT_EQ(G.DartInput.KeyCode, 1000);
    EXPECT_TRUE(sounds().played.empty());
}

TEST_F(DartWait, TheAbortCodeWrittenDuringTheWaitEndsIt) {
    KeyScript script({onThrowPrompt([] { G.DartInput.KeyCode = 1000; })});
    WaitForDart();
    EXPECT_EQ(script.stepsDone(), 1u);
    EXPECT_EQ(G.DartInput.KeyCode, 1000);
    EXPECT_EQ(G.DartInput.SegmentCode, "");
    EXPECT_EQ(G.GameStats(1, 0, 2), 0);
}

// A small game turn: the player throws three darts at the board.
TEST_F(DartWait, APlayerThrowsThreeDartsByKeys) {
    const int keys[] = {kS01, 191 /* D20 */, kInnerBull};
    std::vector<DartRecord> thrown;
    for (int d = 1; d <= 3; ++d) {
        G.DartNumber = std::int16_t(d);
        KeyScript script({tapAtPrompt(keys[d - 1])});
        WaitForDart();
        ASSERT_FALSE(script.stuck());
        thrown.push_back(G.DartInput);
    }
    ASSERT_EQ(thrown.size(), 3u);
    EXPECT_EQ(thrown[0].SegmentCode, "S01");
    EXPECT_EQ(thrown[1].SegmentCode, "D20");
    EXPECT_EQ(thrown[1].Points, 40);
    EXPECT_EQ(thrown[2].SegmentCode, "D25");
    EXPECT_EQ(thrown[2].Points, 50);
    EXPECT_EQ(G.DartTextHist(1, 1, 1), "S01");
    EXPECT_EQ(G.DartTextHist(1, 1, 2), "D20");
    EXPECT_EQ(G.DartTextHist(1, 1, 3), "D25");
    EXPECT_EQ(G.GameStats(1, 0, 2), 3);
    EXPECT_EQ(played("spaceship.wav"), 1);
    // The bull on the last dart holds the program for its cheer.
    ASSERT_FALSE(sounds().played.empty());
    EXPECT_EQ(sounds().played.back().file, "woohoo.wav");
    EXPECT_TRUE(sounds().played.back().synchronous);
}

TEST_F(DartWait, RemoveDartsFlashesForHumansOnly) {
    ShowRemoveDarts(true);
    frmRemove& panel = *kit::Forms::find<frmRemove>();
    EXPECT_TRUE(panel.visible());
    EXPECT_TRUE(panel.label("labRemove").visible());
    EXPECT_TRUE(panel.timer("tmrFlash").running());
    EXPECT_EQ(panel.backColor(), 0x40u);
    kit::Label& text = panel.label("labRemove");
    const double shown = kit::Clock::now();
    kit::Wait::pumpUntil([&] { return text.foreColor() == 0xFFFFFFu; });  // first tick
    EXPECT_GE(kit::Clock::now() - shown, 0.3);
    EXPECT_EQ(panel.backColor(), 0xFFu);  // white on red
    kit::Wait::pumpUntil([&] { return text.foreColor() == 0x202020u; });
    EXPECT_EQ(panel.backColor(), 0x40u);  // dark on dark red
    kit::Wait::pumpUntil([&] { return text.foreColor() == 0xFFFFFFu; });
    EXPECT_EQ(panel.backColor(), 0xFFu);

    // Board keys while the panel is up are lost.
    TestBoard::tap(kS01);
    EXPECT_EQ(G.DartInput.KeyCode, 0);

    ShowRemoveDarts(false);
    EXPECT_FALSE(panel.visible());
    EXPECT_FALSE(panel.label("labRemove").visible());
    EXPECT_FALSE(panel.timer("tmrFlash").running());

    for (const char* name : {"COMP5", "DEER3", "GHOST", "blind"}) {
        for (const char* game : {"01", "Football"}) {
            SCOPED_TRACE(std::string(name) + " in " + game);
            G.PlayerName[1] = QString::fromLatin1(name);
            G.GameId = QString::fromLatin1(game);
            ShowRemoveDarts(true);
            EXPECT_FALSE(panel.visible());
        }
    }
}

TEST_F(DartWait, ThePromptPanelsCoverEachOtherAndTheScoreboardFramesThem) {
    struct Case {
        const char* gameId;
        double d;
    };
    for (const Case c : {Case{"01", 1.0}, Case{"Football", 15.0}}) {
        SCOPED_TRACE(c.gameId);
        kit::Forms::destroyAll();
        G.GameId = QString::fromLatin1(c.gameId);
        G.GameAreaLeft = 300;
        G.GameAreaTop = 500;
        G.DisplayForm = kit::formType<FakeDisplay>();
        kit::Form& display = G.DisplayForm.get();
        display.setScalePixels(c.d == 15.0);
        kit::Forms::get<frmKeyTrap>();
        const kit::Shape& frame = display.shape("bdrKeyTrap");
        EXPECT_DOUBLE_EQ(frame.left(), (5100 - 300 - 75) / c.d);
        EXPECT_DOUBLE_EQ(frame.top(), (7200 - 500 - 60) / c.d);
        EXPECT_DOUBLE_EQ(frame.width(), (5025 + 75) / c.d);
        EXPECT_DOUBLE_EQ(frame.height(), (675 + 60) / c.d);
    }
    kit::Form* panels[] = {&kit::Forms::get<frmKeyTrap>(), &kit::Forms::get<frmKeyCheck>(),
                           &kit::Forms::get<frmRemove>()};
    for (kit::Form* f : panels) {
        SCOPED_TRACE(f->formName().toStdString());
        EXPECT_EQ(f->left(), 5100);
        EXPECT_EQ(f->top(), 7200);
        EXPECT_EQ(f->width(), 5025);
        EXPECT_EQ(f->height(), 675);
        EXPECT_EQ(f->borderStyle(), kit::BorderStyle::None);
    }
    EXPECT_EQ(panels[0]->backColor(), 0x4000u);
    EXPECT_EQ(panels[0]->label("labThrowDart").caption(), "THROW DART");
    EXPECT_EQ(panels[1]->backColor(), 0x202020u);
    EXPECT_EQ(panels[1]->label("labStuck", 1).caption(), "PANEL STUCK:");
    EXPECT_FALSE(panels[1]->label("labStuck", 1).visible());
    EXPECT_EQ(panels[2]->backColor(), 0x40u);
    EXPECT_EQ(panels[2]->label("labRemove").caption(), "REMOVE DARTS");
    EXPECT_FALSE(panels[2]->timer("tmrFlash").running());
}

// -- pauses and random draws -----------------------------------------------------------

using PauseAndRandom = testenv::CoreTest;

TEST_F(PauseAndRandom, PauseOfNoSecondsReturnsWithoutHandlingEvents) {
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    Pause(0);
    Pause(-3);
    EXPECT_FALSE(handled);
    kit::Wait::pumpPending();
    EXPECT_TRUE(handled);
}

TEST_F(PauseAndRandom, APauseAcrossMidnightLastsItsSeconds) {
    kit::Clock::setTimeOfDay(86398);  // 23:59:58
    const double start = kit::Clock::now();
    Pause(5);
    const double elapsed = kit::Clock::now() - start;
    EXPECT_GE(elapsed, 5.0);
    EXPECT_LT(elapsed, 60.0);  // a busy machine may be late, never early
    // The clock started again from 0 at midnight: 00:00:03, or a little later.
    EXPECT_NEAR(kit::Clock::secondsSinceMidnight(), elapsed - 2.0, 0.5);
}

TEST_F(PauseAndRandom, APauseEndsTheGameOnceItIsAbandoned) {
    QTimer::singleShot(20, [] { kit::Wait::setAbandoned(true); });
    const double start = kit::Clock::now();
    EXPECT_THROW(Pause(600), kit::GameAbandoned);
    EXPECT_LT(kit::Clock::now() - start, 600.0);
}

TEST_F(PauseAndRandom, RandomBetweenDrawsWholeNumbersOfTheRange) {
    struct Case {
        int lo, hi, low, high, kinds;  // the range of results and how many turn up
        int atZero, belowOne;          // the results of the draws 0 and just below 1
    };
    // With hi < lo the formula runs downwards from lo: 5 only for a draw of exactly 0.
    // The largest draw below 1 rounds to 1 in single precision; it must still give hi.
    const Case cases[] = {
        {7, 7, 7, 7, 1, 7, 7},
        {1, 6, 1, 6, 6, 1, 6},
        {5, 2, 3, 5, 2, 5, 3},
        {-2, 2, -2, 2, 5, -2, 2},
        {1, 20, 1, 20, 20, 1, 20},
        {30000, 30001, 30000, 30001, 2, 30000, 30001},
        {-32768, 32767, -32768, 32767, 500, -32768, 32767},
    };
    const double largestBelowOne = std::nextafter(1.0, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        std::set<int> seen;
        for (int i = 0; i < 600; ++i) {
            const float r = RandomBetween(std::int16_t(c.lo), std::int16_t(c.hi));
            EXPECT_EQ(r, std::floor(r));
            EXPECT_GE(r, c.low);
            EXPECT_LE(r, c.high);
            seen.insert(int(r));
        }
        EXPECT_GE(int(seen.size()), c.kinds);
        for (double draw : {0.0, largestBelowOne, 1.0 - 0x1.0p-25}) {
            kit::Random::setSource([draw] { return draw; });
            EXPECT_EQ(RandomBetween(std::int16_t(c.lo), std::int16_t(c.hi)),
                      draw == 0.0 ? c.atZero : c.belowOne)
                << draw;
        }
        kit::Random::setSource({});
    }
}

TEST_F(PauseAndRandom, DrawsInQuickSuccessionDifferAndASeedRepeatsThem) {
    kit::Random::seed(42);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(RandomBetween(1, 1000));
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 40u);
    kit::Random::seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomBetween(1, 1000), first[std::size_t(i)]);
}

}  // namespace
