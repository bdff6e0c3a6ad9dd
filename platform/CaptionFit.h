#pragma once
#include <QString>

namespace kit {

class Control;

// What of a control's caption its control cannot show at the caption's font: empty when
// the whole caption fits, else a short account ("12 px too wide"). Labels, buttons, check
// boxes, option buttons and bordered frames have captions; other kinds always fit.
QString captionOverflow(const Control& control);

}  // namespace kit
