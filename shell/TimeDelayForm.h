#pragma once
#include "platform/Form.h"

// Chooses the remove-darts delay, 4 to 15 seconds, with one option button a second
// (optDelay(4..15), their numbers lab(4..15) below). OK stores and saves it at once;
// CANCEL (or Escape) leaves it as it was. A delay outside 4..15 selects no button, and OK
// then keeps it.
class frmTimeDelay : public kit::Form {
public:
    static constexpr const char* kName = "frmTimeDelay";
    static constexpr int kFirst = 4, kLast = 15;
    frmTimeDelay();
    void Form_Load() override;

    void optDelay_Click(int index);
    void optDelay_LostFocus(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
};
