/*
 * Builds one assistant word page from a WordPageKind: a type-ahead field whose keys go through
 * TypeAheadKey, a list view over a WordListModel, a memo that collects the criterion, optional
 * parenthesis buttons and a grid of legends. Typing moves the list to the first matching row, a
 * single click copies a word into the field, and a double click appends it to the memo, bracketed
 * when the database marks its code as an expression. criterionText and setCriterionText carry the
 * memo to and from the parser, and clearInput or reset empty the page again.
 */
#include "search/ui/assistant/word_page.h"

#include "common/widgets/field_key_filter.h"
#include "common/widgets/lang_translate.h"
#include "search/db/prefix_index.h"
#include "search/db/term_code.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"
#include "search/ui/assistant/type_ahead_key.h"
#include "search/ui/assistant/word_list_model.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Search-string entries that EntryQString turns into the page's texts and that Tagged receives
// with each control.
enum Entry {
    kEntryTypeHere = 68,
    kEntryDoubleClick = 69,
    kEntryMemo = 70,
    kEntrySpecialSigns = 71,
    kEntryOr = 72,
    kEntryGroup = 82,
    kEntryGroupLegend = 83,
    kEntryStarLegend = 84,
    kEntryQuestionLegend = 85,
    kEntryOpen = 90,
    kEntryClose = 91,
};

// Joins prefix, what, an underscore and the key: nameOf("wc", "TypeLabel", "blason") gives
// "wcTypeLabel_blason", and nameOf("", "WordPage", "blason") gives "WordPage_blason".
QString nameOf(const char* prefix, const char* what, const char* key) {
    return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix), QLatin1String(what), QLatin1String(key));
}

} // namespace

WordPage::WordPage(const search::ArmorialDb& db, const WordPageKind& kind, QWidget* parent)
    : QWidget(parent), db_(db), kind_(kind) {
    // A page without a list shows this empty static list, because the model keeps a reference and
    // needs one that lives at least as long as the page.
    static const search::WordList kNoWords;
    const auto& french = FrenchSearchStrings();
    setObjectName(nameOf("", "WordPage", kind.key));
    const auto label = [&](int entry, const char* what) {
        return Tagged(new QLabel(EntryQString(french, entry), this), nameOf("wc", what, kind_.key), entry);
    };

    field_ = new QLineEdit(this);
    field_->setObjectName(nameOf("", "TypeAhead", kind.key));
    // Hands the field and TypeAheadKey to a FieldKeyFilter as the field's key rule.
    new common::FieldKeyFilter(field_, TypeAheadKey);
    model_ = new WordListModel(kind.list ? *kind.list : kNoWords, this);
    view_ = new QListView(this);
    view_->setObjectName(nameOf("", "WordList", kind.key));
    // Uniform sizes let the view skip measuring each row, which matters for lists of many thousand
    // words.
    view_->setUniformItemSizes(true);
    // Words cannot be edited in the view; a double click appends the word to the memo instead.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setModel(model_);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(nameOf("", "Memo", kind.key));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(kEntryTypeHere, "TypeLabel"));
    layout->addWidget(field_);
    layout->addWidget(label(kEntryDoubleClick, "ListLabel"));
    // The list takes three parts of the spare height and the memo two.
    layout->addWidget(view_, 3);
    auto* memoRow = new QHBoxLayout;
    memoRow->addWidget(label(kEntryMemo, "MemoLabel"), 1);
    if (kind.parentheses) {
        // The insertion text is captured by value because the QString reference parameter dies
        // when button() returns; " (" and ") " keep each parenthesis apart from its neighbouring
        // words.
        const auto button = [&](const char* sign, int entry, const char* what, const QString& text) {
            auto* b = Tagged(new QToolButton(this), nameOf("wh", what, kind_.key), entry);
            b->setText(QLatin1String(sign));
            b->setToolTip(EntryQString(french, entry));
            connect(b, &QToolButton::clicked, this, [this, text] { appendText(text); });
            memoRow->addWidget(b);
        };
        button("(", kEntryOpen, "Open", QStringLiteral(" ("));
        button(")", kEntryClose, "Close", QStringLiteral(") "));
    }
    layout->addLayout(memoRow);
    layout->addWidget(memo_, 2);

    auto* legends = new QGridLayout;
    int row = 0;
    // The heading spans both grid columns and is added only when a legend follows, so a page
    // without legends adds no grid rows.
    if (kind.orLegend || kind.groupLegend || kind.wildcardLegends) {
        legends->addWidget(label(kEntrySpecialSigns, "Signs"), row++, 0, 1, 2);
    }
    if (kind.orLegend) {
        // orLegend is both the switch and the legend's entry; 0 means no legend.
        addLegend(legends, row, EntryQString(french, kEntryOr), kind.orLegend, "OrLegend");
    }
    if (kind.groupLegend) {
        addLegend(legends, row, QStringLiteral("[ ]  ") + EntryQString(french, kEntryGroup),
                  kEntryGroupLegend, "GroupLegend");
    }
    if (kind.wildcardLegends) {
        addLegend(legends, row, QStringLiteral("*"), kEntryStarLegend, "StarLegend");
        addLegend(legends, row, QStringLiteral("?"), kEntryQuestionLegend, "QuestionLegend");
    }
    layout->addLayout(legends);

    // textEdited fires only on user edits, so the setText in pickWord does not run the lookup
    // again.
    connect(field_, &QLineEdit::textEdited, this, &WordPage::typeAhead);
    connect(view_, &QListView::clicked, this, &WordPage::pickWord);
    connect(view_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { appendWord(index.row()); });
}

// Puts a bold sign in column 0 and its tagged explanation in column 1 of the current row, then
// advances row for the next legend.
void WordPage::addLegend(QGridLayout* grid, int& row, const QString& sign, int entry, const char* name) {
    auto* signLabel = new QLabel(sign, this);
    QFont bold = signLabel->font();
    bold.setBold(true);
    signLabel->setFont(bold);
    grid->addWidget(signLabel, row, 0);
    grid->addWidget(Tagged(new QLabel(EntryQString(FrenchSearchStrings(), entry), this),
                           nameOf("wc", name, kind_.key), entry),
                    row, 1);
    ++row;
}

// With a prefix index the lookup runs over the words themselves; without one it uses the list's
// typeAhead copy. A found row becomes current and is scrolled to the top of the view.
int WordPage::typeAhead(const QString& typed) {
    const std::string text = ToCp1252(typed);
    const auto& list = model_->list();
    const int row = kind_.index ? search::PrefixLookup(text, *kind_.index, list.words)
                                : search::PlainListLookup(text, list.typeAhead);
    if (row >= 0) {
        const QModelIndex index = model_->index(row);
        view_->setCurrentIndex(index);
        view_->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
    return row;
}

int WordPage::currentRow() const {
    // Returns -1 when the view has no current index, as on an empty list.
    return view_->currentIndex().isValid() ? view_->currentIndex().row() : -1;
}

void WordPage::pickWord(const QModelIndex& index) {
    // Copies the clicked word's display text into the field, leaving the list where it is.
    field_->setText(model_->data(index).toString());
}

void WordPage::appendWord(int row) {
    const auto& list = model_->list();
    // A row outside the words, such as -1, appends nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= list.words.size()) {
        return;
    }
    const QString word = common::LangQString(list.words[static_cast<std::size_t>(row)]);
    // A word counts as an expression only on pages with expressions set, when its row has a code
    // and the database reports that code as one: "lion" then becomes " < lion >", otherwise "
    // lion".
    const bool expression = kind_.expressions && static_cast<std::size_t>(row) < list.codes.size() &&
                            db_.isExpression(search::MakeTermCode(list.codes[static_cast<std::size_t>(row)]));
    appendText(expression ? QStringLiteral(" < ") + word + QStringLiteral(" >") : QStringLiteral(" ") + word);
}

void WordPage::appendText(const QString& text) {
    // Moving to the end first puts the text after the memo's contents wherever the user left the
    // cursor; the second move and the focus leave the caret ready for more typing.
    memo_->moveCursor(QTextCursor::End);
    memo_->insertPlainText(text);
    memo_->moveCursor(QTextCursor::End);
    memo_->setFocus();
}

std::string WordPage::criterionText() const {
    return ToCp1252(memo_->toPlainText());
}

void WordPage::setCriterionText(const std::string& cp1252) {
    memo_->setPlainText(common::LangQString(cp1252));
}

// Only the memo is emptied; the field and the list keep their state.
void WordPage::clearInput() {
    memo_->clear();
    field_->setFocus();
}

// Selects and shows the first word only when the list has any.
void WordPage::reset() {
    memo_->clear();
    field_->clear();
    if (model_->rowCount() > 0) {
        view_->setCurrentIndex(model_->index(0));
        view_->scrollToTop();
    }
}

} // namespace squaero
