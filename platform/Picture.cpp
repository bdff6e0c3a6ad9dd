/*
 * Finds pictures by name in the program folder, as SVG or raster files, and paints them scaled to
 * a rectangle. Results are kept in one cache for the whole program. A Picture without data is the
 * empty one: it has no name or size and paints nothing.
 */
#include "platform/Picture.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/Files.h"

namespace kit {

// Holds either a renderer or an image; paint chooses by whether svg is set.
struct Picture::Data {
    QString name;
    QImage image;
    std::unique_ptr<QSvgRenderer> svg;
    QSize size;
};

namespace {
QHash<QString, Picture>& cache() {
    static QHash<QString, Picture> c;
    return c;
}
}  // namespace

void Picture::clearCache() { cache().clear(); }

Picture Picture::load(const QString& name) {
    if (name.isEmpty()) return {};
    // The folder is part of the key, so the same name under another program folder is loaded
    // afresh.
    const QString key = ProgramFolder::path() + QLatin1Char('|') + name;
    auto it = cache().find(key);
    if (it != cache().end()) return *it;

    QStringList candidates;
    const QString base = ProgramFolder::file(QStringLiteral("pictures/") + name);
    // A bare name tries SVG before PNG. Any dot makes a suffix, so "a.b" is looked up exactly as
    // given.
    if (QFileInfo(name).suffix().isEmpty())
        candidates << base + QStringLiteral(".svg") << base + QStringLiteral(".png");
    else
        candidates << base;
    Picture pic;
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isFile()) continue;
        auto d = std::make_shared<Data>();
        d->name = name;
        if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            d->svg = std::make_unique<QSvgRenderer>(path);
            // An unreadable file falls through to the next candidate.
            if (!d->svg->isValid()) continue;
            d->size = d->svg->defaultSize();
        } else {
            if (!d->image.load(path)) continue;
            d->size = d->image.size();
        }
        pic.d_ = std::move(d);
        break;
    }
    // Failures are cached too: a file added later is not found until clearCache runs.
    cache().insert(key, pic);
    return pic;
}

// Bypasses the cache, so load does not find this picture by its name.
Picture Picture::fromImage(const QImage& image, const QString& name) {
    auto d = std::make_shared<Data>();
    d->name = name;
    d->image = image;
    d->size = image.size();
    Picture p;
    p.d_ = std::move(d);
    return p;
}

const QString& Picture::name() const {
    static const QString empty;
    return d_ ? d_->name : empty;
}

QSize Picture::size() const { return d_ ? d_->size : QSize(); }

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (!d_) return;
    if (d_->svg)
        d_->svg->render(&painter, target);
    else
        painter.drawImage(target, d_->image);
}

}  // namespace kit
