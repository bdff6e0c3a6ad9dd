#pragma once
#include "platform/Form.h"

// Gives one player a board model of his own for the rest of the run (a second board of
// another model): edits the per-player board table in memory only. One player a visit:
// OK writes the model shown into the rows of the name shown.
class frmRemoteSetup : public kit::Form {
public:
    static constexpr const char* kName = "frmRemoteSetup";
    frmRemoteSetup();
    void Form_Load() override;

    void cmbName_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
};
