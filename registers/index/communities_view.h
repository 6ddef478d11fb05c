#pragma once
// The communities view ("Personnes morales"): community, heading and city
// chained over the rows of aO1, the heading count and the community page.
// Communities and headings are sorted, each once; the cities are those of
// the rows of the chosen community and heading, in row order, each once
// (the city list is disabled when they are all empty).

#include "registers/index/cascading_choices.h"
#include "registers/index/register_index.h"

#include <string>

namespace registers {

enum CommunityLevel { kCommunity, kHeading, kCity };

class CommunitiesView {
public:
    // Starts on the first community, its first heading and first city.
    explicit CommunitiesView(const RegisterIndex& index);

    const ChoiceList& list(CommunityLevel level) const { return choices_.list(level); }
    bool choose(CommunityLevel level, int position) { return choices_.choose(level, position); }
    // "4 rubrique(s)".
    std::string headingCountText() const;
    // co3/ + community + heading + city + "010101.html".
    std::string pageUrl() const;

private:
    CascadingChoices choices_;
};

} // namespace registers
