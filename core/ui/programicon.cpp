/*
 * Renders an SVG into square transparent images and gathers one per window icon size into an icon;
 * any failed render leaves the whole icon empty.
 */
#include "programicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace core {

QImage renderProgramIcon(const QString& svgFile, int size)
{
    if (size <= 0)
        return {};
    // The file is loaded anew for each size, so programIcon reads it seven times.
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QIcon programIcon(const QString& svgFile)
{
    QIcon icon;
    for (int size : windowIconSizes) {
        const QImage image = renderProgramIcon(svgFile, size);
        // One failed size abandons the rest.
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace core
