#pragma once
#include <vector>

#include "platform/Form.h"
#include "stats/SeasonData.h"

// The statistics screen. The options hub hides itself and loads it by its registered name;
// its load reads every season's statistics files, restores the screen's settings and draws
// the first report, then returns. Go, Next and Previous redraw from the ticked seasons;
// CANCEL keeps the settings in the statistics settings file, unloads the screen and shows
// the hub again.
class frmStatistics : public kit::Form {
public:
    static constexpr const char* kName = "frmStatistics";
    frmStatistics();
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

    void cmdGo_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdCancel_Click();
    void optPlayer_Click();
    void optGame_Click();
    void cmbPlayer_Click();
    void cmbGame_Click();
    void chkDisComp_Click();
    void labAll_Click();
    void labClear_Click();
    void labMonth_Click();
    void lstMonth_Click();
    void lstMonth_LostFocus();
    void fraSeason_MouseMove();

    // The season boxes as the selection text ("S" and a digit per box), and back.
    QString GetSeasonSelection() const;
    void ApplySeasonSelection();

    // What the screen read and shows (tests).
    const SeasonData& seasonData() const { return data_; }
    int StatsPage() const { return statsPage_; }
    int StatsPageCount() const { return statsPageCount_; }

private:
    void buildSeasonFrame();
    void buildChoices();
    void layOutSeasonBoxes();
    void restoreSettings();
    void showSkippedFiles();
    void redraw();
    std::vector<bool> tickedSeasons() const;
    int currentMonthRow() const;
    bool manySeasons() const { return data_.LastSeasonIndex() >= 9; }

    SeasonData data_;
    int statsPage_ = 1;
    int statsPageCount_ = 1;
};
