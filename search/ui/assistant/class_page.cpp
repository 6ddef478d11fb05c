/*
 * Builds one assistant class page over a table of word classes that the page edits in place. The
 * page holds a column of class buttons, a scroll area of word check boxes for the shown class, a
 * counts line, four action buttons and a memo. Every action changes `classes_` through
 * choice_rules or search functions and then calls refresh. refresh copies the model's selected
 * flags back onto the boxes, so the boxes never hold state of their own. showClass is the only
 * place word boxes are made, and it rebuilds them all on each switch. `current_` is -1 when there
 * is no class, and every action checks it before indexing.
 */
#include "search/ui/assistant/class_page.h"

#include "common/widgets/lang_translate.h"
#include "search/query/validation.h"
#include "search/ui/assistant/choice_rules.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Entry numbers in the language table for the page's buttons, the memo label and the class-button
// hint.
enum Entry {
    kEntryNone = 59,
    kEntryAllWords = 60,
    kEntryOneWord = 61,
    kEntryAdd = 62,
    kEntryMemo = 70,
    kEntryClassHint = 141,
};
constexpr int kClassButtonWidth = 172;
constexpr int kClassButtonHeight = 22;
constexpr int kClassButtonStep = 24;
constexpr int kWordBoxStep = 22;
constexpr int kClassFontPoints = 8;

// Sets only the button-text colour: red for the shown class or an active one-word mode, black
// otherwise.
void setTextColour(QWidget* widget, bool red) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, red ? Qt::red : Qt::black);
    widget->setPalette(palette);
}

} // namespace

ClassPage::ClassPage(std::vector<search::WordClass>& classes, const char* key, QWidget* parent)
    : QWidget(parent), classes_(classes), strings_(FrenchSearchStrings()) {
    // The key goes into every object name, so the include and exclude pages get distinct names.
    const QString suffix = QLatin1String(key);
    setObjectName(QStringLiteral("ClassPage_") + suffix);
    const auto& french = FrenchSearchStrings();

    auto* classColumn = new QVBoxLayout;
    // The gap of 24 - 22 = 2 pixels makes consecutive class buttons start every 24 pixels.
    classColumn->setSpacing(kClassButtonStep - kClassButtonHeight);
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        auto* button = new QPushButton(common::LangQString(classes_[i].displayName()), this);
        QFont font = button->font();
        font.setBold(true);
        font.setPointSize(kClassFontPoints);
        button->setFont(font);
        button->setFixedSize(kClassButtonWidth, kClassButtonHeight);
        Tagged(button, QStringLiteral("whClass%1_%2").arg(i).arg(suffix), kEntryClassHint);
        button->setToolTip(EntryQString(french, kEntryClassHint));
        // Captures the position, not the class, so the lambda indexes `classes_` when clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { showClass(static_cast<int>(i)); });
        classButtons_.push_back(button);
        classColumn->addWidget(button);
    }
    classColumn->addStretch(1);

    words_ = new QWidget;
    wordLayout_ = new QVBoxLayout(words_);
    wordLayout_->setSpacing(0);
    // The stretch stays last: showClass inserts each word box at its own index ahead of it, which
    // packs the boxes at the top.
    wordLayout_->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(words_);
    scroll->setWidgetResizable(true);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("ClassCounts_") + suffix);
    // Each button is tagged with its entry and gets an object name joining its short name with the
    // page key, for example "wcClassNone_" plus the key.
    const auto button = [&](int entry, const char* name) {
        return Tagged(new QPushButton(EntryQString(french, entry), this),
                      QStringLiteral("wc%1_%2").arg(QLatin1String(name), suffix), entry);
    };
    none_ = button(kEntryNone, "ClassNone");
    all_ = button(kEntryAllWords, "ClassAll");
    one_ = button(kEntryOneWord, "ClassOne");
    // Checkable, so the button's checked state shows the one-word mode; refresh forces it to match
    // `oneWord_`.
    one_->setCheckable(true);
    add_ = button(kEntryAdd, "ClassAdd");
    connect(none_, &QPushButton::clicked, this, &ClassPage::selectNone);
    connect(all_, &QPushButton::clicked, this, &ClassPage::selectAll);
    connect(one_, &QPushButton::clicked, this, &ClassPage::setOneWordMode);
    connect(add_, &QPushButton::clicked, this, &ClassPage::addClass);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo_") + suffix);

    auto* top = new QHBoxLayout;
    top->addLayout(classColumn);
    top->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {none_, all_, one_, add_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(counts_);
    layout->addLayout(buttons);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntryMemo), this),
                             QStringLiteral("wcMemoLabel_") + suffix, kEntryMemo));
    layout->addWidget(memo_, 1);
    // Builds the first class's boxes, or with no classes sets the empty state through refresh.
    showClass(classes_.empty() ? -1 : 0);
}

void ClassPage::setStrings(const common::LangStrings& strings) {
    strings_ = strings;
    refresh();
}

// Positions at or past the end are ignored, while any negative position is taken as "no class". In
// that case the old boxes are still removed and the counts line is cleared.
void ClassPage::showClass(int position) {
    if (position >= static_cast<int>(classes_.size())) {
        return;
    }
    current_ = position;
    // The boxes of the previous class are deleted here, so pointers from wordBox() held from
    // before a switch are no longer valid.
    for (auto* box : wordBoxes_) {
        delete box;
    }
    wordBoxes_.clear();
    for (std::size_t i = 0; i < classButtons_.size(); ++i) {
        setTextColour(classButtons_[i], static_cast<int>(i) == current_);
    }
    if (current_ >= 0) {
        const auto& entries = classes_[static_cast<std::size_t>(current_)].entries;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            auto* box = new QCheckBox(common::LangQString(entries[e].word), words_);
            box->setFixedHeight(kWordBoxStep);
            // Passes the entry index with the clicked value. The box's own check is later
            // overwritten by refresh from the model.
            connect(box, &QCheckBox::clicked, this, [this, e](bool ticked) { tickWord(e, ticked); });
            wordLayout_->insertWidget(static_cast<int>(e), box);
            box->show();
            wordBoxes_.push_back(box);
        }
        // Updates the layout now, so the new boxes are placed before the page is next drawn.
        wordLayout_->activate();
    }
    refresh();
}

void ClassPage::refresh() {
    if (current_ < 0) {
        counts_->clear();
        add_->setEnabled(false);
        return;
    }
    const auto& wordClass = classes_[static_cast<std::size_t>(current_)];
    // Bounded by both sizes, so a box count that differs from the entry count cannot index past
    // either one.
    for (std::size_t e = 0; e < wordBoxes_.size() && e < wordClass.entries.size(); ++e) {
        wordBoxes_[e]->setChecked(wordClass.entries[e].selected);
    }
    counts_->setText(common::LangQString(ClassCountsLine(wordClass, strings_)));
    // "Ajouter" is enabled only while at least one word of the shown class is ticked.
    add_->setEnabled(TickedWordCount(wordClass) > 0);
    one_->setChecked(oneWord_);
    setTextColour(one_, oneWord_);
}

QString ClassPage::countsText() const {
    return counts_->text();
}

void ClassPage::tickWord(std::size_t entry, bool ticked) {
    // In one-word mode TickClassWord clears the other entries, and the refresh after it unchecks
    // their boxes.
    if (current_ >= 0) {
        TickClassWord(classes_[static_cast<std::size_t>(current_)], entry, ticked, oneWord_);
    }
    refresh();
}

void ClassPage::selectNone() {
    if (current_ >= 0) {
        // Acts through search::SelectAllClassWords on the whole table, picking the class by its
        // number rather than its position.
        search::SelectAllClassWords(classes_, classes_[static_cast<std::size_t>(current_)].number, false);
    }
    refresh();
}

void ClassPage::selectAll() {
    if (current_ >= 0) {
        search::SelectAllClassWords(classes_, classes_[static_cast<std::size_t>(current_)].number, true);
    }
    refresh();
}

// Turning the mode on keeps only the first word ticked. Turning it off leaves the selection as it
// is.
void ClassPage::setOneWordMode(bool on) {
    oneWord_ = on;
    if (on && current_ >= 0) {
        KeepFirstClassWord(classes_[static_cast<std::size_t>(current_)]);
    }
    refresh();
}

void ClassPage::paintClassButton(std::size_t position, bool red, bool marked) {
    // at() throws std::out_of_range for a position past the buttons.
    auto* button = classButtons_.at(position);
    setTextColour(button, red);
    button->setIcon(marked ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

void ClassPage::addClass() {
    if (current_ < 0) {
        return;
    }
    const auto& wordClass = classes_[static_cast<std::size_t>(current_)];
    // The current class's button turns red and gets the apply icon only when some of its words are
    // ticked; otherwise it goes back to black with no icon.
    const bool ticked = TickedWordCount(wordClass) > 0;
    paintClassButton(static_cast<std::size_t>(current_), ticked, ticked);
    // Starts from the memo's current text, so anything typed into it is kept. It then lets
    // search::AddClassToMemo edit that text and writes the result back.
    std::string memo = criterionText();
    search::AddClassToMemo(memo, classes_, wordClass.number);
    memo_->setPlainText(common::LangQString(memo));
    // Leaves the cursor after the last class added.
    memo_->moveCursor(QTextCursor::End);
}

std::string ClassPage::criterionText() const {
    // Converts the memo through ToCp1252 before handing it out as a std::string.
    return ToCp1252(memo_->toPlainText());
}

void ClassPage::clearInput() {
    memo_->clear();
}

// Clears the red colour and icon of every class button and shows the first class again.
void ClassPage::reset() {
    memo_->clear();
    for (std::size_t i = 0; i < classButtons_.size(); ++i) {
        paintClassButton(i, false, false);
    }
    showClass(classes_.empty() ? -1 : 0);
}

} // namespace squaero
