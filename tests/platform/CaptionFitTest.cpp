// A caption too wide for its label is drawn a pixel smaller at a time, down to the smallest
// size, and ends in an ellipsis only when even that size is too wide.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/CaptionFit.h"

namespace {

// A line's width as a label lays it out.
int widthAt(const QString& text, kit::FontSpec spec, double points) {
    spec.size = points;
    return QFontMetrics(kit::toQFont(spec))
        .boundingRect(QRect(0, 0, 1 << 20, 1 << 10), Qt::AlignLeft | Qt::AlignTop, text)
        .width();
}

TEST(FittedCaptions, AWideCaptionTakesTheLargestSizeThatFitsAndAnEllipsisOnlyBelowTheSmallest) {
    const QString name = QStringLiteral("MAXIMILIAN ALEXANDER");
    kit::FontSpec designed;
    designed.family = QStringLiteral("Arial");
    designed.size = 12;  // 16 px; a pixel is 0.75 pt
    designed.bold = true;
    const struct {
        const char* what;
        double roomFor;  // the size whose width the room has...
        int plus;        // ...and this many pixels more
        double points;   // the size drawn
        bool ellipsis;
    } cases[] = {
        {"room for the designed size", 12, 0, 12, false},
        {"a pixel short of it: a pixel smaller", 12, -1, 11.25, false},
        {"room for 9 pt exactly", 9, 0, 9, false},
        {"a pixel short of 9 pt", 9, -1, 8.25, false},
        {"room for the smallest size exactly", kit::kSmallestFittedPoints, 0, 6, false},
        {"a pixel short of the smallest size", kit::kSmallestFittedPoints, -1, 6, true},
        {"room for half of it at the smallest size", kit::kSmallestFittedPoints, -50, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect room(0, 0, widthAt(name, designed, c.roomFor) + c.plus, 40);
        const kit::FittedCaption fit = kit::FitCaption(name, designed, room);
        EXPECT_EQ(fit.font.size, c.points);
        EXPECT_EQ(fit.font.family, designed.family);
        EXPECT_EQ(fit.font.bold, designed.bold);
        EXPECT_LE(widthAt(fit.text, fit.font, fit.font.size), room.width());
        if (c.ellipsis) {
            // Its beginning and an ellipsis.
            EXPECT_TRUE(fit.text.endsWith(QChar(0x2026))) << fit.text.toStdString();
            EXPECT_TRUE(name.startsWith(fit.text.chopped(1))) << fit.text.toStdString();
        } else {
            EXPECT_EQ(fit.text, name);
        }
    }
}

}  // namespace
