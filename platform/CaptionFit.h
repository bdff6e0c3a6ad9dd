#pragma once
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/Control.h"

namespace kit {

// What of a control's caption its control cannot show at the caption's font: empty when
// the whole caption fits, else a short account ("12 px too wide"). Labels, buttons, check
// boxes, option buttons and bordered frames have captions; other kinds always fit. A label
// that shrinks its caption to fit is measured as it draws it.
QString captionOverflow(const Control& control);

// A caption as a label draws it.
struct FittedCaption {
    QString text;
    FontSpec font;
    QRect rect;  // in the label's pixels
};

// The smallest size a caption is shrunk to; a caption too wide even at this size shows its
// beginning and an ellipsis.
constexpr double kSmallestFittedPoints = 6.0;

// `text` on one line within `room`: at the designed font when it fits, else at the largest
// size, a pixel at a time down to kSmallestFittedPoints, at which it does. The smaller text
// keeps the designed capitals' middle height, so a shrunk name sits where the name was.
FittedCaption FitCaption(const QString& text, const FontSpec& designed, const QRect& room);

}  // namespace kit
