/*
 * Builds the semé page: a toolbar of six context actions, a row of three option boxes, and a
 * scroll area holding the rows. showRows rebuilds every row from the library lines and hands each
 * new row to the rowMade callback for wiring. The selection and library readers then walk rows_ in
 * row order. The option boxes take their captions from the context's texts by their "tag" entry,
 * and again each time the language is applied.
 */
#include "editor/ui/panels/semes_panel.h"

#include "editor/ui/editor_context.h"
#include "editor/ui/panels/seme_row.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace editor {
namespace {

constexpr int kRowPitch = 24;

QCheckBox* box(QWidget* parent, const char* name, int tag) {
    auto* b = new QCheckBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    // translateBoxes reads this "tag" property back as the text entry for the caption.
    b->setProperty("tag", tag);
    return b;
}

} // namespace

SemesPanel::SemesPanel(EditorContext& context, QWidget* page, std::function<void(SemeRowWidget*)> rowMade)
    : QWidget(page), rowMade_(std::move(rowMade)) {
    setObjectName(QStringLiteral("pnSemes"));
    // Unlike the preferences page, this code assumes the page already has a layout.
    page->layout()->addWidget(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("toolSM"));
    for (const ActionId id : {ActionId::unMO10, ActionId::unMO11, ActionId::unMO13, ActionId::unMO12,
                              ActionId::unMO20, ActionId::unMO21}) {
        toolbar->addAction(context.action(id));
    }
    column->addWidget(toolbar);
    auto* boxes = new QWidget(this);
    auto* boxRow = new QHBoxLayout(boxes);
    boxRow->setContentsMargins(2, 0, 2, 0);
    withColouring_ = box(boxes, "tsxh_smco", 510);
    rememberedSteps_ = box(boxes, "tsxh_bloc", 509);
    multiDelete_ = box(boxes, "tsxh_mult", 508);
    for (QCheckBox* b : {withColouring_, rememberedSteps_, multiDelete_}) {
        boxRow->addWidget(b);
    }
    boxRow->addStretch(1);
    column->addWidget(boxes);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Scbs"));
    list_ = new QWidget(scroll_);
    scroll_->setWidget(list_);
    column->addWidget(scroll_, 1);

    // The boxes show their entry as caption as well as hint.
    translateBoxes(context);
    // The context is captured by reference, so it must outlive the panel.
    connect(&context, &EditorContext::languageApplied, this, [this, &context] { translateBoxes(context); });
}

void SemesPanel::translateBoxes(EditorContext& context) {
    for (QCheckBox* b : {withColouring_, rememberedSteps_, multiDelete_}) {
        b->setText(context.text(b->property("tag").toInt()));
    }
}

void SemesPanel::showRows(const SemeLibrary& lines, int selected) {
    for (SemeRowWidget* row : rows_) {
        row->hide();
        // Old rows are hidden at once but deleted through the event loop, so a row whose own
        // signal led here is not destroyed while its handler is still running.
        row->deleteLater();
    }
    rows_.clear();
    // The height is one pitch per line plus 2, with each 23-high row placed 1 pixel down within
    // its 24-pixel pitch. For example, 3 lines give 74, with rows at 1, 25 and 49 and the last
    // ending at 72. The scroll area does not resize its widget, so this size sets the scroll
    // range.
    list_->setFixedSize(266, lines.empty() ? 0 : static_cast<int>(lines.size()) * kRowPitch + 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int index = static_cast<int>(i);
        // A line that does not parse still gets a row, built from a default Seme.
        auto* row = new SemeRowWidget(index, ParseSemeLine(lines[i]).value_or(Seme{}), list_);
        row->move(0, index * kRowPitch + 1);
        row->show();
        rows_.push_back(row);
        if (index == selected) {
            row->setSelected(true);
        }
        // The callback runs after the row is placed and, for the chosen row, selected.
        rowMade_(row);
    }
    scroll_->verticalScrollBar()->setValue(0);
}

int SemesPanel::selectedRow() const {
    // Returns the first ticked row in row order, since several rows may be ticked at once.
    for (const SemeRowWidget* row : rows_) {
        if (row->choice()->isChecked()) {
            return row->index();
        }
    }
    return -1;
}

std::vector<int> SemesPanel::tickedRows() const {
    std::vector<int> ticked;
    for (const SemeRowWidget* row : rows_) {
        if (row->choice()->isChecked()) {
            ticked.push_back(row->index());
        }
    }
    return ticked;
}

SemeLibrary SemesPanel::linesOfRows() const {
    SemeLibrary lines;
    for (const SemeRowWidget* row : rows_) {
        lines.push_back(FormatSemeLine(row->record()));
    }
    return lines;
}

} // namespace editor
