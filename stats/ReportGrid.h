#pragma once
#include <QString>

#include "platform/Control.h"
#include "platform/Form.h"

// The report grid of the statistics screen, shared by both reports: element 0 of each
// array is one of the screen's own controls, the others are copies made once per opening and
// afterwards only moved, captioned, shown and hidden. They all lie in one borderless frame
// that covers the form (so their places are the form's) behind every other control, and
// that lets the mouse through to the form.
//   labName(0..24), LineName(0..24)      a row's name and the line under it
//   labStat0..labStat14 (0..24)           labStat<c>(r): column c of row r
//   labTitle0..labTitle6, LineTitle0..6   (0..14) column titles and their lines
//   imgGameTag(0..6)                      each game's title picture
constexpr int kGridRows = 25;
constexpr int kGridColumns = 15;
constexpr int kTitleArrays = 7;

QString StatName(int column);      // "labStat<c>"
QString TitleName(int block);      // "labTitle<g>"
QString TitleLineName(int block);  // "LineTitle<g>"

// Adds the grid's frame, the element 0 of every array and the seven title pictures to the
// screen.
void AddReportGridControls(kit::Form& f);
// Copies element 0 into the rest of every array.
void CreateReportControls(kit::Form& f);
// Hides the whole grid; the page label and buttons are left as they are.
void HideReportControls(kit::Form& f);

// Keeps the grid out of sight while it lives, so that a redraw hides and fills its
// controls where the window does not see them and they come back in one showing, painted
// once. Shown one by one in sight, each would cost the window a search for the control
// under the pointer (with a round trip to the display server).
class ReportRedraw {
public:
    explicit ReportRedraw(kit::Form& f);
    ~ReportRedraw();
    ReportRedraw(const ReportRedraw&) = delete;
    ReportRedraw& operator=(const ReportRedraw&) = delete;

private:
    kit::Frame& grid_;
};

// Moves a control, keeping its size.
inline void PlaceAt(kit::Control& c, double left, double top) {
    c.move(left, top, c.width(), c.height());
}
// Places a horizontal line at `y` from `x1` to `x2` and shows it.
void ShowLineAt(kit::Line& line, double x1, double x2, double y);
