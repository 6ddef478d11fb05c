#pragma once
// Cropping ("Détourage"): the four edge positions moved by the nudge buttons
// or the automatic crop, the new size they give (shown only up to 5000), the
// guide lines of the preview and the rebuilt picture.

#include <QImage>
#include <QSize>

namespace raster {

constexpr int kCropSizeLimit = 5000;

// Where the picture stands in the crop panel.
struct CropPreview {
    int left = 0;   // left0
    int top = 0;    // top0
    int width = 0;  // dispW
    int height = 0; // dispH
};
CropPreview FitCropPreview(QSize picture, QSize panel);

enum class CropEdge { Top, Bottom, Left, Right };

// The white margins of a picture (white = exactly 255, 255, 255), each one
// less than the count of white rows or columns on that side, never below 0;
// all 0 for an all-white picture.
struct WhiteMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};
WhiteMargins MeasureWhiteMargins(const QImage& image);

class CropState {
public:
    CropState(QSize picture, CropPreview preview);

    // Positive t adds rows on top, positive b removes rows at the bottom,
    // positive l removes columns on the left, positive rr adds columns on the right.
    int position(CropEdge edge) const;
    // Sets one position (clamped to its range); the line and the shown new
    // size follow unless the new size leaves 1..5000.
    void setPosition(CropEdge edge, int value);
    void nudge(CropEdge edge, int step) { setPosition(edge, position(edge) + step); }
    // The automatic crop with margin F.
    void autoCrop(const QImage& image, int margin);

    // The new size shown in "Après recadrage", which "Valider" uses.
    QSize shownSize() const { return shown_; }
    // The guide line of an edge in panel coordinates (x for left and right, y for top and bottom).
    int line(CropEdge edge) const;

private:
    QSize picture_;
    CropPreview preview_;
    int positions_[4] = {0, 0, 0, 0};
    int lines_[4] = {0, 0, 0, 0};
    QSize shown_;
};

// The picture rebuilt at `size`: white, with the old picture drawn with its
// top-left corner at (-l, t).
QImage CropPicture(const QImage& image, QSize size, int left, int top);

} // namespace raster
