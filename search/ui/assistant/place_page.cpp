/*
 * Builds the countries and regions page: two check lists over the search's country-region grid
 * plus the "all" and one-place mode buttons. Each list is a PlaceListModel that only displays box
 * states and reports clicks. A click goes to the page, which applies the choice_rules click
 * functions to the grid. The page then calls refresh, which recomputes every country and region
 * state from the grid and pushes them back into both models. The grid is the only store of the
 * selection, and the one-country and one-region flags live on the page.
 */
#include "search/ui/assistant/place_page.h"

#include "common/widgets/lang_translate.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/tagged_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace squaero {
namespace {

// Entry numbers in the language table for the page's labels and buttons.
enum Entry {
    kEntryAllCountries = 55,
    kEntryAllRegions = 56,
    kEntryOneCountry = 57,
    kEntryOneRegion = 58,
    kEntryCountries = 86,
    kEntryRegions = 87,
};

// Maps a BoxState to Qt's tri-state check value. Unticked, or any other value, gives
// Qt::Unchecked.
Qt::CheckState checkState(BoxState state) {
    switch (state) {
    case BoxState::Ticked:
        return Qt::Checked;
    case BoxState::Partly:
        return Qt::PartiallyChecked;
    case BoxState::Unticked:
        break;
    }
    return Qt::Unchecked;
}

// Works for any element type with a `name` field that common::LangQString accepts, and keeps the
// source order, so list row i is place i.
template <typename P> std::vector<QString> namesOf(const std::vector<P>& places) {
    std::vector<QString> names;
    names.reserve(places.size());
    for (const auto& p : places) {
        names.push_back(common::LangQString(p.name));
    }
    return names;
}

} // namespace

PlaceListModel::PlaceListModel(std::vector<QString> names, QObject* parent)
    : QAbstractListModel(parent), names_(std::move(names)), states_(names_.size(), BoxState::Ticked) {}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= names_.size()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole) {
        return names_[row];
    }
    if (role == Qt::CheckStateRole) {
        return checkState(states_[row]);
    }
    return {};
}

// Ignores the requested value and stores nothing. It only reports the row, so the grid decides the
// new states, which come back through setStates. Returning true tells the view that the edit was
// accepted.
bool PlaceListModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) {
        return false;
    }
    emit boxClicked(index.row());
    return true;
}

Qt::ItemFlags PlaceListModel::flags(const QModelIndex& index) const {
    // Checkable but not selectable or editable, so a click changes nothing but the check state.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

void PlaceListModel::setStates(std::vector<BoxState> states) {
    // Cuts a longer list to the number of names, or pads a shorter one with Ticked, so there is
    // one state per row.
    states.resize(names_.size(), BoxState::Ticked);
    states_ = std::move(states);
    if (!names_.empty()) {
        // Announces one change over all rows, limited to the check-state role, since the names
        // never change.
        emit dataChanged(index(0), index(static_cast<int>(names_.size()) - 1), {Qt::CheckStateRole});
    }
}

PlacePage::PlacePage(const search::ArmorialDb& db, search::CountryRegionGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid) {
    setObjectName(QStringLiteral("PlacePage"));
    const auto& french = FrenchSearchStrings();
    // The models are children of the page, so the page deletes them.
    countries_ = new PlaceListModel(namesOf(db.countries), this);
    regions_ = new PlaceListModel(namesOf(db.regions), this);
    const auto view = [&](PlaceListModel* model, const char* name) {
        auto* v = new QListView(this);
        v->setObjectName(QLatin1String(name));
        v->setUniformItemSizes(true);
        v->setModel(model);
        return v;
    };
    countryView_ = view(countries_, "CountryList");
    regionView_ = view(regions_, "RegionList");
    // Tags each button with its entry, using the given name as its object name.
    const auto button = [&](int entry, const char* name) {
        return Tagged(new QPushButton(EntryQString(french, entry), this), QLatin1String(name), entry);
    };
    auto* allCountries = button(kEntryAllCountries, "wcPlacesAllCountries");
    auto* allRegions = button(kEntryAllRegions, "wcPlacesAllRegions");
    oneCountryButton_ = button(kEntryOneCountry, "wcPlacesOneCountry");
    oneRegionButton_ = button(kEntryOneRegion, "wcPlacesOneRegion");
    oneCountryButton_->setCheckable(true);
    oneRegionButton_->setCheckable(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntryCountries), this),
                             QStringLiteral("wcPlacesCountries"), kEntryCountries),
                      0, 0);
    layout->addWidget(Tagged(new QLabel(EntryQString(french, kEntryRegions), this),
                             QStringLiteral("wcPlacesRegions"), kEntryRegions),
                      0, 1);
    layout->addWidget(countryView_, 1, 0);
    layout->addWidget(regionView_, 1, 1);
    layout->addWidget(allCountries, 2, 0);
    layout->addWidget(allRegions, 2, 1);
    layout->addWidget(oneCountryButton_, 3, 0);
    layout->addWidget(oneRegionButton_, 3, 1);

    connect(countries_, &PlaceListModel::boxClicked, this, &PlacePage::clickCountry);
    connect(regions_, &PlaceListModel::boxClicked, this, &PlacePage::clickRegion);
    // "Tous" and "Toutes" both call selectEverything, so either one selects every cell of the
    // grid.
    connect(allCountries, &QPushButton::clicked, this, &PlacePage::selectEverything);
    connect(allRegions, &QPushButton::clicked, this, &PlacePage::selectEverything);
    connect(oneCountryButton_, &QPushButton::clicked, this, &PlacePage::setOneCountryMode);
    connect(oneRegionButton_, &QPushButton::clicked, this, &PlacePage::setOneRegionMode);
    // Replaces the initial all-ticked states with the grid's actual ones.
    refresh();
}

void PlacePage::refresh() {
    // Asks CountryState for each country in turn, while RegionStates gets all regions from one
    // pass over the grid.
    std::vector<BoxState> countryStates(grid_.countryCount());
    for (std::size_t c = 0; c < countryStates.size(); ++c) {
        countryStates[c] = CountryState(grid_, c);
    }
    countries_->setStates(std::move(countryStates));
    regions_->setStates(RegionStates(grid_));
    // Resyncs the checkable mode buttons, which selectEverything can turn off without a click on
    // them.
    oneCountryButton_->setChecked(oneCountry_);
    oneRegionButton_->setChecked(oneRegion_);
}

void PlacePage::clickCountry(int country) {
    // The row from the model becomes the country index, and the current one-country mode decides
    // whether the others are cleared.
    ClickCountry(grid_, static_cast<std::size_t>(country), oneCountry_);
    refresh();
}

void PlacePage::clickRegion(int region) {
    ClickRegion(grid_, static_cast<std::size_t>(region), oneRegion_);
    refresh();
}

void PlacePage::selectEverything() {
    // Leaves both one-place modes, so later clicks no longer clear other places.
    oneCountry_ = oneRegion_ = false;
    grid_.setAll(true);
    refresh();
}

void PlacePage::setOneCountryMode(bool on) {
    oneCountry_ = on;
    // Entering the mode keeps only the first country; leaving it keeps the selection unchanged.
    if (on) {
        KeepFirstCountry(grid_);
    }
    refresh();
}

void PlacePage::setOneRegionMode(bool on) {
    oneRegion_ = on;
    if (on) {
        KeepFirstRegion(grid_);
    }
    refresh();
}

} // namespace squaero
