#pragma once
// The semé page om_SM (on opTRSF2, in pcALSM): the toolbar toolSM with the
// semé commands and the boxes "avec coloriage", "répartition par défaut"
// and "suppression multiple", and below it the scroll box Scbs of the rows,
// one SemeRowWidget per semé of the library. The page only shows; the semés
// controller connects the rows when they are made.

#include "editor/core/semes/seme_library.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QScrollArea;

namespace editor {

class EditorContext;
class SemeRowWidget;

class SemesPanel : public QWidget {
    Q_OBJECT
public:
    // `rowMade` is called for every new row.
    SemesPanel(EditorContext& context, QWidget* page, std::function<void(SemeRowWidget*)> rowMade);

    QCheckBox* withColouring() const { return withColouring_; }     // tsxh_smco
    QCheckBox* rememberedSteps() const { return rememberedSteps_; } // tsxh_bloc
    QCheckBox* multiDelete() const { return multiDelete_; }         // tsxh_mult
    QScrollArea* scrollBox() const { return scroll_; }              // Scbs

    // Rows for `lines` (decoded library lines), row `selected` chosen (-1:
    // none); the scroll range follows, back at its top.
    void showRows(const SemeLibrary& lines, int selected);
    const std::vector<SemeRowWidget*>& rows() const { return rows_; }
    // The chosen row (its box ticked), -1 when none.
    int selectedRow() const;
    // Every row whose box is ticked.
    std::vector<int> tickedRows() const;
    // The library as the rows hold it, in row order.
    SemeLibrary linesOfRows() const;

private:
    void translateBoxes(EditorContext& context);

    std::function<void(SemeRowWidget*)> rowMade_;
    QCheckBox* withColouring_ = nullptr;
    QCheckBox* rememberedSteps_ = nullptr;
    QCheckBox* multiDelete_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    std::vector<SemeRowWidget*> rows_;
};

} // namespace editor
