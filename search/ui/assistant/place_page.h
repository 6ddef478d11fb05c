#pragma once
// The countries and regions page: two columns of tri-state boxes over the
// search's copy of the country-region grid, "Tous", "Toutes", "Un pays" and
// "Une région". The columns are list views over small models, so a
// collection of thousands of places costs no widget per place.

#include "search/db/armorial_db.h"
#include "search/ui/assistant/choice_rules.h"

#include <QAbstractListModel>
#include <QWidget>

#include <vector>

class QListView;
class QPushButton;

namespace squaero {

// One column: the place names and the box states; a click on a box is
// reported (boxClicked) instead of being stored, as the grid decides.
class PlaceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    PlaceListModel(std::vector<QString> names, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setStates(std::vector<BoxState> states);
    BoxState state(std::size_t row) const { return states_.at(row); }

signals:
    void boxClicked(int row);

private:
    std::vector<QString> names_;
    std::vector<BoxState> states_;
};

class PlacePage : public QWidget {
    Q_OBJECT
public:
    // `grid` (the search's copy) outlives the page.
    PlacePage(const search::ArmorialDb& db, search::CountryRegionGrid& grid, QWidget* parent = nullptr);

    // Shows the grid again after it was changed from outside.
    void refresh();

    BoxState countryState(std::size_t country) const { return countries_->state(country); }
    BoxState regionState(std::size_t region) const { return regions_->state(region); }
    bool oneCountryMode() const { return oneCountry_; }
    bool oneRegionMode() const { return oneRegion_; }
    QListView* countryList() const { return countryView_; }
    QListView* regionList() const { return regionView_; }

public slots:
    void clickCountry(int country);
    void clickRegion(int region);
    void selectEverything();         // "Tous" and "Toutes": every cell, both modes left
    void setOneCountryMode(bool on); // "Un pays"
    void setOneRegionMode(bool on);  // "Une région"

private:
    search::CountryRegionGrid& grid_;
    PlaceListModel* countries_;
    PlaceListModel* regions_;
    QListView* countryView_;
    QListView* regionView_;
    QPushButton* oneCountryButton_;
    QPushButton* oneRegionButton_;
    bool oneCountry_ = false;
    bool oneRegion_ = false;
};

} // namespace squaero
