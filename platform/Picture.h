#pragma once
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace kit {

// A picture from the program folder's "pictures" folder (SVG or PNG), shared by value.
// An empty Picture draws nothing.
class Picture {
public:
    Picture() = default;
    // "logo" finds pictures/logo.svg, then pictures/logo.png; a name with an extension
    // is taken as it stands. Missing files give an empty picture.
    static Picture load(const QString& name);
    static Picture fromImage(const QImage& image, const QString& name = {});

    bool isNull() const { return !d_; }
    const QString& name() const;
    QSize size() const;  // natural size in pixels
    void paint(QPainter& painter, const QRectF& target) const;
    bool operator==(const Picture& other) const { return d_ == other.d_; }

    static void clearCache();

private:
    struct Data;
    std::shared_ptr<const Data> d_;
};

}  // namespace kit
