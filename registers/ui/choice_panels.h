#pragma once
// The lists of the three views as widgets: the names lists (region, register,
// name) over a NamesView, and the chained lists of the classes and
// communities views. Every list shows Windows-1252 entries converted at the
// widget; an empty list is disabled.

#include "registers/index/classes_view.h"
#include "registers/index/communities_view.h"
#include "registers/index/names_view.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace registers {

class NameListModel;

// Replaces a list's entries (signals blocked) and selects `chosen`.
void FillChoiceList(QComboBox* list, const std::vector<std::string>& entries, int chosen);

class NamesPanel : public QWidget {
    Q_OBJECT
public:
    // `platesOrder`: the plates display lists "Région :", "Noms :", "Registre :".
    NamesPanel(const QString& title, bool platesOrder, QWidget* parent = nullptr);

    // A new index (null: none); the view starts on "Toutes les régions".
    void setIndex(const RegisterIndex* index, int pageSize);
    NamesView* view() const { return view_.get(); }

    void chooseRegion(int position);
    void chooseRegister(int position);
    void chooseName(int position);
    void setPageSize(int size);
    void previousPage();
    void nextPage();

    QComboBox* regionList() const { return regions_; }
    QComboBox* registerList() const { return registers_; }
    QComboBox* nameList() const { return names_; }

signals:
    // The list or the page shown changed (region, register, paging, page size).
    void listChanged();
    // A name was chosen in the name list.
    void nameChosen(int position);

private:
    void showView();

    std::unique_ptr<NamesView> view_;
    NameListModel* model_;
    QComboBox* regions_;
    QComboBox* registers_;
    QComboBox* names_;
    QLabel* registerCount_;
    QLabel* nameCount_;
};

// Chained lists: each choice refills the lists below it.
class CascadePanel : public QWidget {
    Q_OBJECT
public:
    struct Access {
        std::function<const ChoiceList&(int level)> list;
        std::function<bool(int level, int position)> choose;
        std::function<std::string()> countText;
    };

    CascadePanel(const QString& title, const std::vector<QString>& captions, QWidget* parent = nullptr);

    // The lists of a new view (an empty `access`: none).
    void setAccess(Access access);
    void choose(int level, int position);
    QComboBox* list(int level) const { return lists_[static_cast<std::size_t>(level)]; }

signals:
    void choiceChanged();

private:
    void showLists();

    Access access_;
    std::vector<QComboBox*> lists_;
    QLabel* count_;
};

// The classes and communities views behind a cascade panel.
class ClassesPanel : public CascadePanel {
public:
    ClassesPanel(const QString& title, QWidget* parent = nullptr);
    void setIndex(const RegisterIndex* index);
    const ClassesView* view() const { return view_.get(); }

private:
    std::unique_ptr<ClassesView> view_;
};

class CommunitiesPanel : public CascadePanel {
public:
    CommunitiesPanel(const QString& title, QWidget* parent = nullptr);
    void setIndex(const RegisterIndex* index);
    const CommunitiesView* view() const { return view_.get(); }

private:
    std::unique_ptr<CommunitiesView> view_;
};

} // namespace registers
