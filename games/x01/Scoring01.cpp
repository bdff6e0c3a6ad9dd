/*
 * Turns the results of the x01 state functions into sounds, statistics and animations; each state
 * function runs first, and what it returns or sets decides what is played or counted.
 */
#include <QString>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/Rules01.h"

void ScoreDart01() {
    const x01::DartOutcome out = x01::ScoreDartState01();
    if (!out.bust) return;
    // A frozen-out bust leaves here, so it adds to neither of the bust counts below.
    if (out.frozenOut) {
        PlaySoundEffect(QStringLiteral("FrozenOut"));
        return;
    }
    PlaySoundEffect(QStringLiteral("Bust"));
    AddStat(G.CurrentPlayer, 5, 1, true);
    G.GameOverStats(G.CurrentPlayer, 6) += 1;
}

void CheckFrozen01() {
    const int p = G.CurrentPlayer;
    G.Frozen = x01::IsFrozen01(p);
    if (G.Frozen) AddStat(G.PartnerOf[p], 13, 1, true);
}

void ApplyGotcha() {
    const QList<x01::GotchaReset> resets = x01::GotchaResetsState01();
    for (int i = 0; i < resets.size(); ++i) PlaySoundEffect(QStringLiteral("Gotcha"));
    for (const x01::GotchaReset& r : resets) x01::AnimateGotchaReset01(r.victim, r.oldScore);
}
