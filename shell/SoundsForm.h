#pragma once
#include "platform/Form.h"

// Switches the eleven sound effects that can be muted on and off, one check box each
// (chkSound(i) is SoundEnabled slot i). OK stores and saves them at once; CANCEL (or
// Escape) leaves them as they were.
class frmSounds : public kit::Form {
public:
    static constexpr const char* kName = "frmSounds";
    frmSounds();
    void Form_Load() override;

    void cmdOK_Click();
    void cmdCancel_Click();
};
