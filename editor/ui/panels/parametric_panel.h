#pragma once
// The fields of "Transformation paramétrée" on the transformations page
// opTRSF2: the lines "Position", "Déplacement : +...", "Dimensions" and
// "Echelle %" with their two values, "Rotation" with its angle, each with
// the box that ticks it, the two "conserver prop." boxes and the
// "Appliquer" button. With its "conserver prop." box ticked, typing one
// value of "Dimensions" or "Echelle %" sets the other so that the ratio of
// the two stays as it was.

#include "editor/core/transform/parametric.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;

namespace editor {

class EditorContext;
class KeptRatio;

class ParametricPanel : public QWidget {
    Q_OBJECT
public:
    // Placed at the top of `page` (opTRSF2); its fields keep their keys.
    ParametricPanel(EditorContext& context, QWidget* page);

    // The ticked lines and their values; nothing when a ticked line holds a
    // text that is no number.
    std::optional<ParametricFields> fields() const;

    // The fields as a drawing's closing leaves them: positions and moves
    // "0", dimensions "1", scales "100", angle "0", both "conserver prop."
    // boxes ticked. The lines keep their ticks.
    void reset();

private:
    struct Line {
        QCheckBox* ticked = nullptr;
        QLineEdit* first = nullptr;
        QLineEdit* second = nullptr; // none for "Rotation"
    };
    QLineEdit* field(const char* name);

    Line position_, move_, dimensions_, scale_, rotation_;
    QCheckBox* keepDimensions_ = nullptr;
    QCheckBox* keepScale_ = nullptr;
    KeptRatio* dimensionsRatio_ = nullptr;
    KeptRatio* scaleRatio_ = nullptr;
    QWidget* fieldsArea_ = nullptr;
};

} // namespace editor
