#pragma once
// Reads back where pictures were drawn on the pages of a PDF file written by
// Qt: each image XObject's size in pixels, and the matrix that places it
// (from the inflated page contents), turned into device pixels.

#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

struct PdfPicture {
    QSize pixels;  // the image's own size
    QRectF placed; // where it lands on the page, in points from the top-left corner
};

// Every picture drawn in the file; empty when the file cannot be read.
std::vector<PdfPicture> PdfPictures(const QString& path);
