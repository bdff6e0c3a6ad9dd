#pragma once
#include "platform/Form.h"

// The pop-ups that float over the Football field while plays run. They only hold pictures,
// captions and tick timers: the plays set what they show. Each load only places its form.

// The goal posts (field goals and conversions) with the kick animation: its background is
// copied from the hidden stores imgTeam(1..2) (a team kicking) or img2PC(1..2) (a
// two-point conversion); imgFootball(1..10) are the ball's kick frames, shown directly.
// Its timers set KickFrameTick (100 ms), FlashTick (10 ms) and Flash5Tick (300 ms).
class frmGoalPost : public kit::Form {
public:
    static constexpr const char* kName = "frmGoalPost";
    frmGoalPost();
    void Form_Load() override;
};

// The referee's signals, each a picture filling the form, all hidden until a play shows
// one: imgRefTD (score), imgRefSD (stand by for the conversion), imgRefSF (safety),
// imgRefP(1..2) (possession to a team), imgRefNG1/2 (no good) and imgRefTB1/2 (touchback).
class frmRef : public kit::Form {
public:
    static constexpr const char* kName = "frmRef";
    frmRef();
    void Form_Load() override;
};
