/*
 * Builds the search assistant from two stacks. On the left, either the criteria list (a check box
 * and a clickable label per criterion, the summary memo and three buttons) or the picture area is
 * shown. On the right, one page per criterion is shown under a bold title. The armorial panel, the
 * two class pages and the place page are bound to members of criteria_ and edit them in place;
 * readPages copies the boxes and the word pages' texts into criteria_. validate then rebuilds the
 * active codes, checks the criteria, writes the summary and hands everything to the shared runner,
 * whose started/finished signals disable and re-enable the validate button.
 */
#include "search/ui/assistant/assistant_page.h"

#include "common/widgets/lang_translate.h"
#include "search/query/validation.h"
#include "search/ui/assistant/armorial_panel.h"
#include "search/ui/assistant/class_page.h"
#include "search/ui/assistant/place_page.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"
#include "search/ui/assistant/word_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Entry numbers of captions in the search strings, also given to Tagged with each control's object
// name.
enum Entry {
    kEntryShowCriteria = 50,
    kEntryShowPicture = 51,
    kEntryValidate = 63,
    kEntryInitialise = 64,
    kEntryClearInput = 65,
    kEntryStrict = 66,
    kEntryNoTinctures = 67,
    kEntryCriteria = 88,
    kEntrySummary = 89,
};

// Pairs a criterion's check box object name with its label entry; kCriteria is indexed by
// Criterion.
struct CriterionInfo {
    const char* box;
    int entry;
};
// Box names and label entries, in the order of Criterion.
constexpr std::array<CriterionInfo, kCriterionCount> kCriteria = {{
    {"ck01", 101},
    {"ck02", 102},
    {"ck03", 103},
    {"ck04", 104},
    {"ck05", 105},
    {"ck06", 106},
    {"ck07", 107},
    {"ck08", 108},
    {"ck09", 109},
    {"ck15", 115},
    {"ck16", 116},
}};

// The criterion labels end with " ... ", as the window's translation writes them.
const QString kLabelEnd = QStringLiteral(" ... ");

} // namespace

// The base handler runs first; clicked is emitted on press, not on release.
void CriterionLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

// criteria_ is built from Initial(db) in the initializer list, before buildPages binds the panel
// and pages to references into it.
AssistantPage::AssistantPage(const search::ArmorialDb& db, SearchRunner& runner, QWidget* parent)
    : QWidget(parent), db_(db), runner_(runner), strings_(FrenchSearchStrings()),
      criteria_(search::SearchCriteria::Initial(db)) {
    setObjectName(QStringLiteral("AssistantPage"));
    // Index 0 is the criteria list and index 1 the picture area; showPicture relies on this order.
    left_ = new QStackedWidget(this);
    left_->addWidget(buildCriteriaList());
    pictureArea_ = new QWidget;
    pictureArea_->setObjectName(QStringLiteral("ArmsPictureArea"));
    left_->addWidget(pictureArea_);

    const auto& french = FrenchSearchStrings();
    auto* showList = Tagged(new QToolButton(this), QStringLiteral("whShowCriteria"), kEntryShowCriteria);
    auto* showPictureButton =
        Tagged(new QToolButton(this), QStringLiteral("whShowPicture"), kEntryShowPicture);
    showList->setText(QStringLiteral("≡"));
    showPictureButton->setText(QStringLiteral("▣"));
    showList->setToolTip(EntryQString(french, kEntryShowCriteria));
    showPictureButton->setToolTip(EntryQString(french, kEntryShowPicture));
    connect(showList, &QToolButton::clicked, this, [this] { showPicture(false); });
    connect(showPictureButton, &QToolButton::clicked, this, [this] { showPicture(true); });

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("AssistantPageTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    pages_ = new QStackedWidget(this);
    // Must come after pages_ exists, since every page is parented to it, and after
    // buildCriteriaList, since the strict box's handler reads boxes_.
    buildPages();

    auto* leftColumn = new QVBoxLayout;
    auto* switches = new QHBoxLayout;
    switches->addWidget(showList);
    switches->addWidget(showPictureButton);
    switches->addStretch(1);
    leftColumn->addLayout(switches);
    leftColumn->addWidget(left_, 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(title_);
    rightColumn->addWidget(pages_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(leftColumn, 2);
    layout->addLayout(rightColumn, 3);

    // Validate is greyed out for the whole run; validate() also returns early on busy() in case a
    // press arrives before started.
    connect(&runner_, &SearchRunner::started, this, [this] { validate_->setEnabled(false); });
    connect(&runner_, &SearchRunner::finished, this, [this] { validate_->setEnabled(true); });
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        paintLabel(static_cast<Criterion>(i));
    }
    // Sets current_, the title and the bold underlined label, and enables "clear input" for the
    // blazon memo.
    openPage(Criterion::Blazon);
}

QWidget* AssistantPage::buildCriteriaList() {
    const auto& french = FrenchSearchStrings();
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntryCriteria), panel),
                             QStringLiteral("wcCriteria"), kEntryCriteria));
    auto* grid = new QGridLayout;
    // Grid row i holds criterion i, matching boxes_, labels_ and kCriteria.
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        const auto c = static_cast<Criterion>(i);
        auto* box = new QCheckBox(panel);
        box->setObjectName(QLatin1String(kCriteria[i].box));
        auto* label =
            Tagged(new CriterionLabel(EntryQString(french, kCriteria[i].entry) + kLabelEnd, panel),
                   QStringLiteral("wcCriterion_") + QLatin1String(kCriteria[i].box), kCriteria[i].entry);
        label->setProperty("criterion", true);
        label->setCursor(Qt::PointingHandCursor);
        // Ticking or unticking repaints only this label, blue when ticked and black otherwise.
        connect(box, &QCheckBox::toggled, this, [this, c] { paintLabel(c); });
        connect(label, &CriterionLabel::clicked, this, [this, c] { openPage(c); });
        grid->addWidget(box, static_cast<int>(i), 0);
        grid->addWidget(label, static_cast<int>(i), 1);
        boxes_[i] = box;
        labels_[i] = label;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntrySummary), panel),
                             QStringLiteral("wcSummary"), kEntrySummary));
    summary_ = new QPlainTextEdit(panel);
    summary_->setObjectName(QStringLiteral("SummaryMemo"));
    summary_->setReadOnly(true);
    layout->addWidget(summary_, 1);
    // Adds each button to the column in call order: validate, initialise, clear input.
    const auto button = [&](int entry, const char* name) {
        auto* b = Tagged(new QPushButton(EntryQString(french, entry), panel), QLatin1String(name), entry);
        layout->addWidget(b);
        return b;
    };
    validate_ = button(kEntryValidate, "wcValidate");
    auto* initialiseButton = button(kEntryInitialise, "wcInitialise");
    clearInput_ = button(kEntryClearInput, "wcClearInput");
    connect(validate_, &QPushButton::clicked, this, &AssistantPage::validate);
    connect(initialiseButton, &QPushButton::clicked, this, &AssistantPage::initialise);
    connect(clearInput_, &QPushButton::clicked, this, &AssistantPage::clearInput);
    // Only Blazon starts ticked; the toggled signal paints its label, since labels_ is already
    // filled.
    boxes_[index(Criterion::Blazon)]->setChecked(true);
    return panel;
}

void AssistantPage::buildPages() {
    const auto& french = FrenchSearchStrings();
    const auto word = [&](WordPageKind kind) { return new WordPage(db_, kind, pages_); };
    const int orBlazon = 73;
    // Holds the pages that are not plain word pages; the null slots are filled from wordPages_
    // when the stack is built, so each of the eleven kinds gets exactly one stack entry.
    std::array<QWidget*, kCriterionCount> pages{};

    // The panel edits criteria_.armorials directly and has no return button here.
    armorials_ = new ArmorialPanel(criteria_.armorials, false, pages_);
    pages[index(Criterion::Armorials)] = armorials_;

    // wordPages_ keeps the inner blazon page for reading and clearing, while the stack shows the
    // wrapper that adds the strict and tinctures boxes below it.
    WordPage* blazon = word({"blason", &db_.blazonWords, nullptr, true, true, orBlazon, true, false});
    wordPages_[index(Criterion::Blazon)] = blazon;
    auto* blazonPage = new QWidget(pages_);
    auto* blazonLayout = new QVBoxLayout(blazonPage);
    blazonLayout->setContentsMargins(0, 0, 0, 0);
    blazonLayout->addWidget(blazon, 1);
    strict_ = Tagged(new QCheckBox(EntryQString(french, kEntryStrict), blazonPage),
                     QStringLiteral("wcStrict"), kEntryStrict);
    ignoreTinctures_ = Tagged(new QCheckBox(EntryQString(french, kEntryNoTinctures), blazonPage),
                              QStringLiteral("wcNoTinctures"), kEntryNoTinctures);
    blazonLayout->addWidget(strict_);
    blazonLayout->addWidget(ignoreTinctures_);
    pages[index(Criterion::Blazon)] = blazonPage;
    // Strict mode unticks and disables the excluded-words box; turning strict mode off enables the
    // box again but leaves it unticked.
    connect(strict_, &QCheckBox::toggled, this, [this](bool on) {
        QCheckBox* excluded = boxes_[index(Criterion::ExcludedWords)];
        if (on) {
            excluded->setChecked(false);
        }
        excluded->setEnabled(!on);
    });

    // Each class page edits its own class list inside criteria_.
    groups_ = new ClassPage(criteria_.includeClasses, "inclus", pages_);
    excludedGroups_ = new ClassPage(criteria_.excludeClasses, "exclus", pages_);
    pages[index(Criterion::Groups)] = groups_;
    pages[index(Criterion::ExcludedGroups)] = excludedGroups_;
    wordPages_[index(Criterion::Crests)] = word({"cimier", &db_.crestWords, nullptr, false, true, orBlazon});
    wordPages_[index(Criterion::Mottos)] =
        word({"devise", &db_.mottoWords, nullptr, false, true, orBlazon, false, true});
    wordPages_[index(Criterion::Supporters)] =
        word({"support", &db_.supporterWords, nullptr, false, true, orBlazon});
    wordPages_[index(Criterion::Names)] =
        word({"nom", &db_.nameWords, &db_.nameWordIndex, false, true, 80, false, true});
    wordPages_[index(Criterion::Comments)] =
        word({"commentaire", &db_.commentWords, &db_.commentWordIndex, false, true, 81, false, true});
    // Excluded words are chosen from the same blazon word list as the blazon criterion.
    wordPages_[index(Criterion::ExcludedWords)] = word({"exclus", &db_.blazonWords, nullptr, true});
    places_ = new PlacePage(db_, criteria_.grid, pages_);
    pages[index(Criterion::Places)] = places_;
    // Stack index equals Criterion index, which openPage's setCurrentIndex(index(c)) depends on.
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        pages_->addWidget(pages[i] ? pages[i] : wordPages_[i]);
    }
}

ClassPage* AssistantPage::classPage(Criterion c) const {
    return c == Criterion::Groups ? groups_ : c == Criterion::ExcludedGroups ? excludedGroups_ : nullptr;
}

// Relabels every criterion and forwards the strings to the armorial panel and both class pages;
// reopening the current page rewrites the title in the new language.
void AssistantPage::setStrings(const common::LangStrings& strings) {
    strings_ = strings;
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        labels_[i]->setText(EntryQString(strings_, kCriteria[i].entry) + kLabelEnd);
    }
    armorials_->setStrings(strings);
    groups_->setStrings(strings);
    excludedGroups_->setStrings(strings);
    openPage(current_);
}

QString AssistantPage::pageTitle() const {
    return title_->text();
}

void AssistantPage::paintLabel(Criterion c) {
    CriterionLabel* label = labels_[index(c)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, boxes_[index(c)]->isChecked() ? Qt::blue : Qt::black);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(c == current_);
    font.setUnderline(c == current_);
    label->setFont(font);
}

void AssistantPage::openPage(Criterion c) {
    current_ = c;
    pages_->setCurrentIndex(static_cast<int>(index(c)));
    title_->setText(EntryQString(strings_, kCriteria[index(c)].entry));
    // All labels are repainted so the page left behind loses its bold and underline.
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        paintLabel(static_cast<Criterion>(i));
    }
    // The armorial and place pages have no memo; clearInput handles only word pages and class
    // pages.
    clearInput_->setEnabled(c != Criterion::Armorials && c != Criterion::Places);
}

void AssistantPage::showPicture(bool shown) {
    left_->setCurrentIndex(shown ? 1 : 0);
}

void AssistantPage::clearInput() {
    // For Blazon this clears the inner word page, not the wrapper with the two boxes.
    if (WordPage* page = wordPages_[index(current_)]) {
        page->clearInput();
    } else if (ClassPage* page = classPage(current_)) {
        page->clearInput();
    }
}

// Copies every box state and every memo text into criteria_, including texts of unticked criteria;
// the armorials, class lists and grid are already there through the page references.
void AssistantPage::readPages() {
    const auto on = [&](Criterion c) { return boxes_[index(c)]->isChecked(); };
    // Called only for the kinds that have a word page; any other kind would dereference a null
    // entry.
    const auto text = [&](Criterion c) { return wordPages_[index(c)]->criterionText(); };
    auto& k = criteria_;
    k.armorialsOn = on(Criterion::Armorials);
    k.blazonOn = on(Criterion::Blazon);
    k.groupsOn = on(Criterion::Groups);
    k.crestOn = on(Criterion::Crests);
    k.mottoOn = on(Criterion::Mottos);
    k.supportersOn = on(Criterion::Supporters);
    k.placesOn = on(Criterion::Places);
    k.namesOn = on(Criterion::Names);
    k.commentsOn = on(Criterion::Comments);
    k.excludedWordsOn = on(Criterion::ExcludedWords);
    k.excludedGroupsOn = on(Criterion::ExcludedGroups);
    k.blazonText = text(Criterion::Blazon);
    k.crestText = text(Criterion::Crests);
    k.mottoText = text(Criterion::Mottos);
    k.supportersText = text(Criterion::Supporters);
    k.namesText = text(Criterion::Names);
    k.commentsText = text(Criterion::Comments);
    k.excludedWordsText = text(Criterion::ExcludedWords);
    k.groupsText = groups_->criterionText();
    k.excludedGroupsText = excludedGroups_->criterionText();
    k.ignoreTinctures = ignoreTinctures_->isChecked();
    k.setStrict(strict_->isChecked());
}

// Not const, because it first reads the pages into criteria_.
search::SearchCriteria AssistantPage::currentCriteria() {
    readPages();
    return criteria_;
}

void AssistantPage::validate() {
    if (runner_.busy()) {
        return;
    }
    readPages();
    bool warned = false;
    // If warned is set, the place page is redrawn from criteria_ and the no-place message is
    // shown, but the check below still runs.
    std::vector<std::string> activeCodes = search::RebuildActiveCodes(criteria_, db_, warned);
    if (warned) {
        places_->refresh();
        ShowSearchMessages(this, {search::EntryMessage(search::kMessageNoPlace)}, strings_);
    }
    // A refusal shows its message and stops; an empty choice stops silently; only Run goes on to
    // the summary and the search.
    switch (search::CheckCriteria(criteria_)) {
    case search::Validation::RefusedPlacesOrArmorialsAlone:
        ShowSearchMessages(this, {search::EntryMessage(search::kMessagePlacesArmorials)}, strings_);
        return;
    case search::Validation::NothingTicked:
        return;
    case search::Validation::Run:
        break;
    }
    // The memo is rewritten only for a search that runs, and the same summary text goes to the
    // runner.
    const std::string summary = search::BuildSummary(criteria_);
    summary_->setPlainText(common::LangQString(summary));
    runner_.start(criteria_, std::move(activeCodes), summary);
}

// Emits resultSetCleared first, then ticks every armorial (which also leaves one-armorial mode and
// emits the panel's changed), resets the word and class pages, clears the summary and ticks only
// Blazon.
void AssistantPage::initialise() {
    emit resultSetCleared();
    armorials_->tickAll();
    for (WordPage* page : wordPages_) {
        if (page) {
            page->reset();
        }
    }
    groups_->reset();
    excludedGroups_->reset();
    summary_->clear();
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        // Each setChecked that changes a box fires toggled, which repaints that label.
        boxes_[i]->setChecked(static_cast<Criterion>(i) == Criterion::Blazon);
    }
    openPage(Criterion::Blazon);
}

} // namespace squaero
