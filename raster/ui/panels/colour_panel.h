#pragma once
// The colour panel (on_Ppalet, "Palettes"): the front and back swatches, the
// R, V, B bars with their slider buttons and fields, the 256 x 256 colour
// field, the palette picture, and the swap and reset buttons. The model holds
// the colours; this page shows it and hands the user's changes to it.

#include "raster/core/colour_panel_model.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace raster {

class ColourBar;
class ColourField;
class ClickableImage;

class ColourPanel : public QWidget {
    Q_OBJECT
public:
    ColourPanel(ColourPanelModel& model, QWidget* parent = nullptr);

    // Shows the model again (after the picker, Alt, or any change).
    void refresh();

    QLineEdit* channelField(Channel c) const { return fields_[static_cast<int>(c)]; }

signals:
    void coloursChanged();

private:
    void changed();
    void setChannelFromField(Channel c);

    ColourPanelModel& model_;
    ClickableImage* frontSwatch_ = nullptr;
    ClickableImage* backSwatch_ = nullptr;
    std::array<ColourBar*, 3> bars_{};
    std::array<QLineEdit*, 3> fields_{};
    ColourField* field_ = nullptr;
};

} // namespace raster
