// The dart wait with its stuck-panel check and throw prompt, driven by key events on the
// prompt forms; the remove-darts panel; pauses and random draws.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QtTest/QTest>
#include <cmath>
#include <set>

#include "DartTestSupport.h"
#include "core/DartWait.h"
#include "core/PromptForms.h"
#include "core/Timing.h"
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
        kit::Wait::setAbandoned(false);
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

// What the display server sends, `ms` after the last dart's key-down (its time stamp), and
// the player's pauses (help or a question up: the game stands still until it resumes).
struct Sent {
    enum Kind { Down, Up, Repeat, UnflaggedRepeat, KeepsRepeating, Pause, Resume };
    Kind kind;
    int key = 0;
    int ms = 0;
    int readsAs = 0;  // a key-up or repeat that reads as another key (Num Lock changed)
    int laterMs = 0;  // sent this many real ms after the list it is in, not at once
};
std::vector<Sent> tap(int key, int downMs, int upMs) {
    return {{Sent::Down, key, downMs}, {Sent::Up, key, upMs}};
}
// A press as a finger or a slow board makes it: the key goes down `laterMs` real ms after
// the list is sent and comes up `heldMs` later, whatever the program does meanwhile.
std::vector<Sent> press(int key, int laterMs, int heldMs = 150, int readsAs = 0) {
    return {{Sent::Down, key, 600 + laterMs, 0, laterMs},
            {Sent::Up, key, 600 + laterMs + heldMs, readsAs, laterMs + heldMs}};
}
std::vector<Sent> operator+(std::vector<Sent> a, const std::vector<Sent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<Sent> kPause = {{Sent::Pause}};
const std::vector<Sent> kResume = {{Sent::Resume}};

// A dart thrown soon after another: its key comes while the program is held by the last
// dart's sound, between that and the next dart's wait (an animation, a pop-up), or during
// the stuck-panel check before the next prompt. The keys are the display server's, queued
// with their own time stamps and the physical key's scan code.
TEST_F(DartWait, KeysTappedDuringAHoldOrTheCheckAreDartsInOrder) {
    constexpr int kT20 = 118, kT03 = 99, kPgDn = 34;
    struct Case {
        const char* what;
        std::vector<Sent> duringHold;    // while the treble's hits hold the program
        std::vector<Sent> betweenDarts;  // after the hold, before the next dart's wait
        std::vector<Sent> duringCheck;   // during the next dart's stuck-panel check
        QStringList darts;               // after the treble; the last one is thrown at "THROW DART"
        const char* warning;             // the stuck-panel warning, "" for none
        bool released;  // the stuck key comes up once the warning has sounded twice
        // "THROW DART" for the last dart comes no sooner than this (real ms after the
        // keys of the check were sent)
        int promptNotBeforeMs = 0;
    };
    const Case cases[] = {
        {"a tap during the hold is scored", tap(kS11, 150, 230), {}, {}, {"S11", "S13"}, "", false},
        {"a tap after the hold is scored", {}, tap(kS11, 500, 560), {}, {"S11", "S13"}, "", false},
        {"a tap during the check is scored",
         {},
         {},
         tap(kS11, 600, 680),
         {"S11", "S13"},
         "",
         false},
        {"taps during the hold and the check are scored in order",
         tap(kS11, 120, 180) + tap(kD03, 260, 300),
         {},
         tap(kS12, 700, 760),
         {"S11", "D03", "S12", "S13"},
         "",
         false},
        {"a second key 50 ms after the dart is the same hit",
         tap(kS11, 50, 90),
         {},
         {},
         {"S13"},
         "",
         false},
        {"a second key exactly 100 ms after the dart is the next dart",
         tap(kS11, 100, 160),
         {},
         {},
         {"S11", "S13"},
         "",
         false},
        {"a second key 50 ms after an early dart is the same hit",
         tap(kS11, 150, 230) + tap(kS12, 200, 260),
         {},
         {},
         {"S11", "S13"},
         "",
         false},
        {"a keypad treble whose key-up reads as PgDn is scored, not stuck",
         {{Sent::Down, kT03, 150}, {Sent::Up, kT03, 230, kPgDn}},
         {},
         {},
         {"T03", "S13"},
         "",
         false},
        {"150 ms presses 300 ms apart, down across the check's ticks, are darts in order",
         {},
         {},
         press(kS11, 0) + press(kS12, 300) + press(kD03, 600),
         {"S11", "S12", "D03", "S13"},
         "",
         false},
        {"a keypad treble held 150 ms, coming up as PgDn, is a dart",
         {},
         {},
         press(kT03, 0, 150, kPgDn),
         {"T03", "S13"},
         "",
         false},
        {"a key held 150 ms during the hold and the check is a dart",
         {{Sent::Down, kS11, 150}},
         {},
         {{Sent::Up, kS11, 300, 0, 100}},
         {"S11", "S13"},
         "",
         false},
        {"a key held on after the hold repeats and is stuck",
         {{Sent::Down, kS12, 150}, {Sent::KeepsRepeating, kS12}},
         {},
         {},
         {"S13"},
         "PANEL STUCK:S12",
         true},
        {"a key that repeats is stuck",
         {},
         {},
         {{Sent::Down, kS12, 600}, {Sent::KeepsRepeating, kS12}},
         {"S13"},
         "PANEL STUCK:S12",
         true},
        {"a key that repeated is no dart, though up at the tick",
         {},
         {},
         {{Sent::Down, kS12, 600}, {Sent::Repeat, kS12, 1100}, {Sent::Up, kS12, 1150}},
         {"S13"},
         "",
         false},
        {"a stuck key released during the hold is no dart",
         {{Sent::Down, kS12, 150},
          {Sent::UnflaggedRepeat, kS12, 650},
          {Sent::UnflaggedRepeat, kS12, 680},
          {Sent::Up, kS12, 700}},
         {},
         {},
         {"S13"},
         "",
         false},
        {"a second key-down ends the hold of a key whose key-up was lost",
         {{Sent::Down, kS11, 150}, {Sent::Down, kS11, 300}, {Sent::KeepsRepeating, kS11}},
         {},
         {},
         {"S11", "S13"},
         "PANEL STUCK:S11",
         true},
        {"a key whose key-up was lost is no dart, and down until a silent second has passed",
         {},
         {},
         {{Sent::Down, kS12, 600}},
         {"S13"},
         "",
         false,
         1000},
        {"a key-up ends its own key-down: a dart, then the same segment stuck",
         tap(kS12, 150, 250) + std::vector<Sent>{{Sent::Down, kS12, 400},
                                                 {Sent::KeepsRepeating, kS12}},
         {},
         {},
         {"S12", "S13"},
         "PANEL STUCK:S12",
         true},
        {"a keypad key's unflagged repeats that read as PgDn are its own: stuck, no dart",
         {{Sent::Down, kT03, 150},
          {Sent::UnflaggedRepeat, kT03, 700, kPgDn},
          {Sent::UnflaggedRepeat, kT03, 740, kPgDn},
          {Sent::KeepsRepeating, kT03, 0, kPgDn}},
         {},
         {},
         {"S13"},
         "PANEL STUCK:T03",
         true},
        {"a new key-down of a keypad key, read as PgDn, ends its earlier key-down",
         {{Sent::Down, kT03, 150}, {Sent::Down, kT03, 400, kPgDn}, {Sent::Up, kT03, 460, kPgDn}},
         {},
         {},
         {"T03", "S13"},
         "",
         false},
        {"a modifier whose key-up the window manager took is never a stuck panel",
         {},
         {},
         {{Sent::Down, 18 /* Alt */, 600}, {Sent::Down, kS11, 650}, {Sent::Up, kS11, 700}},
         {"S11", "S13"},
         "",
         false},
        {"a modifier held and repeating is never a stuck panel",
         {},
         {},
         {{Sent::Down, 17 /* Ctrl */, 600}, {Sent::KeepsRepeating, 17}},
         {"S13"},
         "",
         false},
        {"keys typed during every pause of the check are no darts",
         {},
         {},
         kPause + tap(kS11, 600, 660) + kResume + kPause + tap(kS12, 800, 860) + kResume,
         {"S13"},
         "",
         false},
        {"a dart before a pause between darts is scored, keys during it are not",
         {},
         tap(kS11, 500, 560) + kPause + tap(kS12, 900, 960) + kResume,
         {},
         {"S11", "S13"},
         "",
         false},
        {"a dart right after a pause in the check is scored",
         {},
         {},
         kPause + tap(kS11, 600, 660) + kResume + tap(kS12, 800, 860),
         {"S12", "S13"},
         "",
         false},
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
        auto scan = [](int key) { return quint32(1000 + key); };
        QTimer repeats;  // the display server's repeats of a key held through the check
        repeats.setInterval(3);
        int heldKey = 0;
        int repeatKey = 0;  // the key that keeps repeating
        int repeatsReadAs = 0;
        quint64 repeatStamp = base + 900;
        QObject::connect(&repeats, &QTimer::timeout, [&] {
            // Repeats that read as another key come without the flag, as a key-up and a
            // key-down stamped alike.
            TestBoard::queueRepeat(repeatsReadAs ? repeatsReadAs : repeatKey, ++repeatStamp,
                                   repeatsReadAs == 0, scan(repeatKey));
        });
        // A pause comes, and ends, once the keys sent before it have reached the program.
        quint64 downsSent = 0;
        const quint64 seqBefore = kit::HeldKeys::lastDownSeq();
        auto allArrived = [&] { return kit::HeldKeys::lastDownSeq() >= seqBefore + downsSent; };
        QObject later;  // the keys still to come go with it
        int laterToCome = 0;
        auto sendOne = [&](const Sent& s) {
            const quint64 at = base + quint64(s.ms);
            switch (s.kind) {
                case Sent::Down:
                    TestBoard::queueKeyDown(s.readsAs ? s.readsAs : s.key, at, nullptr,
                                            scan(s.key));
                    heldKey = s.key;
                    break;
                case Sent::Up:
                    TestBoard::queueKeyUp(s.readsAs ? s.readsAs : s.key, at, nullptr,
                                          scan(s.key));
                    break;
                case Sent::Repeat:
                case Sent::UnflaggedRepeat:
                    TestBoard::queueRepeat(s.readsAs ? s.readsAs : s.key, at,
                                           s.kind == Sent::Repeat, scan(s.key));
                    break;
                case Sent::KeepsRepeating:
                    repeatKey = s.key;
                    repeatsReadAs = s.readsAs;
                    repeats.start();
                    break;
                case Sent::Pause:
                    kit::Wait::pumpUntil(allArrived);
                    kit::Wait::suspendGame();
                    break;
                case Sent::Resume:
                    kit::Wait::pumpUntil(allArrived);
                    kit::Wait::resumeGame();
                    break;
            }
        };
        auto send = [&](const std::vector<Sent>& sent) {
            for (const Sent& s : sent) {
                if (s.kind == Sent::Down) ++downsSent;
                if (s.laterMs > 0) {
                    ++laterToCome;
                    QTimer::singleShot(s.laterMs, Qt::PreciseTimer, &later, [&, s] {
                        --laterToCome;
                        sendOne(s);
                    });
                } else {
                    sendOne(s);
                }
            }
        };

        // The treble: its three hit sounds hold the program.
        player.duringHold = [&] { send(c.duringHold); };
        KeyScript treble({onThrowPrompt([&] {
            TestBoard::queueKeyDown(kT20, base, nullptr, scan(kT20));
            TestBoard::queueKeyUp(kT20, base + 60, nullptr, scan(kT20));
            ++downsSent;
        })});
        WaitForDart();
        ASSERT_FALSE(treble.stuck());
        ASSERT_EQ(G.DartInput.SegmentCode, "T20");
        ASSERT_EQ(player.count("hit.wav"), 3);
        heldKey = 0;
        send(c.betweenDarts);

        QString warning;
        std::vector<KeyScript::Step> steps;
        QElapsedTimer sinceCheckKeys;
        qint64 promptAtMs = -1;
        if (!c.duringCheck.empty())
            steps.push_back(onCheck([&] {
                sinceCheckKeys.start();
                send(c.duringCheck);
            }));
        if (*c.warning)
            steps.push_back({[&] { return player.count("siren.wav") >= 2; },
                             [&] {
                                 warning = check().label("labStuck", 1).visible()
                                               ? check().label("labStuck", 1).caption() +
                                                     check().label("labStuck", 2).caption()
                                               : QString();
                                 repeats.stop();
                                 const int key = repeatKey ? repeatKey : heldKey;
                                 if (c.released)
                                     TestBoard::queueKeyUp(key, base + 5000, nullptr, scan(key));
                             }});
        // The last dart, at "THROW DART" once every key of the row has been sent.
        steps.push_back({[&] { return laterToCome == 0 && hasKeys<frmKeyTrap>(); }, [&] {
            if (sinceCheckKeys.isValid()) promptAtMs = sinceCheckKeys.elapsed();
            TestBoard::queueKeyDown(kS13, base + 9000, nullptr, scan(kS13));
            TestBoard::queueKeyUp(kS13, base + 9050, nullptr, scan(kS13));
        }});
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
        EXPECT_EQ(warning, c.warning);
        EXPECT_EQ(player.count("siren.wav") > 0, *c.warning != '\0');
        if (c.promptNotBeforeMs > 0) {
            EXPECT_GE(promptAtMs, c.promptNotBeforeMs);
        }
        kit::setSoundPlayer(std::move(recording));
    }
}

// Counts the times a form's window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(kit::Form& form) { form.window()->installEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shown;
        return QObject::eventFilter(o, e);
    }
};

// A dart thrown while the program was held (a dart's sound, an animation) is scored by the
// next wait without "THROW DART" ever showing; the wait after it shows the prompt and
// takes the dart after it, never the early one again.
TEST_F(DartWait, ADartThrownWhileTheProgramWasHeldIsScoredWithoutThePrompt) {
    kit::Clock::setTimeScale(10);
    auto owned = std::make_unique<HoldingPlayer>();
    HoldingPlayer& player = *owned;
    auto recording = kit::setSoundPlayer(std::move(owned));
    player.duringHold = [] {
        TestBoard::queueKeyDown(kS11, 2150);
        TestBoard::queueKeyUp(kS11, 2230);
    };
    KeyScript treble({onThrowPrompt([] {
        TestBoard::queueKeyDown(118, 2000);  // T20: its hits hold the program
        TestBoard::queueKeyUp(118, 2060);
    })});
    WaitForDart();
    ASSERT_FALSE(treble.stuck());
    ASSERT_EQ(G.DartInput.SegmentCode, "T20");

    ShowCounter prompts(kit::Forms::get<frmKeyTrap>());
    G.DartNumber = 2;
    WaitForDart();
    EXPECT_EQ(G.DartInput.SegmentCode, "S11");
    EXPECT_EQ(prompts.shown, 0);

    G.DartNumber = 3;
    KeyScript next({tapAtPrompt(kS13)});
    WaitForDart();
    ASSERT_FALSE(next.stuck());
    EXPECT_EQ(G.DartInput.SegmentCode, "S13");
    EXPECT_EQ(prompts.shown, 1);
    EXPECT_EQ(G.GameStats(1, 0, 2), 3);
    kit::setSoundPlayer(std::move(recording));
}

// Help opened during the stuck-panel check holds the game: "THROW DART" never comes up
// over it, and comes at the check's first tick after help has closed.
TEST_F(DartWait, HelpOpenedDuringTheCheckHoldsThePromptUntilItsFirstTickAfter) {
    // At the real pace: a tick that a busy machine makes late by tens of ms must not look
    // like a tick missed.
    kit::Clock::setTimeScale(1);
    bool promptOverHelp = false;
    double resumedAt = 0, promptAt = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (kit::Wait::suspended() && kit::Forms::isLoaded<frmKeyTrap>() &&
            kit::Forms::find<frmKeyTrap>()->visible())
            promptOverHelp = true;
    });
    double suspendedAt = 0;
    KeyScript script({onCheck([&] {
                          watch.start();
                          kit::Wait::suspendGame();
                          suspendedAt = kit::Clock::now();
                      }),
                      {[&] { return kit::Clock::now() - suspendedAt > 1.7; },
                       [&] {
                           kit::Wait::resumeGame();
                           resumedAt = kit::Clock::now();
                       }},
                      onThrowPrompt([&] {
                          promptAt = kit::Clock::now();
                          TestBoard::tap(kS13);
                      })});
    WaitForDart();
    ASSERT_FALSE(script.stuck());
    EXPECT_FALSE(promptOverHelp);
    EXPECT_EQ(G.DartInput.SegmentCode, "S13");
    // The check's ticks are half a second apart.
    EXPECT_LE(promptAt - resumedAt, 0.6);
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

// A hit whose key-down came just before the check's tick may have its key-up on the way:
// the check looks again 100 ms later, not at the next half-second tick, and the hit is the
// dart. The tick keeps its own time, so a key-down that missed the moment just before it is
// tried again.
TEST_F(DartWait, AKeyThatWentDownJustBeforeTheTickIsLookedAtAgainShortly) {
    kit::Clock::setTimeScale(1);
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        startCase();
        bool lookedAgain = false;
        qint64 downAgeAtWarning = -1;
        QElapsedTimer sinceLook;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!lookedAgain && check().timer("tmrKeyCheck").interval() == 100) {
                lookedAgain = true;
                sinceLook.start();
                TestBoard::queueKeyUp(kS11, 5080);
            } else if (downAgeAtWarning < 0 && played("siren.wav") > 0) {
                const auto* down = kit::HeldKeys::down(kit::HeldKeys::lastDownSeq());
                downAgeAtWarning = down ? kit::HeldKeys::nowMs() - down->arrivedMs : 0;
                TestBoard::queueKeyUp(kS11, 5080);
            } else if (hasKeys<frmKeyTrap>()) {
                TestBoard::tap(kS13);  // the key came after the tick, or was stuck
            }
        });
        KeyScript script({onCheck([&] {
            watch.start();
            QTimer::singleShot(475, Qt::PreciseTimer, [] { TestBoard::queueKeyDown(kS11, 5000); });
        })});
        WaitForDart();
        watch.stop();
        ASSERT_FALSE(script.stuck());
        // A warning for a key that had been down for less than the look-again margin: the
        // check took a hit on its way up for a stuck segment.
        ASSERT_FALSE(downAgeAtWarning >= 0 && downAgeAtWarning < 60) << downAgeAtWarning;
        if (!lookedAgain) continue;  // the key-down missed the moment before the tick
        EXPECT_EQ(G.DartInput.SegmentCode, "S11");
        EXPECT_EQ(played("siren.wav"), 0);
        EXPECT_LT(sinceLook.elapsed(), 300) << "the second look came at the next tick";
        return;
    }
    FAIL() << "the key never came just before a tick";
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
        QTimer repeats;  // the display server's, while the key is held
        repeats.setInterval(3);
        QObject::connect(&repeats, &QTimer::timeout, [&] { TestBoard::repeat(c.key); });
        KeyScript script({
            onCheck([&] {
                TestBoard::keyDown(c.key);
                repeats.start();
            }),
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
                 repeats.stop();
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

        bool held = false;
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
            held = true;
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

// A turn that ends with no pause ("REMOVE DARTS" shown and gone at once): for two seconds
// after its last dart no key is anybody's dart, and the next player's check lasts until
// then. The player throws the darts he still holds, or pulls his darts out. When a key was
// thrown is the display server's time stamp: a loaded program may get to a key late, and
// a key thrown within the quiet is no dart, however late the program sees it.
TEST_F(DartWait, NoKeyIsADartForTwoSecondsAfterATurnsLastDart) {
    struct Case {
        const char* what;
        std::vector<int> thrownAtMs;  // S11s, stamped ms of program time after the last dart
        bool late;                    // they all reach the program 2.5 s after the last dart
        const char* firstDart;        // the next player's first dart
    };
    const Case cases[] = {
        {"keys 0.3 s and 0.8 s after the last dart count for nothing", {300, 800}, false, "S13"},
        {"a key 1.6 s after counts for nothing", {1600}, false, "S13"},
        {"a key 2.3 s after is the next player's first dart", {2300}, false, "S11"},
        {"a key thrown 1.2 s after and seen late counts for nothing", {1200}, true, "S13"},
        {"a key thrown 2.3 s after and seen late is the next player's", {2300}, true, "S11"},
    };
    constexpr double kScale = 10;  // stamps are real ms: 120 ms of them are 1.2 s here
    kit::Clock::setTimeScale(kScale);
    quint64 base = 5'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        base += 100'000;
        G.NumPlayers = 2;
        G.PlayerName[2] = QStringLiteral("Bob");
        G.DartNumber = 3;
        KeyScript last({onThrowPrompt([&] {
            TestBoard::queueKeyDown(kD03, base);
            TestBoard::queueKeyUp(kD03, base + 10);
        })});
        WaitForDart();
        ASSERT_FALSE(last.stuck());
        const double lastDart = kit::HeldKeys::down(kit::HeldKeys::lastDownSeq())->clockAt;
        ShowRemoveDarts(true);
        ShowRemoveDarts(false);

        G.CurrentPlayer = 2;
        G.DartNumber = 1;
        QObject later;
        int toCome = 0;
        const quint64 seqBefore = kit::HeldKeys::lastDownSeq();
        for (int ms : c.thrownAtMs) {
            ++toCome;
            const quint64 thrown = base + quint64(ms / kScale);
            const int arriveAt = c.late ? 2500 : ms;
            const double wait = kit::Clock::realMs(arriveAt - (kit::Clock::now() - lastDart) * 1000);
            QTimer::singleShot(int(std::max(0.0, wait)), Qt::PreciseTimer, &later, [&, thrown] {
                TestBoard::queueKeyDown(kS11, thrown);
                TestBoard::queueKeyUp(kS11, thrown + 5);
            });
        }
        double promptAt = 0;
        const auto allArrived = [&] {
            return kit::HeldKeys::lastDownSeq() >= seqBefore + quint64(toCome);
        };
        KeyScript script({{[&] { return allArrived() && hasKeys<frmKeyTrap>(); }, [&] {
                               promptAt = kit::Clock::now();
                               TestBoard::tap(kS13);
                           }}});
        WaitForDart();
        EXPECT_EQ(G.DartInput.SegmentCode, c.firstDart);
        if (QLatin1String(c.firstDart) == QLatin1String("S13")) {
            ASSERT_FALSE(script.stuck());
            EXPECT_GE(promptAt - lastDart, 2.0) << "THROW DART came within the quiet";
        }
        EXPECT_EQ(played("siren.wav"), 0);
    }
}

// Alt+F4 that reaches the program (the window manager came late to take it) is the user's
// shortcut: no board holds Alt.
TEST_F(DartWait, LockKeysKeysWithoutACodeAndAltShortcutsAreNoDarts) {
    bool stillWaiting = false;
    KeyScript script({onThrowPrompt([&] {
        TestBoard::tap(144);  // Num Lock
        TestBoard::tap(20);   // Caps Lock
        QTest::keyClick(TestBoard::target(), Qt::Key_VolumeUp);
        QTest::keyClick(TestBoard::target(), Qt::Key_F4, Qt::AltModifier);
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
