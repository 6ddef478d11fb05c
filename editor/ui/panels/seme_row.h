#pragma once
// One row of the semé page (frame TEMSEMES, 266 x 23): the selection box,
// the name, the staggered box and the two steps with their spin buttons.
// The row also keeps the semé's motif and extra text, which it does not show.

#include "editor/core/semes/seme_library.h"

#include <QFrame>

class QCheckBox;
class QLineEdit;

namespace editor {

class SpinButtons;

class SemeRowWidget : public QFrame {
    Q_OBJECT
public:
    // Row `index` (0-based) showing `seme`; its edits start disabled.
    SemeRowWidget(int index, const Seme& seme, QWidget* parent);

    int index() const { return index_; }
    // The row as a record: name from the name field (without "§", which
    // would cut the line), staggered box, the steps of the fields as typed
    // (whole numbers 1..999), the motif and extra kept.
    Seme record() const;

    QCheckBox* choice() const { return choice_; }       // tsxh_choix
    QLineEdit* nameField() const { return name_; }      // edN
    QCheckBox* staggered() const { return staggered_; } // tsxh_quin
    QLineEdit* stepXField() const { return stepX_; }    // tsxh_edL
    QLineEdit* stepYField() const { return stepY_; }    // tsxh_edH
    SpinButtons* stepXSpin() const { return spinX_; }   // upL
    SpinButtons* stepYSpin() const { return spinY_; }   // upH

    // Selected: ticked, edits enabled, background 15396584; else unticked,
    // edits disabled, white. The box's handler does not run.
    void setSelected(bool selected);
    // The background alone (the box's own click handler).
    void paintChosen(bool chosen);

    // A step field's text read as a step; the field shows the value kept (the
    // typed number made whole and kept in 1..999, or its last value when the
    // text is no number).
    int readStep(QLineEdit* field);

signals:
    void choiceClicked(int index, bool checked);
    // Enter in a step field, or a spin button let go.
    void stepsEntered(int index);

private:
    void spin(QLineEdit* field, bool up);

    int index_;
    QWidget* background_ = nullptr; // im
    QCheckBox* choice_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* staggered_ = nullptr;
    QLineEdit* stepX_ = nullptr;
    QLineEdit* stepY_ = nullptr;
    SpinButtons* spinX_ = nullptr;
    SpinButtons* spinY_ = nullptr;
    std::string motif_;
    std::string extra_;
};

} // namespace editor
