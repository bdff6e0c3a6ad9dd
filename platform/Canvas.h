#pragma once
#include <QFont>
#include <QImage>
#include <QSize>

#include "platform/Colors.h"

class QPainter;

namespace kit {

// The persistent drawing surface of a form or picture box: what is drawn on it stays
// until it is cleared, and is painted beneath the controls. Coordinates are pixels.
class Canvas {
public:
    void resize(QSize size);
    void clear();
    bool isEmpty() const { return empty_; }
    void line(double x1, double y1, double x2, double y2, BgrColor color, int width = 1);
    void box(double x1, double y1, double x2, double y2, BgrColor color, bool filled, int width = 1);
    // An outline in `color`; filled with `fill` when `filled`.
    void circle(double cx, double cy, double radius, BgrColor color, bool filled = false,
                BgrColor fill = 0, int width = 1);
    void text(double x, double y, const QString& text, BgrColor color, const QFont& font);
    void paint(QPainter& painter) const;

private:
    QImage image_;
    bool empty_ = true;
};

}  // namespace kit
