#pragma once
// The text formatting page opMEF2: the style controls of the selected
// path's text, "mises en forme identiques tous tracés", the text field, the
// text library with its buttons and the mottos. It only lays out its
// controls; the texts controller gives them life.

#include "editor/core/texts/text_style.h"

#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

namespace editor {

class SpinButtons;

// A numeric field of a style control with its up-down buttons.
struct StyleField {
    texts::StyleControl control;
    QLineEdit* field = nullptr;
    SpinButtons* spin = nullptr;
    QCheckBox* box = nullptr; // the box that switches the field's setting on, if any
};

class TextPanel : public QWidget {
    Q_OBJECT
public:
    // `actions`: "Choisir la police", the three alignments, the library's
    // "Ajouter", "Supprimer", "Utiliser" and the mottos' "Utiliser".
    struct Actions {
        QAction* font;
        std::array<QAction*, 3> alignments;
        QAction* add;
        QAction* remove;
        QAction* useText;
        QAction* useMotto;
    };
    TextPanel(QWidget* parent, const Actions& actions);

    // The field of `control`, nullptr when it has none.
    const StyleField* fieldOf(texts::StyleControl control) const;

    std::vector<StyleField> fields;
    QFrame* fontColour = nullptr;             // tsxh_CoP
    QFrame* borderColour = nullptr;           // tsxh_CoB
    QCheckBox* pattern = nullptr;             // tsxc_ckMoi
    QComboBox* patterns = nullptr;            // cbMotif
    QCheckBox* transparent = nullptr;         // tsxc_ckTsp
    QGroupBox* position = nullptr;            // tsxc_rgPos
    std::array<QRadioButton*, 3> positions{}; // "haute", "centrée", "basse"
    QCheckBox* sameForAll = nullptr;          // tsxc_ckmf
    QPlainTextEdit* text = nullptr;           // edTexte
    QListWidget* library = nullptr;           // cb_MT
    QListWidget* mottos = nullptr;            // cb_DE
};

// The accompanying texts page opTEXT2: the drawing's three free texts.
class FreeTextsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FreeTextsPanel(QWidget* parent);
    std::array<QPlainTextEdit*, 3> texts{}; // memtx1, memtx2, memtx3

signals:
    // One of the memos lost the focus.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace editor
