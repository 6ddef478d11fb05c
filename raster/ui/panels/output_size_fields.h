#pragma once
// The size fields shared by the save panel and the print page: the picture
// size (read-only), the output width and height, the percentage list and
// field, and on the print page the margins. Any change recomputes both
// output sizes from the percentage.

#include <QObject>
#include <QSize>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace raster {

class OutputSizeFields : public QObject {
    Q_OBJECT
public:
    struct Names {
        const char* pictureWidth;
        const char* pictureHeight;
        const char* outputWidth;
        const char* outputHeight;
        const char* percentList;
        const char* percentField;
    };
    // Builds the fields into `grid` from row `row` on.
    OutputSizeFields(QWidget* parent, QGridLayout* grid, int row, const Names& names);

    // The picture size fields and both outputs take this size (the list and
    // the percentage keep their values).
    void setPicture(QSize picture);
    QSize picture() const { return picture_; }

    // Fields whose change also recomputes the outputs (the print margins).
    void watch(QLineEdit* field);
    // Shown when the percentage is not a whole number (the save panel's
    // "Erreur de saisie"); nothing by default.
    void setInputErrorHandler(std::function<void()> handler) { onInputError_ = std::move(handler); }

    QLineEdit* outputWidth() const { return outputWidth_; }
    QLineEdit* outputHeight() const { return outputHeight_; }
    QLineEdit* percentField() const { return percentField_; }
    QComboBox* percentList() const { return percentList_; }
    bool outputIsPictureSize() const;

private:
    void fieldChanged(QLineEdit* field);
    void showOutput(QSize output);

    QSize picture_;
    QLineEdit* pictureWidth_ = nullptr;
    QLineEdit* pictureHeight_ = nullptr;
    QLineEdit* outputWidth_ = nullptr;
    QLineEdit* outputHeight_ = nullptr;
    QComboBox* percentList_ = nullptr;
    QLineEdit* percentField_ = nullptr;
    std::function<void()> onInputError_;
};

// A field of the size, percentage and margin rules: a refused key enters "0".
void FilterSizeKeys(QLineEdit* field);

} // namespace raster
