#pragma once
// The search assistant (page "M3"): the eleven criterion boxes with their
// labels, the page of each criterion, the summary, "Valider la recherche",
// "Initialiser l'Assistant" and "Initialiser la saisie". The search itself
// runs through the shared SearchRunner, whose signals carry the families
// found to the lists and results pages.

#include "common/lang/lang_table.h"
#include "search/db/armorial_db.h"
#include "search/query/criteria.h"

#include <QLabel>
#include <QWidget>

#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace squaero {

class ArmorialPanel;
class ClassPage;
class PlacePage;
class SearchRunner;
class WordPage;

// The criterion kinds, in the order of their boxes (ck01 … ck09, ck15, ck16).
enum class Criterion {
    Armorials,
    Blazon,
    Groups,
    Crests,
    Mottos,
    Supporters,
    Places,
    Names,
    Comments,
    ExcludedWords,
    ExcludedGroups,
};
inline constexpr std::size_t kCriterionCount = 11;

// A label that opens its criterion's page when clicked.
class CriterionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(class QMouseEvent* event) override;
};

class AssistantPage : public QWidget {
    Q_OBJECT
public:
    // `db` and `runner` outlive the page.
    AssistantPage(const search::ArmorialDb& db, SearchRunner& runner, QWidget* parent = nullptr);

    // The texts the page writes itself (labels with " ... ", counts, sums,
    // messages) in the chosen language; captions of "wc"/"wh" controls are
    // the window's translation pass.
    void setStrings(const common::LangStrings& strings);

    QCheckBox* criterionBox(Criterion c) const { return boxes_[index(c)]; }
    QLabel* criterionLabel(Criterion c) const { return labels_[index(c)]; }
    Criterion currentPage() const { return current_; }
    QString pageTitle() const;
    WordPage* wordPage(Criterion c) const { return wordPages_[index(c)]; } // nullptr for other kinds
    ClassPage* classPage(Criterion c) const;                               // Groups, ExcludedGroups
    ArmorialPanel* armorialPanel() const { return armorials_; }
    PlacePage* placePage() const { return places_; }
    QCheckBox* strictBox() const { return strict_; }
    QCheckBox* ignoreTincturesBox() const { return ignoreTinctures_; }
    QPlainTextEdit* summaryMemo() const { return summary_; }
    QPushButton* validateButton() const { return validate_; }
    QPushButton* clearInputButton() const { return clearInput_; }

    // The area where the window shows the arms picture with its "Charger" and
    // "Décharger" buttons; it replaces the criteria list while shown.
    QWidget* pictureArea() const { return pictureArea_; }
    void showPicture(bool shown);

    // The criteria as the boxes and pages hold them now.
    search::SearchCriteria currentCriteria();

public slots:
    void openPage(Criterion c);
    void validate();   // "Valider la recherche"
    void initialise(); // "Initialiser l'Assistant"
    void clearInput(); // "Initialiser la saisie": the current page's memo

signals:
    // "Initialiser l'Assistant" cleared the result set.
    void resultSetCleared();

private:
    static std::size_t index(Criterion c) { return static_cast<std::size_t>(c); }
    QWidget* buildCriteriaList();
    void buildPages();
    void paintLabel(Criterion c);
    void readPages();

    const search::ArmorialDb& db_;
    SearchRunner& runner_;
    common::LangStrings strings_;
    search::SearchCriteria criteria_;
    std::array<QCheckBox*, kCriterionCount> boxes_{};
    std::array<CriterionLabel*, kCriterionCount> labels_{};
    std::array<WordPage*, kCriterionCount> wordPages_{};
    ClassPage* groups_ = nullptr;
    ClassPage* excludedGroups_ = nullptr;
    ArmorialPanel* armorials_ = nullptr;
    PlacePage* places_ = nullptr;
    QCheckBox* strict_ = nullptr;
    QCheckBox* ignoreTinctures_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QStackedWidget* left_ = nullptr;
    QLabel* title_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QPushButton* validate_ = nullptr;
    QPushButton* clearInput_ = nullptr;
    QWidget* pictureArea_ = nullptr;
    Criterion current_ = Criterion::Blazon;
};

} // namespace squaero
