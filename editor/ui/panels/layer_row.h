#pragma once
// One row of the layers panel (frame TEMLIMAG2, 282 x 24): the association
// icons, the visible box, the name label and its editor, the texts, traces
// and coloured-traces boxes, the trace thickness with its spin buttons and
// the trace colour. The row shows a LayerRow and reports what the user does
// with the row's layer; the controller runs the layer commands.

#include "editor/core/layers/layer_rows.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace editor {

class SpinButtons;

class LayerRowWidget : public QFrame {
    Q_OBJECT
public:
    explicit LayerRowWidget(QWidget* parent = nullptr);

    // Shows `row`: its name, tag and place, background, label style, boxes,
    // thickness and colour. A rename under way ends without applying.
    void fill(const LayerRow& row);
    int layer() const { return layer_; }

    QLabel* nameLabel() const { return label_; }
    QLineEdit* nameEditor() const { return editor_; }
    QLineEdit* thicknessField() const { return thickness_; }

    // Starts the rename: the editor over the label, the name selected.
    void startRename();

signals:
    void chosen(int layer); // click on the name
    void renamed(int layer, const QString& text);
    void associateClicked(int layer);  // the `ip` icon
    void dissociateClicked(int layer); // the `ia` icon
    void visibleToggled(int layer, bool checked);
    void textsToggled(int layer, bool checked);
    void pathsToggled(int layer, bool checked);
    void colourLinesToggled(int layer, bool checked);
    void thicknessChosen(int layer, int thickness);
    void colourClicked(int layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* box(const char* name, int tag, int left, int top);
    void finishRename(bool apply);
    void thicknessEdited();
    void stepThickness(bool up);

    int layer_ = 0;
    int shownThickness_ = 1;
    bool renaming_ = false;
    QLabel* background_ = nullptr;     // im
    QLabel* groupIcon_ = nullptr;      // ia
    QLabel* aloneIcon_ = nullptr;      // ip
    QCheckBox* visible_ = nullptr;     // tsxh_cvisu
    QLabel* label_ = nullptr;          // lb
    QLineEdit* editor_ = nullptr;      // ed
    QCheckBox* texts_ = nullptr;       // tsxh_ctext
    QCheckBox* paths_ = nullptr;       // tsxh_ctrac
    QCheckBox* colourLines_ = nullptr; // tsxh_ccoul
    QLineEdit* thickness_ = nullptr;   // ev
    SpinButtons* spin_ = nullptr;      // up
    QFrame* colour_ = nullptr;         // sv
};

// A colour value 0x00BBGGRR as a widget colour, and back.
QColor ColourOf(std::int32_t value);
std::int32_t ValueOf(const QColor& colour);
// Paints a colour shape (the rows' `sv`, the status bar's colour controls).
void PaintShape(QWidget* shape, std::int32_t value);

} // namespace editor
