/*
 * Keeps what is drawn in one image, which paint() copies to the screen whenever the surface is
 * redrawn. The drawing calls do nothing until resize() has made that image, so a size must come
 * first. Each shape or text drawn marks the canvas as not empty, and clear() resets that; an empty
 * canvas skips the copy.
 */
#include "platform/Canvas.h"

#include <QPainter>

namespace kit {

void Canvas::resize(QSize size) {
    if (image_.size() == size) return;
    QImage next(size, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    // The old drawing is carried over unscaled at the top left: growing adds transparent pixels at
    // the right and bottom, shrinking drops what falls outside.
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void Canvas::clear() {
    image_.fill(Qt::transparent);
    empty_ = true;
}

void Canvas::line(double x1, double y1, double x2, double y2, BgrColor color, int width) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setPen(QPen(toQColor(color), width));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    empty_ = false;
}

void Canvas::box(double x1, double y1, double x2, double y2, BgrColor color, bool filled,
                 int width) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    // The corners may come in any order: (50, 40) to (10, 10) becomes a rectangle at (10, 10), 40
    // wide and 30 high.
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (filled)
        p.fillRect(r, toQColor(color));
    else {
        p.setPen(QPen(toQColor(color), width));
        p.drawRect(r);
    }
    empty_ = false;
}

void Canvas::circle(double cx, double cy, double radius, BgrColor color, bool filled, BgrColor fill,
                    int width) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(color), width));
    p.setBrush(filled ? QBrush(toQColor(fill)) : Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), radius, radius);
    empty_ = false;
}

void Canvas::text(double x, double y, const QString& text, BgrColor color, const QFont& font) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setFont(font);
    p.setPen(toQColor(color));
    p.drawText(QRectF(x, y, image_.width() - x, image_.height() - y), Qt::AlignLeft | Qt::AlignTop,
               text);
    empty_ = false;
}

void Canvas::paint(QPainter& painter) const {
    if (!empty_) painter.drawImage(0, 0, image_);
}

}  // namespace kit
