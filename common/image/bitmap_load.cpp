#include "common/image/bitmap_load.h"

#include "common/image/jpeg_file.h"
#include "common/image/psd_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <Magick++.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

namespace common {
namespace {

// Pictures larger than this are refused rather than exhausting memory.
constexpr qint64 kMostPixels = 100'000'000;

std::string lowerExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

bool looksLikeJpeg(const std::string& bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool looksLikeEmf(const std::string& bytes) {
    // An EMF file starts with the EMR_HEADER record (type 1) and holds " EMF" at offset 40.
    return bytes.size() > 44 && bytes.compare(40, 4, " EMF") == 0 && bytes[0] == 1 && bytes[1] == 0;
}

QImage readWithQt(const std::string& bytes, const std::string& ext) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, ext.empty() ? QByteArray() : QByteArray::fromStdString(ext));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMostPixels) {
        return {};
    }
    QImage image;
    if (!reader.read(&image)) {
        // A picture whose extension lies: let Qt guess from the content alone.
        buffer.seek(0);
        QImageReader guess(&buffer);
        if (!guess.read(&image)) {
            return {};
        }
    }
    return image;
}

void initialiseMagick() {
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

QImage readWithMagick(const std::string& bytes, const std::string& ext) {
    initialiseMagick();
    try {
        Magick::Blob blob(bytes.data(), bytes.size());
        Magick::Image picture;
        if (!ext.empty()) {
            std::string magick = ext;
            std::transform(magick.begin(), magick.end(), magick.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            picture.magick(magick);
        }
        picture.ping(blob);
        const qint64 width = picture.columns(), height = picture.rows();
        if (width <= 0 || height <= 0 || width * height > kMostPixels) {
            return {};
        }
        picture.read(blob);
        QImage out(static_cast<int>(picture.columns()), static_cast<int>(picture.rows()),
                   QImage::Format_ARGB32);
        if (out.isNull()) {
            return {};
        }
        // ARGB32 lies in memory as blue, green, red, alpha bytes.
        picture.write(0, 0, picture.columns(), picture.rows(), "BGRA", Magick::CharPixel, out.bits());
        if (out.bytesPerLine() != out.width() * 4) {
            return {};
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// Transparent parts are laid on white, as drawing the picture on a fresh white
// bitmap does.
QImage ToBitmap24(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

ImageLoad LoadImageBytes(const std::string& bytes, const std::string& nameHint) {
    const std::string ext = lowerExtension(nameHint);
    if (bytes.empty()) {
        return {{}, "le fichier est vide"};
    }
    if (ext == "emf" || looksLikeEmf(bytes)) {
        return {{}, "le format EMF n'est pas pris en charge"};
    }
    if (looksLikeJpeg(bytes)) {
        QImage jpeg = DecodeJpeg(bytes);
        if (!jpeg.isNull()) {
            return {std::move(jpeg), {}};
        }
    }
    QImage image = bytes.compare(0, 4, "8BPS") == 0 ? DecodePsd(bytes) : readWithQt(bytes, ext);
    if (image.isNull()) {
        image = readWithMagick(bytes, ext);
    }
    if (image.isNull()) {
        return {{}, "format d'image non reconnu ou fichier endommagé"};
    }
    return {ToBitmap24(image), {}};
}

ImageLoad LoadImageFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {{}, "fichier absent"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {{}, "fichier illisible"};
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return {{}, "fichier illisible"};
    }
    return LoadImageBytes(content.str(), path.filename().string());
}

std::optional<QImage> LoadAsBitmap24(const std::filesystem::path& path) {
    ImageLoad load = LoadImageFile(path);
    if (load.image.isNull()) {
        return std::nullopt;
    }
    return std::move(load.image);
}

} // namespace common
