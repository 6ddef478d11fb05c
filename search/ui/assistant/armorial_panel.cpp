/*
 * Builds a scrollable column of armorial check boxes, with each author's rows under a bold author
 * button, plus the "all" and "one armorial" buttons, an optional return button and a sum line. The
 * panel edits the caller's state vector through the rule functions (ToggleAuthor, TickArmorial,
 * TickAllArmorials, KeepFirstArmorial). After each edit, refresh() reads the states back into the
 * boxes, the mode button and the sum, and then changed() is emitted.
 */
#include "search/ui/assistant/armorial_panel.h"

#include "common/widgets/lang_translate.h"
#include "search/ui/assistant/choice_rules.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace squaero {
namespace {

// Entry numbers of the button captions in the search strings, also handed to Tagged with each
// button's object name.
enum Entry {
    kEntryReturn = 52,
    kEntryAll = 53,
    kEntryOne = 54,
};
constexpr int kAuthorButtonWidth = 240;

} // namespace

ArmorialPanel::ArmorialPanel(std::vector<search::ArmorialRow>& states, bool withReturn, QWidget* parent)
    : QWidget(parent), states_(states), strings_(FrenchSearchStrings()) {
    setObjectName(QStringLiteral("ArmorialPanel"));
    auto* inner = new QWidget;
    auto* boxes = new QVBoxLayout(inner);
    // Each group is a row range [first, end) of one author; the boxes are created in that order,
    // and refresh() pairs boxes_[i] with states_[i].
    const auto groups = AuthorGroups(states_);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto* author = new QPushButton(common::LangQString(states_[groups[g].first].author), inner);
        QFont bold = author->font();
        bold.setBold(true);
        author->setFont(bold);
        author->setFixedWidth(kAuthorButtonWidth);
        // The group is captured by value, so each author button toggles only its own range of
        // rows.
        connect(author, &QPushButton::clicked, this, [this, group = groups[g]] {
            ToggleAuthor(states_, group);
            refresh();
            emit changed();
        });
        authors_.push_back(author);
        boxes->addWidget(author, 0, Qt::AlignHCenter);
        for (std::size_t i = groups[g].first; i < groups[g].end; ++i) {
            auto* box = new QCheckBox(common::LangQString(states_[i].label), inner);
            // clicked, unlike toggled, is not emitted by the setChecked calls in refresh(), so
            // redrawing the boxes never re-enters tickRow.
            connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { tickRow(i, ticked); });
            boxes_.push_back(box);
            boxes->addWidget(box);
        }
    }
    boxes->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(inner);
    // Lets the inner widget follow the scroll area's width instead of keeping its first size hint.
    scroll->setWidgetResizable(true);

    const auto& french = FrenchSearchStrings();
    all_ = Tagged(new QPushButton(EntryQString(french, kEntryAll), this), QStringLiteral("wcArmorialAll"),
                  kEntryAll);
    one_ = Tagged(new QPushButton(EntryQString(french, kEntryOne), this), QStringLiteral("wcArmorialOne"),
                  kEntryOne);
    // The button's checked state is rewritten from oneArmorial_ on every refresh, so clicking it
    // only proposes the new mode.
    one_->setCheckable(true);
    sum_ = new QLabel(this);
    sum_->setObjectName(QStringLiteral("ArmorialSum"));
    connect(all_, &QPushButton::clicked, this, &ArmorialPanel::tickAll);
    connect(one_, &QPushButton::clicked, this, &ArmorialPanel::setOneArmorialMode);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all_);
    buttons->addWidget(one_);
    if (withReturn) {
        return_ = Tagged(new QPushButton(EntryQString(french, kEntryReturn), this),
                         QStringLiteral("wcArmorialReturn"), kEntryReturn);
        connect(return_, &QPushButton::clicked, this, &ArmorialPanel::returnToList);
        buttons->addWidget(return_);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(sum_);
    layout->addLayout(buttons);
    // refresh() dereferences one_ and sum_, so it must come after both are built.
    refresh();
}

void ArmorialPanel::setStrings(const common::LangStrings& strings) {
    strings_ = strings;
    refresh();
}

void ArmorialPanel::refresh() {
    for (std::size_t i = 0; i < boxes_.size() && i < states_.size(); ++i) {
        boxes_[i]->setChecked(IsTicked(states_[i]));
    }
    one_->setChecked(oneArmorial_);
    sum_->setText(common::LangQString(ArmorialSumLine(states_, strings_)));
}

QString ArmorialPanel::sumText() const {
    return sum_->text();
}

void ArmorialPanel::tickRow(std::size_t row, bool ticked) {
    // The mode flag goes with the tick, so the rule function decides how the other rows change in
    // one-armorial mode.
    TickArmorial(states_, row, ticked, oneArmorial_);
    refresh();
    emit changed();
}

void ArmorialPanel::tickAll() {
    // Leaving the mode first means the following refresh unchecks the "one armorial" button as
    // well.
    oneArmorial_ = false;
    TickAllArmorials(states_, true);
    refresh();
    emit changed();
}

void ArmorialPanel::setOneArmorialMode(bool on) {
    oneArmorial_ = on;
    if (on) {
        // Only entering the mode cuts the ticks down to the first armorial; leaving it keeps the
        // current ticks.
        KeepFirstArmorial(states_);
    }
    refresh();
    emit changed();
}

void ArmorialPanel::returnToList() {
    // The list owning the states ticks them all when none is ticked (and says
    // so) as it refills; the panel only hands the states back.
    emit returned();
}

} // namespace squaero
