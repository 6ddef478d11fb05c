/*
 * Builds one side's family list: tool buttons, page-size and detail-count boxes, a name field and
 * a names list on the left, and a detail pane with an optional reference strip on the right. Each
 * paging or filter action first calls the list model held in model_, then pageChanged refreshes
 * the names model, the count line and the paging buttons and selects the first name. That
 * current-row change drives showDetails. Details and copy text are built off the window thread;
 * each job captures the database owner, and a request counter discards detail answers overtaken by
 * a later choice.
 */
#include "search/ui/lists/family_list_panel.h"

#include "search/ui/lists/family_detail_text.h"
#include "search/ui/lists/family_names_model.h"
#include "search/ui/lists/lists_text.h"
#include "search/ui/lists/off_thread.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace search::ui {
namespace {

// These are language entry numbers passed to EntryText, which gives the count line and the warning
// in the chosen language.
constexpr int kEntryNoFamily = 43;      // "Aucune famille"
constexpr int kEntryAllArmorials = 145; // no armorial ticked: all are selected
constexpr int kReferenceStripHeight = 70;
// An index into kDetailCounts; buildControls sets both the box and the model from it, so the two
// agree from the start.
constexpr int kDefaultDetailCountIndex = 3; // "50"

} // namespace

// db_ is only a reference; owner may be empty, and when it is set its copies in the jobs keep the
// database alive. showComplete(0) runs last because pageChanged uses the controls built just
// before.
FamilyListPanel::FamilyListPanel(const ArmorialDb& db, ListSide side, QWidget* parent,
                                 std::shared_ptr<const ArmorialDb> owner)
    : QWidget(parent), db_(db), dbOwner_(std::move(owner)), side_(side), model_(db),
      strings_(FrenchSearchStrings()) {
    setObjectName(side == ListSide::Left ? QStringLiteral("FamillesG") : QStringLiteral("FamillesD"));
    buildControls();
    showComplete(0);
}

FamilyListPanel::~FamilyListPanel() = default;

// Each button carries its tag and hint; the object name is the given name plus the side's letter,
// for example "whNextG" on the left.
QToolButton* FamilyListPanel::addButton(const char* name, int tag, const QString& hint, int icon) {
    auto* button = new QToolButton(this);
    // "wh" controls take their language entry as hint; the letter names the side.
    button->setObjectName(QString::fromLatin1(name) + (side_ == ListSide::Left ? 'G' : 'D'));
    button->setProperty("tag", tag);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setAutoRaise(true);
    return button;
}

void FamilyListPanel::buildControls() {
    const QChar letter = side_ == ListSide::Left ? 'G' : 'D';
    complete_ = addButton("whComplete", 30, QStringLiteral("Afficher la liste complète des familles"),
                          QStyle::SP_FileDialogListView);
    resultsButton_ = addButton("whResults", 31, QStringLiteral("Afficher les noms résultats de la recherche"),
                               QStyle::SP_FileDialogContentsView);
    previous_ = addButton("whPrevious", 32, QStringLiteral("Noms précédents"), QStyle::SP_ArrowUp);
    next_ = addButton("whNext", 33, QStringLiteral("Noms suivants"), QStyle::SP_ArrowDown);
    copy_ =
        addButton("whCopy", 34, QStringLiteral("Copier les informations de la première famille de la liste"),
                  QStyle::SP_FileLinkIcon);
    references_ = addButton("whReferences", 35, QStringLiteral("Afficher les références de l'armorial"),
                            QStyle::SP_FileDialogInfoView);
    // Checkable, so its toggled signal carries the state into setReferencesShown.
    references_->setCheckable(true);
    armorialsButton_ =
        addButton("whArmorials", 36, QStringLiteral("Sélectionner les armoriaux"), QStyle::SP_DirIcon);
    reduce_ =
        addButton("whReduce", 37, QStringLiteral("Réduire la fenêtre"), QStyle::SP_TitleBarNormalButton);

    // Each value is stored as item data as well as text; the slots below read the data, not the
    // text.
    auto chooser = [&](const char* name, int tag, const QString& hint, const auto& values) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name) + letter);
        box->setProperty("tag", tag);
        box->setToolTip(hint);
        for (const int v : values) {
            box->addItem(QString::number(v), v);
        }
        return box;
    };
    pageSize_ = chooser("whPageSize", 38, QStringLiteral("Nombre de noms par page"), kPageSizes);
    detailCount_ =
        chooser("whDetailCount", 39, QStringLiteral("Nombre de familles détaillées"), kDetailCounts);
    detailCount_->setCurrentIndex(kDefaultDetailCountIndex);
    model_.setDetailCount(kDetailCounts[kDefaultDetailCountIndex]);

    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("whName") + letter);
    nameField_->setProperty("tag", 40);
    nameField_->setToolTip(QStringLiteral("Tapez le début d'un nom puis appuyez sur Entrée"));

    namesModel_ = new FamilyNamesModel(db_, model_, this);
    names_ = new QListView(this);
    names_->setObjectName(QStringLiteral("lvNames") + letter);
    names_->setModel(namesModel_);
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    names_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names_->setUniformItemSizes(true); // a page of 5000 names lays out without measuring each

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lbCount") + letter);

    pane_ = new QTextBrowser(this);
    pane_->setObjectName(QStringLiteral("reDetail") + letter);
    pane_->setReadOnly(true);
    // Link clicks do not replace the written details with a followed page.
    pane_->setOpenLinks(false);

    reference_ = new QLabel(this);
    reference_->setObjectName(QStringLiteral("lbReference") + letter);
    reference_->setWordWrap(true);
    reference_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference_->setFixedHeight(kReferenceStripHeight);
    // Hidden until the references button is toggled on.
    reference_->setVisible(false);

    namesColumn_ = new QWidget(this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    for (QToolButton* b :
         {complete_, resultsButton_, previous_, next_, copy_, references_, armorialsButton_, reduce_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* choosers = new QHBoxLayout;
    choosers->addWidget(pageSize_);
    choosers->addWidget(detailCount_);
    auto* column = new QVBoxLayout(namesColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttons);
    column->addLayout(choosers);
    column->addWidget(nameField_);
    column->addWidget(names_, 1);
    column->addWidget(count_);
    namesColumn_->setFixedWidth(kSideBySideNameListWidth);

    auto* detail = new QVBoxLayout;
    detail->addWidget(pane_, 1);
    detail->addWidget(reference_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(namesColumn_);
    row->addLayout(detail, 1);

    connect(complete_, &QToolButton::clicked, this, [this] { showComplete(0); });
    connect(resultsButton_, &QToolButton::clicked, this, &FamilyListPanel::showResults);
    connect(previous_, &QToolButton::clicked, this, &FamilyListPanel::previousPage);
    connect(next_, &QToolButton::clicked, this, &FamilyListPanel::nextPage);
    connect(copy_, &QToolButton::clicked, this, &FamilyListPanel::copySelectedFamily);
    connect(references_, &QToolButton::toggled, this, &FamilyListPanel::setReferencesShown);
    connect(armorialsButton_, &QToolButton::clicked, this, &FamilyListPanel::armorialPanelRequested);
    connect(reduce_, &QToolButton::clicked, this, &FamilyListPanel::reduceRequested);
    connect(nameField_, &QLineEdit::returnPressed, this, &FamilyListPanel::enterName);
    // activated fires only on a user's choice, so the setCurrentIndex inside setPageSize and
    // setDetailCount does not call them again.
    connect(pageSize_, &QComboBox::activated, this,
            [this](int i) { setPageSize(pageSize_->itemData(i).toInt()); });
    connect(detailCount_, &QComboBox::activated, this,
            [this](int i) { setDetailCount(detailCount_->itemData(i).toInt()); });
    // An invalid current index gives row -1, which empties the pane and the reference strip.
    connect(names_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showDetails(current.isValid() ? current.row() : -1); });
}

// Only stored; the list changes when showResults is called.
void FamilyListPanel::setResults(std::shared_ptr<const FamilySet> results) {
    results_ = std::move(results);
}

void FamilyListPanel::showComplete(FamilyNumber start) {
    model_.showComplete(start);
    pageChanged();
}

void FamilyListPanel::showResults() {
    // Static, so the model can be handed an empty set when no results have been given yet.
    static const FamilySet kNone;
    model_.showResults(results_ ? *results_ : kNone);
    pageChanged();
}

// showComplete clears noResultsShown_ through pageChanged, so the flag must be set afterwards, and
// the count line is rewritten to show the "Aucune famille" entry.
void FamilyListPanel::showNoResults() {
    showComplete(0);
    noResultsShown_ = true;
    updateCountLine();
}

void FamilyListPanel::previousPage() {
    model_.previousPage();
    pageChanged();
}

void FamilyListPanel::nextPage() {
    model_.nextPage();
    pageChanged();
}

void FamilyListPanel::enterName() {
    model_.enterName(ToCp1252(nameField_->text()));
    pageChanged();
}

void FamilyListPanel::refillFromFirstPage() {
    const bool allTicked = model_.closeArmorialPanel();
    pageChanged();
    // The list is refilled first; the warning follows only when the model reports it and a warn
    // hook has been set.
    if (allTicked && interaction.warn) {
        interaction.warn(this, EntryText(strings_, kEntryAllArmorials));
    }
}

void FamilyListPanel::copySelectedFamily() {
    const int row = selectedRow();
    // With no name selected there is nothing to copy.
    if (row < 0) {
        return;
    }
    const FamilyNumber family = model_.pageFamilies()[static_cast<std::size_t>(row)];
    RunOffWindowThread<std::string>(
        this, [db = &db_, owner = dbOwner_, family] { return FamilyCopyText(*db, family); },
        [this](const std::string& text) {
            // The copy text comes back as CP-1252 bytes and is converted before it reaches the
            // clipboard; copied is emitted after that.
            QGuiApplication::clipboard()->setText(FromCp1252(text));
            emit copied();
        });
}

void FamilyListPanel::setPageSize(int size) {
    // When the model rejects the size nothing changes, neither the box nor the page.
    if (!model_.setPageSize(size)) {
        return;
    }
    // Keeps the box in step when the size is set by a call rather than from the box.
    pageSize_->setCurrentIndex(pageSize_->findData(size));
    model_.refill();
    pageChanged();
}

void FamilyListPanel::setDetailCount(int count) {
    if (!model_.setDetailCount(count)) {
        return;
    }
    // Only the selected name's details are redone; the page of names stays as it is.
    detailCount_->setCurrentIndex(detailCount_->findData(count));
    showDetails(selectedRow());
}

void FamilyListPanel::setReferencesShown(bool shown) {
    // Called with a state that differs from the button's, it sets the button, and toggled calls
    // back here with equal states, which then shows or hides the strip.
    if (references_->isChecked() != shown) {
        references_->setChecked(shown); // comes back here through `toggled`
        return;
    }
    reference_->setVisible(shown);
}

void FamilyListPanel::setNameListWidth(int width) {
    namesColumn_->setFixedWidth(width);
}

void FamilyListPanel::setLangStrings(const common::LangStrings& strings) {
    strings_ = strings;
    updateCountLine();
}

int FamilyListPanel::selectedRow() const {
    const QModelIndex current = names_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FamilyListPanel::pageChanged() {
    // Any page change drops the "no results" count line.
    noResultsShown_ = false;
    namesModel_->refresh();
    updateCountLine();
    previous_->setEnabled(model_.canPrevious());
    next_->setEnabled(model_.canNext());
    if (model_.pageFamilies().empty()) {
        showDetails(-1);
    } else {
        // Selecting row 0 fires currentChanged, which calls showDetails(0).
        names_->setCurrentIndex(namesModel_->index(0)); // the first name, and its details
        names_->scrollToTop();
    }
}

void FamilyListPanel::updateCountLine() {
    count_->setText(noResultsShown_ ? EntryText(strings_, kEntryNoFamily)
                                    : MessageQText(model_.countMessage(), strings_));
}

void FamilyListPanel::showDetails(int row) {
    // The counter is raised even when the pane is only cleared, so an answer still pending from an
    // earlier row is dropped. For example, row 2 takes request 5, row 3 takes 6; the answer for 5
    // then arrives and is ignored.
    const std::uint64_t request = ++detailRequest_;
    if (row < 0 || static_cast<std::size_t>(row) >= model_.pageFamilies().size()) {
        pane_->clear();
        reference_->clear();
        return;
    }
    const FamilyNumber family = model_.pageFamilies()[static_cast<std::size_t>(row)];
    // The name field and the reference strip change at once; the pane waits for the details job.
    nameField_->setText(FromCp1252(db_.names[family]));
    reference_->setText(FromCp1252(model_.shortReference(static_cast<std::size_t>(row))));
    RunOffWindowThread<std::vector<FamilyDetail>>(
        this,
        [db = &db_, owner = dbOwner_, families = model_.detailFamilies(static_cast<std::size_t>(row))] {
            return FamilyDetails(*db, families);
        },
        [this, request](const std::vector<FamilyDetail>& details) {
            if (request != detailRequest_) {
                return; // a later name was chosen meanwhile
            }
            WriteFamilyDetails(*pane_->document(), details);
            // Each new family's details start scrolled to the top; detailsShown follows the write.
            pane_->verticalScrollBar()->setValue(0);
            emit detailsShown();
        });
}

} // namespace search::ui
