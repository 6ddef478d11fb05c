/*
 * Converts small pictures and masks to and from rows of text, one character per pixel. Both
 * directions read the same colour table, so a picture drawn from rows and read back gives the same
 * rows.
 */
#include "test_images.h"

namespace raster::testing {
namespace {

// Built once on first use. The near pairs 'g'/'h' and 'a'/'b'/'c' let tests tell apart colours
// only a step or a few apart.
const std::map<char, QRgb>& codes() {
    static const std::map<char, QRgb> table{
        {'.', qRgb(255, 255, 255)}, {'#', qRgb(0, 0, 0)},       {'r', qRgb(255, 0, 0)},
        {'g', qRgb(1, 255, 1)},     {'h', qRgb(1, 254, 1)},     {'a', qRgb(100, 100, 100)},
        {'b', qRgb(110, 95, 90)},   {'c', qRgb(111, 100, 100)}, {'F', qRgb(0, 0, 255)},
    };
    return table;
}

} // namespace

QRgb ColourOfCode(char code) {
    // at() throws std::out_of_range for a character with no colour, so a mistyped row stops the
    // test.
    return codes().at(code);
}

QImage ImageFromRows(const Rows& rows) {
    // The width comes from the first row, so every row is expected to be as long as it.
    QImage image(int(rows.at(0).size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, ColourOfCode(rows[y][x]));
        }
    }
    return image;
}

Rows RowsOfImage(const QImage& image) {
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char code = '?';
            for (const auto& [c, colour] : codes()) {
                // Alpha is masked off on both sides so that only red, green and blue are compared.
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                    code = c;
                }
            }
            row += code;
        }
        rows.push_back(row);
    }
    return rows;
}

QImage MarkedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

PixelMask MaskFromRows(const Rows& rows) {
    PixelMask mask(int(rows.at(0).size()), int(rows.size()));
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            mask.set(x, y, rows[y][x] == 'x');
        }
    }
    return mask;
}

Rows RowsOfMask(const PixelMask& mask) {
    Rows rows;
    for (int y = 0; y < mask.height(); ++y) {
        std::string row;
        for (int x = 0; x < mask.width(); ++x) {
            row += mask.isSet(x, y) ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace raster::testing
