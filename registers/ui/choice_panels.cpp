/*
 * Shows the index views as Qt combo boxes. NamesPanel owns a NamesView and three lists, and its
 * names list reads rows through a NameListModel. CascadePanel shows one chained list per caption
 * and reaches its view only through an Access of three callbacks; ClassesPanel and
 * CommunitiesPanel bind these callbacks to a view they own. A user choice goes to the view first,
 * and only an accepted choice refills the lists from the view and emits a change signal. Every
 * refill blocks the box's signals, and view text is converted from Windows-1252 when displayed.
 */
#include "registers/ui/choice_panels.h"

#include "registers/ui/name_list_model.h"

#include "common/cp1252.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>

namespace registers {
namespace {

// View strings hold Windows-1252 bytes; they are converted to UTF-8 before becoming a QString.
QString FromCp1252(const std::string& text) {
    return QString::fromStdString(common::Cp1252ToUtf8(text));
}

QComboBox* NewList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    // Measuring every entry would read the whole list: the width is fixed.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width is fixed at 24 characters, and the popup shows at most 30 rows before scrolling.
    list->setMinimumContentsLength(24);
    list->setMaxVisibleItems(30);
    return list;
}

QLabel* NewTitle(const QString& title, QWidget* parent) {
    auto* label = new QLabel(title, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Signals stay blocked for the whole refill, so clear, addItems and setCurrentIndex notify no
// listener. An empty `entries` disables the box and selects -1, whatever `chosen` is.
void FillChoiceList(QComboBox* list, const std::vector<std::string>& entries, int chosen) {
    const QSignalBlocker blocker(list);
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) {
        texts.push_back(FromCp1252(entry));
    }
    list->addItems(texts);
    list->setEnabled(!entries.empty());
    list->setCurrentIndex(entries.empty() ? -1 : chosen);
}

NamesPanel::NamesPanel(const QString& title, bool platesOrder, QWidget* parent)
    : QWidget(parent), model_(new NameListModel(this)), regions_(NewList(this)), registers_(NewList(this)),
      names_(NewList(this)), registerCount_(new QLabel(this)), nameCount_(new QLabel(this)) {
    // The names box draws its rows from the model rather than its own items, so the row number of
    // a name is its position in the view.
    names_->setModel(model_);
    // Rows of one height: the list never measures the names it does not show.
    if (auto* listView = qobject_cast<QListView*>(names_->view())) {
        listView->setUniformItemSizes(true);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(NewTitle(title, this), 0, 0, 1, 3);
    const int regionRow = 1;
    // The plates order swaps the register and name rows: names on row 2, register on row 3.
    const int registerRow = platesOrder ? 3 : 2;
    const int nameRow = platesOrder ? 2 : 3;
    grid->addWidget(new QLabel("Région :", this), regionRow, 0);
    grid->addWidget(regions_, regionRow, 1);
    grid->addWidget(new QLabel("Registre :", this), registerRow, 0);
    grid->addWidget(registers_, registerRow, 1);
    grid->addWidget(registerCount_, registerRow, 2);
    grid->addWidget(new QLabel(platesOrder ? "Noms :" : "Nom :", this), nameRow, 0);
    grid->addWidget(names_, nameRow, 1);
    grid->addWidget(nameCount_, nameRow, 2);
    grid->setColumnStretch(1, 1);
    // activated fires only on a user choice, so the panel's own setCurrentIndex calls never feed
    // back into the view.
    connect(regions_, &QComboBox::activated, this, &NamesPanel::chooseRegion);
    connect(registers_, &QComboBox::activated, this, &NamesPanel::chooseRegister);
    connect(names_, &QComboBox::activated, this, &NamesPanel::chooseName);
    // Starts without an index: every list is empty and disabled, and the count labels are blank.
    setIndex(nullptr, kNamesPerPage);
}

void NamesPanel::setIndex(const RegisterIndex* index, int pageSize) {
    // The model is detached before view_ is replaced, so it never points at the view being
    // destroyed.
    model_->setView(nullptr);
    view_ = index != nullptr ? std::make_unique<NamesView>(*index, pageSize) : nullptr;
    model_->setView(view_.get());
    showView();
}

void NamesPanel::showView() {
    if (!view_) {
        FillChoiceList(regions_, {}, 0);
        FillChoiceList(registers_, {}, 0);
        names_->setEnabled(false);
        registerCount_->clear();
        nameCount_->clear();
        return;
    }
    FillChoiceList(regions_, view_->regionList(), view_->regionChoice());
    FillChoiceList(registers_, view_->registerList(), view_->registerChoice());
    const QSignalBlocker blocker(names_);
    // Refreshing the model inside the blocker keeps the selection changes it causes silent.
    model_->refresh();
    names_->setEnabled(view_->nameCount() > 0);
    names_->setCurrentIndex(view_->nameCount() > 0 ? static_cast<int>(view_->selectedName()) : -1);
    registerCount_->setText(FromCp1252(view_->registerCountText()));
    nameCount_->setText(FromCp1252(view_->nameCountText()));
}

void NamesPanel::chooseRegion(int position) {
    // Without a view, or when the view rejects the position, nothing is redrawn and no signal is
    // sent.
    if (view_ && view_->chooseRegion(position)) {
        showView();
        emit listChanged();
    }
}

void NamesPanel::chooseRegister(int position) {
    if (view_ && view_->chooseRegister(position)) {
        showView();
        emit listChanged();
    }
}

void NamesPanel::chooseName(int position) {
    // A negative position is refused before the cast to size_t, where it would wrap to a huge
    // value.
    if (view_ && position >= 0 && view_->chooseName(static_cast<std::size_t>(position))) {
        const QSignalBlocker blocker(names_);
        names_->setCurrentIndex(position);
        emit nameChosen(position);
    }
}

// Only the view's paging changes. The lists are not refilled here; listeners learn of it through
// listChanged.
void NamesPanel::setPageSize(int size) {
    if (view_) {
        view_->setPageSize(size);
        emit listChanged();
    }
}

void NamesPanel::previousPage() {
    if (view_ && view_->previousPage()) {
        const QSignalBlocker blocker(names_);
        // Paging moves the view's selection to a new name, and the box follows it without
        // emitting.
        names_->setCurrentIndex(static_cast<int>(view_->selectedName()));
        emit listChanged();
    }
}

void NamesPanel::nextPage() {
    if (view_ && view_->nextPage()) {
        const QSignalBlocker blocker(names_);
        names_->setCurrentIndex(static_cast<int>(view_->selectedName()));
        emit listChanged();
    }
}

// One list per caption on row level + 1, below the title. Each list's lambda passes its own level
// to choose.
CascadePanel::CascadePanel(const QString& title, const std::vector<QString>& captions, QWidget* parent)
    : QWidget(parent), count_(new QLabel(this)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(NewTitle(title, this), 0, 0, 1, 3);
    for (std::size_t level = 0; level < captions.size(); ++level) {
        const int row = static_cast<int>(level) + 1;
        auto* list = NewList(this);
        grid->addWidget(new QLabel(captions[level], this), row, 0);
        grid->addWidget(list, row, 1);
        lists_.push_back(list);
        connect(list, &QComboBox::activated, this,
                [this, level](int position) { choose(static_cast<int>(level), position); });
    }
    // The count label is fixed on row 2, so it sits beside the list of level 1.
    grid->addWidget(count_, 2, 2); // beside the second list, whose entries it counts
    grid->setColumnStretch(1, 1);
}

void CascadePanel::setAccess(Access access) {
    access_ = std::move(access);
    showLists();
}

void CascadePanel::choose(int level, int position) {
    // With an empty Access, choose is unset and activations are ignored.
    if (access_.choose && access_.choose(level, position)) {
        showLists();
        emit choiceChanged();
    }
}

void CascadePanel::showLists() {
    for (std::size_t level = 0; level < lists_.size(); ++level) {
        if (access_.list) {
            // The list is read through the reference and copied into the box at once.
            const ChoiceList& list = access_.list(static_cast<int>(level));
            FillChoiceList(lists_[level], list.entries, list.chosen);
        } else {
            FillChoiceList(lists_[level], {}, 0);
        }
    }
    count_->setText(access_.countText ? FromCp1252(access_.countText()) : QString());
}

ClassesPanel::ClassesPanel(const QString& title, QWidget* parent)
    : CascadePanel(title, {"Classe :", "Sous-classe :", "Champ :", "Tri 1 :", "Tri 2 :", "Tri 3 :"}, parent) {
}

void ClassesPanel::setIndex(const RegisterIndex* index) {
    // Clearing the Access first drops the callbacks that capture the old view's pointer before
    // view_ replaces that view.
    setAccess({});
    view_ = index != nullptr ? std::make_unique<ClassesView>(*index) : nullptr;
    if (ClassesView* view = view_.get()) {
        // The lambdas capture a raw pointer to the view owned by view_. It stays valid until the
        // next setIndex, which clears them first.
        setAccess(
            {[view](int level) -> const ChoiceList& { return view->list(static_cast<ClassLevel>(level)); },
             [view](int level, int position) {
                 // The integer level is cast to ClassLevel, so the caption order must follow the
                 // levels' order.
                 return view->choose(static_cast<ClassLevel>(level), position);
             },
             [view] { return view->subClassCountText(); }});
    }
}

CommunitiesPanel::CommunitiesPanel(const QString& title, QWidget* parent)
    : CascadePanel(title, {"Communauté :", "Rubrique :", "Villes :"}, parent) {}

void CommunitiesPanel::setIndex(const RegisterIndex* index) {
    // Clears the callbacks of the old view before replacing it, as in ClassesPanel::setIndex.
    setAccess({});
    view_ = index != nullptr ? std::make_unique<CommunitiesView>(*index) : nullptr;
    if (CommunitiesView* view = view_.get()) {
        setAccess({[view](int level) -> const ChoiceList& {
                       return view->list(static_cast<CommunityLevel>(level));
                   },
                   [view](int level, int position) {
                       // The cast to CommunityLevel likewise relies on the captions following the
                       // community levels' order.
                       return view->choose(static_cast<CommunityLevel>(level), position);
                   },
                   [view] { return view->headingCountText(); }});
    }
}

} // namespace registers
