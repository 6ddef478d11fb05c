/*
 * Builds the assistant's starting criteria from copies of the database's armorial rows, place grid
 * and classes. It also makes sure that switching strict search on leaves the excluded-words box
 * unticked.
 */
#include "search/query/criteria.h"

namespace search {

SearchCriteria SearchCriteria::Initial(const ArmorialDb& db) {
    SearchCriteria c;
    c.armorials = db.armorialRows;
    for (auto& row : c.armorials) {
        row.state.assign(1, 'A'); // selected
    }
    c.grid = db.grid;
    c.includeClasses = db.classes;
    c.excludeClasses = db.classes;
    return c;
}

SearchCriteria SearchCriteria::Simple(const ArmorialDb& db, const std::string& text) {
    SearchCriteria c = Initial(db);
    c.blazonText = text;
    return c;
}

void SearchCriteria::setStrict(bool on) {
    strict = on;
    if (on) {
        excludedWordsOn = false;
    }
}

} // namespace search
