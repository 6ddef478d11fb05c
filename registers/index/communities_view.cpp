/*
 * Chains community, heading and city lists over the community rows; the lambda maps level 0 to
 * community, level 1 to heading and any other level to city.
 */
#include "registers/index/communities_view.h"

#include "registers/index/register_urls.h"

namespace registers {

CommunitiesView::CommunitiesView(const RegisterIndex& index)
    : choices_(index.communities.size(),
               [&index](std::size_t row, int level) -> std::string_view {
                   const CommunityRow& r = index.communities[row];
                   return level == kCommunity ? r.community : level == kHeading ? r.heading : r.city;
               },
               {true, true, false}) {}

std::string CommunitiesView::headingCountText() const {
    return std::to_string(list(kHeading).entries.size()) + " rubrique(s)";
}

// Each number is 1-based, and 1 for a disabled list.
std::string CommunitiesView::pageUrl() const {
    return CommunityPageUrl(list(kCommunity).number(), list(kHeading).number(), list(kCity).number());
}

} // namespace registers
