#pragma once
// Whether a control is up on its form as a player sees it.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/Kit.h"

namespace testenv {

// The control is shown, an image holds its picture, it lies inside the window and it is
// not covered: the window looks different without it.
inline void expectSeen(kit::Form& form, const QString& name, int index = -1) {
    kit::Control& c = form.control(name, index);
    const std::string what =
        (index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index)).toStdString();
    EXPECT_TRUE(c.visible()) << what;
    if (c.kind() == kit::Kind::Image) {
        EXPECT_FALSE(static_cast<const kit::Image&>(c).picture().isNull()) << what;
    }
    QWidget* window = form.window();
    const QRect place(c.widget()->mapTo(window, QPoint(0, 0)), c.widget()->size());
    const QRect seen = place & window->rect();
    ASSERT_FALSE(seen.isEmpty()) << what << " lies outside the window";
    const QImage with = window->grab(seen).toImage();
    c.setVisible(false);
    const QImage without = window->grab(seen).toImage();
    c.setVisible(true);
    EXPECT_NE(with, without) << what << " is covered or empty";
}

}  // namespace testenv
