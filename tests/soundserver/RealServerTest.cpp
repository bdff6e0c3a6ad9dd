// The real player through a real sound server: what a player hears, read from a recording
// of the server's output, against the moment each sound was asked for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "RealServer.h"
#include "Tones.h"
#include "core/Sounds.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace soundserver {

namespace {
PrivateSoundServer* g_server = nullptr;
}
PrivateSoundServer* server() {
    return g_server;
}
void setServer(PrivateSoundServer* s) {
    g_server = s;
}

namespace {

using std::chrono::milliseconds;

// The null sink renders a block (10 ms) ahead of its clock and its monitor passes it on
// at once, so the recording may place a sample up to a block before it is played.
constexpr double kRenderAheadMs = 10.0;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Call {
    Clock::time_point asked, returned;
};

class RealSoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server(), nullptr);
        ASSERT_TRUE(server()->running()) << server()->error().toStdString();
        ASSERT_TRUE(dir_.isValid());
        kit::Clock::setTimeScale(1.0);
        player_ = std::make_unique<kit::QtSoundPlayer>();
    }

    // Writes the tones as WAV files and reads them in, as the program does at start-up.
    std::vector<QString> tones(const std::vector<Tone>& list) {
        std::vector<QString> paths;
        for (const Tone& t : list) {
            paths.push_back(dir_.path() + QStringLiteral("/tone%1.wav").arg(t.hz));
            writeToneWav(t, paths.back());
        }
        player_->preload(QStringList(paths.begin(), paths.end()));
        return paths;
    }

    Call play(const QString& path, bool synchronous) {
        Call c;
        c.asked = Clock::now();
        player_->play(path, synchronous);
        c.returned = Clock::now();
        return c;
    }

    // Finds the tone after `fromSample` and checks that it was heard from within 60 ms of
    // the call to its end; returns where it was heard.
    Heard expectHeard(const MonitorRecording& rec, const Tone& tone, const Call& call,
                      const char* how, double fromSample = 0) {
        const Heard h = findTone(rec.samples, tone.hz, fromSample);
        EXPECT_TRUE(h.found) << tone.hz << " Hz, " << how << ", never heard";
        if (!h.found) return h;
        const double delay = msBetween(call.asked, rec.timeOf(h.firstSample));
        std::printf(
            "[ measured ] %4.0f Hz %-22s heard after %5.1f ms, %5.1f%% of it, to %5.1f%%"
            " of its length\n",
            tone.hz, how, delay, 100 * h.share(tone), 100 * h.endReached(tone));
        EXPECT_LE(delay, 60.0) << tone.hz << " Hz, " << how;
        EXPECT_GE(delay, -kRenderAheadMs - 5.0)
            << tone.hz << " Hz, " << how << ": heard before it was asked for";
        EXPECT_GE(h.share(tone), 0.95) << tone.hz << " Hz, " << how;
        EXPECT_GE(h.endReached(tone), 0.95) << tone.hz << " Hz, " << how << ": its end was cut";
        return h;
    }

    // A synchronous play holds for at least the tone and returns after its audio has ended,
    // within its length and 200 ms.
    void expectHeldToTheEnd(const MonitorRecording& rec, const Tone& tone, const Call& call,
                            const Heard& h) {
        const double held = msBetween(call.asked, call.returned);
        const double afterEnd = msBetween(rec.timeOf(h.lastSample), call.returned);
        std::printf(
            "[ measured ] %4.0f Hz held the program %5.1f ms (length %5.1f ms), returned"
            " %5.1f ms after its audio ended\n",
            tone.hz, held, tone.seconds * 1000, afterEnd);
        EXPECT_GE(held, tone.seconds * 1000);
        EXPECT_LE(held, tone.seconds * 1000 + 200);
        EXPECT_GE(afterEnd, kRenderAheadMs) << "returned while the sound still played";
    }

    QTemporaryDir dir_;
    std::unique_ptr<kit::QtSoundPlayer> player_;
};

TEST_F(RealSoundServer, ASynchronousSoundIsHeardWholeWhileTheProgramHandlesNoEvent) {
    const Tone tone{800, 0.4};
    const QString wav = tones({tone})[0];
    int ticks = 0, keys = 0;
    bool queued = false;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    struct KeyCounter : QWidget {
        int* keys;
        void keyPressEvent(QKeyEvent*) override { ++*keys; }
    } widget;
    widget.keys = &keys;
    timer.start();

    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());
    QTest::qWait(20);
    ASSERT_GT(ticks, 0);
    const int ticksBefore = ticks;
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}));
    QMetaObject::invokeMethod(
        qApp, [&] { queued = true; }, Qt::QueuedConnection);
    const Call call = play(wav, true);
    EXPECT_EQ(ticks, ticksBefore) << "a timer ticked during the hold";
    EXPECT_EQ(keys, 0) << "a key was handled during the hold";
    EXPECT_FALSE(queued) << "an event was handled during the hold";
    QTest::qWait(100);
    rec.finish();
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(queued);

    const Heard h = expectHeard(rec, tone, call, "synchronous");
    if (h.found) expectHeldToTheEnd(rec, tone, call, h);
}

TEST_F(RealSoundServer, AsynchronousSoundsPlayOnWhileTheProgramRunsOrIsHeld) {
    const Tone running{1600, 0.3}, held{2400, 0.3};
    const auto wavs = tones({running, held});
    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());

    const Call first = play(wavs[0], false);
    QTest::qWait(450);
    const Call second = play(wavs[1], false);
    kit::holdFor(0.45);  // the program's thread sleeps, as in a pause
    QTest::qWait(100);
    rec.finish();

    for (const Call& c : {first, second}) EXPECT_LT(msBetween(c.asked, c.returned), 30.0);
    expectHeard(rec, running, first, "asynchronous");
    expectHeard(rec, held, second, "asynchronous, then held");
}

TEST_F(RealSoundServer, SynchronousSoundsBackToBackAreAllHeardInOrder) {
    const std::vector<Tone> list = {{3200, 0.15}, {4000, 0.15}, {4800, 0.15}};
    const auto wavs = tones(list);
    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());

    std::vector<Call> calls;
    for (const QString& wav : wavs) calls.push_back(play(wav, true));
    QTest::qWait(100);
    rec.finish();

    double after = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Heard h = expectHeard(rec, list[i], calls[i], "synchronous, in a row", after);
        if (!h.found) continue;
        expectHeldToTheEnd(rec, list[i], calls[i], h);
        after = h.lastSample;
    }
}

// Each quick replay cuts the one before and is heard from its start; the last is heard whole.
TEST_F(RealSoundServer, QuickReplaysOfASoundAreEachHeard) {
    const Tone tone{1200, 0.2};
    const QString wav = tones({tone})[0];
    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());

    std::vector<Call> calls;
    for (int i = 0; i < 5; ++i) {
        calls.push_back(play(wav, false));
        QTest::qWait(80);
    }
    QTest::qWait(300);
    rec.finish();

    const std::vector<double> onsets = onsetsOf(rec.samples, tone.hz);
    ASSERT_EQ(onsets.size(), calls.size()) << "every replay starts the sound again";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double delay = msBetween(calls[i].asked, rec.timeOf(onsets[i]));
        std::printf("[ measured ] %4.0f Hz replay %zu heard after %5.1f ms\n", tone.hz, i + 1,
                    delay);
        EXPECT_LE(delay, 60.0) << "replay " << i + 1;
        EXPECT_GE(delay, -kRenderAheadMs - 5.0) << "replay " << i + 1;
    }
    // The window before the last start still holds the one before it.
    expectHeard(rec, tone, calls.back(), "replayed, the last", onsets.back());
}

// However many files a sound effect plays, it holds the program ten seconds at most, in
// real time: three hits of a 4 s file hold 4 + 4 + 2 s, and the third hit plays on.
TEST_F(RealSoundServer, ASoundEffectHoldsTheProgramTenSecondsAtMost) {
    const Tone hit{1000, 4.0};
    QDir().mkpath(dir_.path() + QStringLiteral("/sounds"));
    writeToneWav(hit, dir_.path() + QStringLiteral("/sounds/hit.wav"));
    kit::ProgramFolder::set(dir_.path());
    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());
    player_.reset();
    kit::setSoundPlayer(std::make_unique<kit::QtSoundPlayer>());
    LoadSoundFiles();

    const Clock::time_point asked = Clock::now();
    PlaySoundEffect(QStringLiteral("ThreeHits"));
    const double held = msBetween(asked, Clock::now());
    rec.finish();
    kit::setSoundPlayer(nullptr);

    std::printf("[ measured ] three 4 s hits held the program %7.1f ms\n", held);
    EXPECT_GE(held, 10000.0);
    EXPECT_LE(held, 10200.0);
    const std::vector<double> onsets = onsetsOf(rec.samples, hit.hz);
    ASSERT_EQ(onsets.size(), 3u) << "every hit starts from its beginning";
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const double at = msBetween(asked, rec.timeOf(onsets[i]));
        std::printf("[ measured ] hit %zu heard from %7.1f ms\n", i + 1, at);
        // Each after the one before has ended, all within the hold.
        EXPECT_GE(at, 4000.0 * double(i) - kRenderAheadMs - 5.0) << "hit " << i + 1;
        EXPECT_LT(at, held) << "hit " << i + 1;
    }
}

// However long its file and whatever bound it is given, a sound plays its first ten seconds
// at most and holds the program no longer: a 12 s tone asked for within 20 s.
TEST_F(RealSoundServer, NoMoreThanTenSecondsOfAFileAreHeardOrHeld) {
    const Tone tone{600, 12.0};
    const QString wav = tones({tone})[0];
    MonitorRecording rec;
    ASSERT_TRUE(rec.flowing());
    const Clock::time_point asked = Clock::now();
    player_->playWithin(wav, true, 20.0);
    const Clock::time_point returned = Clock::now();
    QTest::qWait(500);  // the recording goes on past where a longer play would still sound
    rec.finish();

    const double held = msBetween(asked, returned);
    const Heard h = findTone(rec.samples, tone.hz);
    ASSERT_TRUE(h.found);
    const double heard = msBetween(rec.timeOf(h.firstSample), rec.timeOf(h.lastSample));
    std::printf("[ measured ] a 12 s tone held the program %7.1f ms and was heard %7.1f ms\n",
                held, heard);
    EXPECT_GE(held, 10000.0);
    EXPECT_LE(held, 10200.0);
    EXPECT_GE(heard, 10000.0 - 60.0);
    // The recording's clock drifts a little from the player's on a busy machine (80 ms
    // seen); a play of the whole file would be heard 12 s.
    EXPECT_LE(heard, 10000.0 + 300.0);
}

TEST_F(RealSoundServer, WhenTheServerGoesAwayNothingFailsAndAHoldKeepsItsLength) {
    const Tone tone{800, 0.3};
    const QString wav = tones({tone})[0];
    {
        MonitorRecording rec;
        ASSERT_TRUE(rec.flowing());
        const Call before = play(wav, true);
        rec.finish();
        expectHeard(rec, tone, before, "synchronous, server up");
    }
    server()->kill();
    for (int i = 0; i < 2; ++i) {
        const Call sync = play(wav, true);
        const Call async = play(wav, false);
        const double held = msBetween(sync.asked, sync.returned);
        std::printf("[ measured ] %4.0f Hz held the program %5.1f ms with no server\n", tone.hz,
                    held);
        EXPECT_GE(held, tone.seconds * 1000);
        EXPECT_LE(held, tone.seconds * 1000 + 1000);
        EXPECT_LT(msBetween(async.asked, async.returned), 30.0);
    }
    player_->stop();
}

}  // namespace
}  // namespace soundserver
