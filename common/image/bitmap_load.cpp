/*
 * Turns picture bytes into an RGB32 bitmap by trying decoders in turn: DecodeJpeg when the bytes
 * open like a JPEG, DecodePsd for "8BPS" content, otherwise Qt's readers, and GraphicsMagick last.
 * Each decoder checks the pixel budget against the size it can learn before decoding, and again
 * after decoding, and a too-large verdict ends the chain at once. LoadImageFile bounds the file
 * and reads it into memory for LoadImageBytes, and LoadAsBitmap24 keeps only the picture. Whatever
 * is decoded passes through ToBitmap24, so transparency ends up on white.
 */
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
#include <limits>
#include <mutex>

namespace common {
namespace {

// Qt's own bound on what one reader may allocate, in megabytes: enough for a
// picture within the budget at 8 bytes a pixel (16-bit channels), a guard
// for readers that cannot tell the size before decoding.
int allocationLimitMegabytes(const PixelBudget& budget) {
    // At 8 bytes a pixel one megabyte holds 131072 pixels; a budget of 100000000 pixels gives 762
    // whole megabytes, plus 1 for the remainder, so 763. A negative budget counts as 0 and gives
    // 1.
    constexpr std::int64_t kPixelsPerMegabyte = (std::int64_t{1} << 20) / 8;
    const std::int64_t megabytes = std::max<std::int64_t>(budget.mostPixels, 0) / kPixelsPerMegabyte + 1;
    // Clamped so that a huge budget cannot overflow the int that Qt takes.
    return static_cast<int>(std::min<std::int64_t>(megabytes, std::numeric_limits<int>::max()));
}

std::string lowerExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of("/\\");
    // A full stop before the last slash belongs to a folder ("a.b/c"), so such a name has no
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The JPEG start-of-image marker FF D8 followed by the FF of the next marker.
bool looksLikeJpeg(const std::string& bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool looksLikeEmf(const std::string& bytes) {
    // An EMF file starts with the EMR_HEADER record (type 1) and holds " EMF" at offset 40.
    return bytes.size() > 44 && bytes.compare(40, 4, " EMF") == 0 && bytes[0] == 1 && bytes[1] == 0;
}

// One Qt reader: the size its header gives is checked before any pixel is decoded.
ImageLoad readWithReader(QImageReader& reader, const PixelBudget& budget) {
    reader.setAllocationLimit(allocationLimitMegabytes(budget));
    const QSize size = reader.size();
    // Some readers cannot tell the size from the header and give an invalid size; for those only
    // the check after decoding applies.
    if (size.isValid() && !budget.fits(size.width(), size.height())) {
        return TooLargeImage(size.width(), size.height(), budget);
    }
    ImageLoad load;
    if (!reader.read(&load.image)) {
        // A failed read gives an empty load with a null picture, which lets LoadImageBytes move on
        // to its next decoder.
        return {};
    }
    if (!budget.fits(load.image.width(), load.image.height())) {
        return TooLargeImage(load.image.width(), load.image.height(), budget);
    }
    return load;
}

ImageLoad readWithQt(const std::string& bytes, const std::string& ext, const PixelBudget& budget) {
    // fromRawData does not copy, so `bytes` must outlive the buffer and both readers, which all
    // end with this function.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, ext.empty() ? QByteArray() : QByteArray::fromStdString(ext));
    reader.setDecideFormatFromContent(true);
    ImageLoad load = readWithReader(reader, budget);
    if (load.image.isNull() && !load.tooLarge) {
        // A picture whose extension lies: let Qt guess from the content alone.
        buffer.seek(0);
        QImageReader guess(&buffer);
        load = readWithReader(guess, budget);
    }
    return load;
}

void initialiseMagick() {
    static std::once_flag once;
    // call_once makes the process-wide setup run a single time even when several threads load
    // pictures at once.
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // GraphicsMagick's own bounds, a second guard behind the size read by ping.
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kDefaultMostPixels);
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kLargestPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kLargestPictureSide);
    });
}

ImageLoad readWithMagick(const std::string& bytes, const std::string& ext, const PixelBudget& budget) {
    initialiseMagick();
    try {
        Magick::Blob blob(bytes.data(), bytes.size());
        Magick::Image picture;
        // An extension names the GraphicsMagick format to use, in upper case ("pcx" becomes
        // "PCX").
        if (!ext.empty()) {
            std::string magick = ext;
            std::transform(magick.begin(), magick.end(), magick.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            picture.magick(magick);
        }
        // Only the first picture of a multi-picture file is read.
        picture.subImage(0);
        picture.subRange(1);
        // ping reads only the header, so the width and height are known before any pixel is
        // decoded.
        picture.ping(blob);
        const std::int64_t width = picture.columns(), height = picture.rows();
        // A zero or negative size means GraphicsMagick could not make sense of the file.
        if (width <= 0 || height <= 0) {
            return {};
        }
        if (!budget.fits(width, height)) {
            return TooLargeImage(width, height, budget);
        }
        picture.read(blob);
        // The decoded size is checked again, as it may differ from what the header gave.
        if (!budget.fits(picture.columns(), picture.rows())) {
            return TooLargeImage(picture.columns(), picture.rows(), budget);
        }
        QImage out(static_cast<int>(picture.columns()), static_cast<int>(picture.rows()),
                   QImage::Format_ARGB32);
        // A null QImage means its memory could not be allocated.
        if (out.isNull()) {
            return {};
        }
        // ARGB32 lies in memory as blue, green, red, alpha bytes.
        picture.write(0, 0, picture.columns(), picture.rows(), "BGRA", Magick::CharPixel, out.bits());
        if (out.bytesPerLine() != out.width() * 4) {
            return {};
        }
        return {std::move(out), {}};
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
        // Without alpha a plain conversion is enough and keeps every colour as it is.
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    // Drawing with the default source-over mode blends each semi-transparent pixel with the white
    // beneath.
    painter.drawImage(0, 0, image);
    // Painting is ended so the painter no longer uses `out` once it is returned.
    painter.end();
    return out;
}

ImageLoad LoadImageBytes(const std::string& bytes, const std::string& nameHint, const PixelBudget& budget) {
    const std::string ext = lowerExtension(nameHint);
    if (bytes.empty()) {
        return {{}, "le fichier est vide"};
    }
    // EMF is refused by extension or by signature before any decoder sees it, since the readers
    // tried next cannot read it.
    if (ext == "emf" || looksLikeEmf(bytes)) {
        return {{}, "le format EMF n'est pas pris en charge"};
    }
    ImageLoad load;
    // JPEG is recognised by content alone, whatever the extension says.
    if (looksLikeJpeg(bytes)) {
        load = DecodeJpeg(bytes, budget);
    }
    // Each later decoder runs only when the previous one gave no picture without refusing it for
    // size.
    if (load.image.isNull() && !load.tooLarge) {
        load = bytes.compare(0, 4, "8BPS") == 0 ? DecodePsd(bytes, budget) : readWithQt(bytes, ext, budget);
    }
    if (load.image.isNull() && !load.tooLarge) {
        load = readWithMagick(bytes, ext, budget);
    }
    // A refusal for size is returned as it is, keeping its own message.
    if (load.tooLarge) {
        return load;
    }
    if (load.image.isNull()) {
        return {{}, "format d'image non reconnu ou fichier endommagé"};
    }
    return {ToBitmap24(load.image), {}};
}

ImageLoad LoadImageFile(const std::filesystem::path& path, const PixelBudget& budget) {
    std::error_code error;
    // The error_code overload reports a missing path or a folder through the result instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {{}, "fichier absent"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return {{}, "fichier illisible"};
    }
    // Checked before reading, so a huge file is never loaded into memory.
    if (size > kMostImageFileBytes) {
        return {{}, "le fichier est trop gros pour une image (plus de 1 Go)"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {{}, "fichier illisible"};
    }
    std::string content(static_cast<size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(size));
    if (in.bad()) {
        return {{}, "fichier illisible"};
    }
    // The string is cut to what was actually read, in case the file shrank after its size was
    // taken.
    content.resize(static_cast<size_t>(in.gcount()));
    // The file name provides the extension hint.
    return LoadImageBytes(content, path.filename().string(), budget);
}

std::optional<QImage> LoadAsBitmap24(const std::filesystem::path& path) {
    // Uses the default pixel budget.
    ImageLoad load = LoadImageFile(path);
    if (load.image.isNull()) {
        return std::nullopt;
    }
    return std::move(load.image);
}

} // namespace common
