/*
 * Builds the 6000 x 4000 benchmark picture in memory: a white canvas, optionally covered by a
 * seeded pseudo-random grain of 250 to 255 per channel, then a 3-pixel black frame and 40 black
 * ellipses drawn without antialiasing.
 */
#include "raster_pictures.h"

#include <QPainter>

#include <cstdint>

namespace bench {

QImage LargeZonePicture(bool grain) {
    QImage image(kRasterWidth, kRasterHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (grain) {
        std::uint32_t state = 12345;
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Unsigned arithmetic wraps modulo 2^32, and the fixed seed makes the grain
                // identical on every call.
                state = state * 1664525u + 1013904223u;
                const int r = 250 + int((state >> 8) % 6);
                const int g = 250 + int((state >> 16) % 6);
                const int b = 250 + int((state >> 24) % 6);
                row[x] = qRgb(r, g, b);
            }
        }
        // Pins the fills' start pixel to 253 in each channel, whatever the grain put there.
        image.setPixel(kZoneX, kZoneY, qRgb(253, 253, 253));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(2, 2, kRasterWidth - 5, kRasterHeight - 5);
    for (int i = 0; i < 40; ++i) {
        // For i = 1: cx = 300 + 1471 % 5400 = 1771, cy = 300 + 877 % 3400 = 1177; every centre
        // stays at least 300 px inside the picture.
        const int cx = 300 + (i * 1471) % (kRasterWidth - 600);
        const int cy = 300 + (i * 877) % (kRasterHeight - 600);
        painter.drawEllipse(QPoint(cx, cy), 120 + i * 3, 90 + i * 2);
    }
    return image;
}

} // namespace bench
