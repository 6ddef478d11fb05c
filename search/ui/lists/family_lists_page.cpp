/*
 * Builds page "M1": a top row with places for the simple search and arms picture panels, a place
 * for the drawing search panel, and a row holding the two family list panels, which are placed by
 * hand. The panels' widths come from LayoutWidths for the current layout and the row's width. They
 * are recomputed on each resize of that row, which the event filter catches, and on each layout
 * change. The page owns one shared result set and gives the same pointer to both panels, replacing
 * it on each search or reset. Each panel's reduce and armorial requests reach the page tagged with
 * the panel's side.
 */
#include "search/ui/lists/family_lists_page.h"

#include "search/ui/lists/family_list_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace search::ui {

FamilyListsPage::FamilyListsPage(const ArmorialDb& db, QWidget* parent,
                                 std::shared_ptr<const ArmorialDb> owner)
    : QWidget(parent), results_(std::make_shared<const FamilySet>()) {
    setObjectName(QStringLiteral("M1"));
    auto* top = new QHBoxLayout;
    simpleSearchSlot_ = new QVBoxLayout;
    armsPictureSlot_ = new QVBoxLayout;
    // Stretch 1 gives the spare width to the simple search place; the arms picture place keeps its
    // own size.
    top->addLayout(simpleSearchSlot_, 1);
    top->addLayout(armsPictureSlot_);
    drawingSearchSlot_ = new QVBoxLayout;

    // The lists are placed by hand: their widths follow the layout rules, not
    // the sizes their controls would like.
    listsRow_ = new QWidget(this);
    listsRow_->setObjectName(QStringLiteral("pnListes"));
    // No layout manages the panels, so this filter is what makes applyLayout run whenever the row
    // is resized.
    listsRow_->installEventFilter(this);
    left_ = new FamilyListPanel(db, ListSide::Left, listsRow_, owner);
    right_ = new FamilyListPanel(db, ListSide::Right, listsRow_, owner);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addLayout(drawingSearchSlot_);
    // Stretch 1 gives the lists row all the height the search panels leave.
    column->addWidget(listsRow_, 1);

    for (FamilyListPanel* list : {left_, right_}) {
        list->setResults(results_);
        const ListSide side = list->side();
        // The side is captured by value; ReducedLayout derives the new layout from the current one
        // and the side that asked.
        connect(list, &FamilyListPanel::reduceRequested, this,
                [this, side] { setListLayout(ReducedLayout(layout_, side)); });
        connect(list, &FamilyListPanel::armorialPanelRequested, this,
                [this, side] { emit armorialPanelRequested(side); });
    }
    // The row's size here may not be its final one; each later Resize of the row applies the
    // layout again.
    applyLayout();
}

FamilyListsPage::~FamilyListsPage() = default;

void FamilyListsPage::setListLayout(ListLayout layout) {
    // Compared before assigning: the geometry is always reapplied, but the signal is emitted only
    // on a real change.
    const bool changed = layout != layout_;
    layout_ = layout;
    applyLayout();
    if (changed) {
        emit listLayoutChanged(layout_);
    }
}

void FamilyListsPage::applyLayout() {
    const QSize size = listsRow_->size();
    const ListWidths widths = LayoutWidths(layout_, size.width());
    // The right panel starts where the left one ends, so a row 1000 wide split 600/400 puts it
    // from x 600 to 1000.
    left_->setGeometry(0, 0, widths.left, size.height());
    right_->setGeometry(widths.left, 0, widths.right, size.height());
    left_->setNameListWidth(widths.leftNames);
    right_->setNameListWidth(widths.rightNames);
}

bool FamilyListsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listsRow_ && event->type() == QEvent::Resize) {
        applyLayout();
    }
    // The event is never consumed here, only observed.
    return QWidget::eventFilter(watched, event);
}

void FamilyListsPage::showSearchResults(FamilySet results, bool armsPictureLoaded) {
    // A fresh set is made and its pointer given to both panels; the old set lives only while
    // something else still holds it.
    results_ = std::make_shared<const FamilySet>(std::move(results));
    for (FamilyListPanel* list : {left_, right_}) {
        list->setResults(results_);
    }
    // Both lists while an arms picture is loaded, else the left alone; this may emit
    // listLayoutChanged.
    setListLayout(armsPictureLoaded ? ListLayout::Both : ListLayout::LeftAlone);
    // Only the left list is refilled; the right one keeps its page until its own results command
    // is used.
    if (results_->empty()) {
        left_->showNoResults();
    } else {
        left_->showResults();
    }
}

void FamilyListsPage::returnToCompleteLists() {
    results_ = std::make_shared<const FamilySet>();
    for (FamilyListPanel* list : {left_, right_}) {
        list->setResults(results_);
        list->showComplete(0);
    }
}

const FamilySet& FamilyListsPage::results() const {
    // Never null: every assignment of results_ makes a set.
    return *results_;
}

void FamilyListsPage::putIn(QVBoxLayout* slot, QWidget* panel) {
    // A null panel is ignored and leaves the place empty.
    if (panel != nullptr) {
        slot->addWidget(panel);
    }
}

void FamilyListsPage::setSimpleSearchPanel(QWidget* panel) {
    putIn(simpleSearchSlot_, panel);
}

void FamilyListsPage::setDrawingSearchPanel(QWidget* panel) {
    if (panel != nullptr) {
        // The height is fixed before the panel enters its place, so the layout never stretches it.
        panel->setFixedHeight(kDrawingSearchPanelHeight);
    }
    putIn(drawingSearchSlot_, panel);
}

void FamilyListsPage::setArmsPicturePanel(QWidget* panel) {
    putIn(armsPictureSlot_, panel);
}

void FamilyListsPage::setLangStrings(const common::LangStrings& strings) {
    left_->setLangStrings(strings);
    right_->setLangStrings(strings);
}

void FamilyListsPage::setInteraction(const ListsInteraction& interaction) {
    // Each panel gets its own copy of the four functions.
    left_->interaction = interaction;
    right_->interaction = interaction;
}

} // namespace search::ui
