#pragma once
// The options bar (pcOptions): one page per tool family, switched by code.

#include "raster/core/tool_tags.h"

#include <QStackedWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace raster {

// A tolerance slider (0..255) with its field: the slider writes its value
// into the field; the field, clamped to 0..255, moves the slider.
struct ToleranceControls {
    QSlider* slider = nullptr;
    QLineEdit* field = nullptr;
    QCheckBox* wholeImage = nullptr;
    int value() const;
};

class OptionsBar : public QStackedWidget {
    Q_OBJECT
public:
    explicit OptionsBar(QWidget* parent = nullptr);

    void showPage(OptionsPage page);
    OptionsPage currentPage() const;

    // New image strip (on_Onew).
    QLineEdit* widthField() const { return edL_; }
    QLineEdit* heightField() const { return edH_; }
    QComboBox* widthUnit() const { return cbL_; }
    QComboBox* heightUnit() const { return cbH_; }
    QPushButton* createButton() const { return bt206_; }

    // Widths (penC, penT, penG).
    QLineEdit* pencilWidth() const { return penC_; }
    QLineEdit* lineWidth() const { return penT_; }
    QLineEdit* eraserWidth() const { return penG_; }

    const ToleranceControls& potTolerance() const { return pot_; }
    const ToleranceControls& wandTolerance() const { return wand_; }

    // "Nombre de pixels :" (cbNPix).
    QComboBox* selectionPixels() const { return cbNPix_; }
    // The brightness and contrast sliders (tckLumi, tckCont) and their value labels.
    QSlider* brightnessSlider() const { return tckLumi_; }
    QSlider* contrastSlider() const { return tckCont_; }
    QLabel* brightnessLabel() const { return labLumi_; }
    QLabel* contrastLabel() const { return labCont_; }

signals:
    // Create pressed, or Enter in a size field.
    void createRequested();

private:
    QWidget* page(const char* name);
    QWidget* newImagePage();
    QWidget* widthPage(const char* name, const char* label, QLineEdit*& field, const char* fieldName);
    QWidget* tolerancePage(const char* name, const char* label, ToleranceControls& controls,
                           const char* sliderName, const char* fieldName, const char* boxName);
    QWidget* sliderPage(const char* name, const char* sliderName, const char* label, QSlider*& slider,
                        QLabel*& value);

    QLineEdit* edL_ = nullptr;
    QLineEdit* edH_ = nullptr;
    QComboBox* cbL_ = nullptr;
    QComboBox* cbH_ = nullptr;
    QPushButton* bt206_ = nullptr;
    QLineEdit* penC_ = nullptr;
    QLineEdit* penT_ = nullptr;
    QLineEdit* penG_ = nullptr;
    ToleranceControls pot_;
    ToleranceControls wand_;
    QComboBox* cbNPix_ = nullptr;
    QSlider* tckLumi_ = nullptr;
    QSlider* tckCont_ = nullptr;
    QLabel* labLumi_ = nullptr;
    QLabel* labCont_ = nullptr;
    std::map<OptionsPage, QWidget*> pages_;
};

} // namespace raster
