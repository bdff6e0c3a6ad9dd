// The fonts the forms name are drawn with their installed stand-ins, the same ones under
// every platform plugin, so a caption measured in a test takes the room a player sees.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/Kit.h"

namespace {

TEST(Fonts, EveryFamilyTheFormsNameIsDrawnWithItsFirstStandIn) {
    for (const kit::FontSubstitute& s : kit::fontSubstitutes()) {
        kit::FontSpec spec;
        spec.family = s.family;
        spec.size = 12;
        for (bool bold : {false, true}) {
            spec.bold = bold;
            EXPECT_EQ(QFontInfo(kit::toQFont(spec)).family(), s.standIns.first())
                << s.family.toStdString() << (bold ? " bold" : "");
        }
    }
}

}  // namespace
