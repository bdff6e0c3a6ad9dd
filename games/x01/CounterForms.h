#pragma once
#include "platform/Form.h"

// The legs-and-sets game counter: its set-up box, opened from the '01 set-up form, and
// the counter window shown beside the scoreboard while the counter is on.

// "COUNTER SETUP": sets per match, legs per set and who starts the next leg. Always opens
// with best of 1 set, 3 legs, alternate starts; the '01 set-up form is disabled until OK.
class frmCntSetup : public kit::Form {
public:
    static constexpr const char* kName = "frmCntSetup";
    frmCntSetup();
    void Form_Load() override;
    void cmdOK_Click();
};

// "GAME COUNT": the sets and legs won by side 1 and side 2.
class frmGameCnt : public kit::Form {
public:
    static constexpr const char* kName = "frmGameCnt";
    frmGameCnt();
    void Form_Load() override;
    // Writes the four counts as plain integers.
    void showCounts(int sets1, int sets2, int legs1, int legs2);
};
