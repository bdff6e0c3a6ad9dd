#pragma once
#include "platform/Form.h"

// The computer opponents dialog of the options hub: the nine hit areas with their bull
// estimates and a to-scale diagram on the board, the pause between computer darts, the
// hit map switch, the logarithmic bull model and the dynamic hit area. OK stores the
// settings and saves them; CANCEL (or Escape) leaves them as they were.
class frmComputerSetup : public kit::Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmComputerSetup";
    frmComputerSetup();
    void Form_Load() override;

    // Redraws the nine circles and level digits on the board picture and the bull
    // estimates, from the numbers in the hit-area boxes.
    void DrawHitAreas();

    void cmdDefaults_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void showDynamicRange();
    void txtComp_LostFocus(int level);
};

// The bull estimate shown for a hit area of `area` map units: "77%" and the like.
QString BullEstimateText(double area, bool logarithmic);
