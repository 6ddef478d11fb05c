/*
 * Filters the drawings by region and register and pages the result. Choosing a region rebuilds the
 * register list and then applies its first entry; choosing a register rebuilds the names, the
 * path, the selection and the page. State therefore flows from region to register to name and
 * paging, and position 0 of both lists stands for all.
 */
#include "registers/index/names_view.h"

#include "registers/index/register_urls.h"

#include <algorithm>
#include <numeric>

namespace registers {

// A page size below 1 becomes 1, so the paging divisions never divide by zero.
NamesView::NamesView(const RegisterIndex& index, int pageSize)
    : index_(index), pageSize_(pageSize > 0 ? pageSize : 1) {
    regionList_.reserve(index.regions.size() + 1);
    // Region position p maps to index regions[p - 1].
    regionList_.emplace_back(kAllRegions);
    for (const Region& r : index.regions) {
        regionList_.push_back(r.name);
    }
    chooseRegion(0);
}

bool NamesView::chooseRegion(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= regionList_.size()) {
        return false;
    }
    region_ = position;
    registerList_.assign(1, kAllRegisters);
    registerRows_.clear();
    for (std::size_t i = 0; i < index_.registers.size(); ++i) {
        if (position == 0 || index_.registers[i].regionCode == index_.regions[position - 1].code) {
            registerList_.push_back(index_.registers[i].name);
            // registerRows_ keeps each listed register's row, since list position q is row
            // registerRows_[q - 1].
            registerRows_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // The register list always holds at least its first entry, so this call always returns true.
    return chooseRegister(0);
}

bool NamesView::chooseRegister(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= registerList_.size()) {
        return false;
    }
    register_ = position;
    names_.clear();
    if (position == 0 && region_ == 0) {
        names_.resize(index_.drawings.size());
        std::iota(names_.begin(), names_.end(), std::uint32_t{0});
        path_ = kAllNamesPath;
    } else if (position == 0) {
        const std::string& code = index_.regions[region_ - 1].code;
        for (std::size_t i = 0; i < index_.drawings.size(); ++i) {
            if (index_.drawings[i].regionCode == code) {
                names_.push_back(static_cast<std::uint32_t>(i));
            }
        }
        path_ = RegionNamesPath(region_);
    } else {
        const std::string& code = index_.registers[registerRows_[position - 1]].code;
        for (std::size_t i = 0; i < index_.drawings.size(); ++i) {
            if (index_.drawings[i].registerCode() == code) {
                names_.push_back(static_cast<std::uint32_t>(i));
            }
        }
        path_ = RegisterNamesPath(code);
    }
    selected_ = 0;
    page_ = 1;
    return true;
}

std::string NamesView::registerCountText() const {
    if (register_ != 0) {
        return "1 registre";
    }
    // Leaves the first, all-registers entry out of the count.
    return std::to_string(registerList_.size() - 1) + " registre(s)";
}

std::string NamesView::nameCountText() const {
    return std::to_string(names_.size()) + " noms";
}

void NamesView::setPageSize(int size) {
    pageSize_ = size > 0 ? size : 1;
    // Keeps the selected name and moves to its page: selected 45 gives page 2 at size 30 and page
    // 3 at size 20.
    page_ = static_cast<int>(selected_ / pageSize_) + 1;
}

bool NamesView::chooseName(std::size_t position) {
    if (position >= names_.size()) {
        return false;
    }
    selected_ = position;
    page_ = static_cast<int>(position / pageSize_) + 1;
    return true;
}

bool NamesView::nextEnabled() const {
    // With size 30 on page 1, the last position of page 2 is 59: enabled for 60 names, disabled
    // for 59.
    const std::size_t lastOfNext = static_cast<std::size_t>(pageSize_) * (page_ + 1) - 1;
    return lastOfNext < names_.size();
}

bool NamesView::previousPage() {
    if (!previousEnabled()) {
        return false;
    }
    --page_;
    selected_ = pageFirst();
    return true;
}

bool NamesView::nextPage() {
    if (!nextEnabled()) {
        return false;
    }
    ++page_;
    selected_ = pageFirst();
    return true;
}

std::size_t NamesView::pageFirst() const {
    // The min keeps both bounds inside the list: 40 names, size 30 and page 2 give [30, 40).
    return std::min(static_cast<std::size_t>(pageSize_) * (page_ - 1), names_.size());
}

std::size_t NamesView::pageEnd() const {
    return std::min(static_cast<std::size_t>(pageSize_) * page_, names_.size());
}

std::string NamesView::pageUrl() const {
    return NamesPageUrl(path_, page_);
}

} // namespace registers
