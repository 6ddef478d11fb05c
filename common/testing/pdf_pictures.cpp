#include "common/testing/pdf_pictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>

#include <zlib.h>

namespace {

QByteArray inflate(const QByteArray& data) {
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return {};
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    char buffer[1 << 15];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = ::inflate(&z, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

} // namespace

std::vector<PdfPicture> PdfPictures(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = file.readAll();
    // Image objects: "N 0 obj << ... /Subtype /Image ... /Width W /Height H".
    QMap<QString, QSize> images;
    const QRegularExpression object(QStringLiteral(R"((\d+) 0 obj\s*<<([^>]*?/Subtype\s*/Image[^>]*?)>>)"));
    for (auto it = object.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        const auto w = QRegularExpression(QStringLiteral(R"(/Width\s+(\d+))")).match(m.captured(2));
        const auto h = QRegularExpression(QStringLiteral(R"(/Height\s+(\d+))")).match(m.captured(2));
        images[m.captured(1)] = QSize(w.captured(1).toInt(), h.captured(1).toInt());
    }
    // Names of the images in the page resources: "/Im5 12 0 R".
    QMap<QString, QSize> byName;
    const QRegularExpression reference(QStringLiteral(R"(/(Im\d+)\s+(\d+) 0 R)"));
    for (auto it = reference.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        if (images.contains(m.captured(2))) {
            byName[m.captured(1)] = images[m.captured(2)];
        }
    }
    // Page size and contents: the matrices in force when each image is drawn.
    const auto box = QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+))"))
                         .match(QString::fromLatin1(pdf));
    const double pageHeight = box.captured(2).toDouble();
    std::vector<PdfPicture> out;
    qsizetype from = 0;
    while ((from = pdf.indexOf("stream", from)) >= 0) {
        qsizetype start = from + 6;
        if (pdf.mid(start, 2) == "\r\n") {
            start += 2;
        } else if (pdf.at(start) == '\n') {
            start += 1;
        }
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0) {
            break;
        }
        const QByteArray contents = inflate(pdf.mid(start, end - start));
        from = end + 9;
        if (!contents.contains(" Do")) {
            continue;
        }
        // Follow q / Q and cm through the page's operators.
        std::vector<QTransform> stack{QTransform()};
        QStringList operands;
        for (const QString& token : QString::fromLatin1(contents).split(
                 QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (token == QLatin1String("q")) {
                stack.push_back(stack.back());
            } else if (token == QLatin1String("Q")) {
                if (stack.size() > 1) {
                    stack.pop_back();
                }
            } else if (token == QLatin1String("cm") && operands.size() >= 6) {
                const auto n = [&](int i) { return operands[operands.size() - 6 + i].toDouble(); };
                stack.back() = QTransform(n(0), n(1), n(2), n(3), n(4), n(5)) * stack.back();
            } else if (token == QLatin1String("Do") && !operands.isEmpty()) {
                const QString name = operands.last().mid(1);
                if (byName.contains(name)) {
                    // The image is the unit square; PDF's y axis points up.
                    const QRectF unit = stack.back().mapRect(QRectF(0, 0, 1, 1));
                    out.push_back({byName[name], QRectF(unit.x(), pageHeight - unit.bottom(), unit.width(),
                                                        unit.height())});
                }
            }
            if (token.at(0).isLetter() || token == QLatin1String("'") || token == QLatin1String("\"")) {
                operands.clear();
            } else {
                operands.append(token);
            }
        }
    }
    return out;
}
