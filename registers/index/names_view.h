#pragma once
// The names view: region, register and name lists, their counts, the names
// path and the paging of the names list. The pages view shows 30 names a
// page; the names plates use the same view with r x c names a plate.

#include "registers/index/register_index.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace registers {

inline constexpr int kNamesPerPage = 30;

// The first entries of the region and register lists (Windows-1252).
inline constexpr const char* kAllRegions = "Toutes les r\xE9gions";
inline constexpr const char* kAllRegisters = "Tous les registres";

class NamesView {
public:
    // Starts on "Toutes les régions", "Tous les registres", page 1, first name.
    explicit NamesView(const RegisterIndex& index, int pageSize = kNamesPerPage);

    // "Toutes les régions", then the regions in aN1 order.
    const std::vector<std::string>& regionList() const { return regionList_; }
    int regionChoice() const { return region_; }
    // Refills the register list with "Tous les registres" and the region's
    // registers (every register for "Toutes les régions") and applies
    // "Tous les registres". False (nothing changes) outside the list.
    bool chooseRegion(int position);

    // "Tous les registres", then the registers of the chosen region.
    const std::vector<std::string>& registerList() const { return registerList_; }
    int registerChoice() const { return register_; }
    // Fills the names of the register (or of every register of the region),
    // sets the names path, shows page 1 and selects the first name.
    bool chooseRegister(int position);
    // "12 registre(s)" for "Tous les registres", "1 registre" for one.
    std::string registerCountText() const;

    // The names list: drawings (indexes into the index's drawings).
    const std::vector<std::uint32_t>& names() const { return names_; }
    std::size_t nameCount() const { return names_.size(); }
    const Drawing& nameAt(std::size_t position) const { return index_.drawings[names_[position]]; }
    // "40 noms".
    std::string nameCountText() const;
    // noms3/00/, regions3/NN/ or registres3/NN/.
    const std::string& path() const { return path_; }

    // Paging, 1-based; the page holds positions size·(page−1) … size·page − 1.
    int pageSize() const { return pageSize_; }
    // Changes the page size (plates: r x c) and shows the page of the selected name.
    void setPageSize(int size);
    int page() const { return page_; }
    std::size_t selectedName() const { return selected_; }
    // Selects the name at `position` and shows its page (position div size + 1).
    bool chooseName(std::size_t position);
    bool previousEnabled() const { return page_ > 1; }
    // Disabled when the page after the shown one would not be full: its last
    // position, size·(page+1) − 1, reaches the number of names.
    bool nextEnabled() const;
    // Move one page and select its first name; false (nothing changes) when disabled.
    bool previousPage();
    bool nextPage();
    // The positions [first, end) of the shown page, clipped to the list.
    std::size_t pageFirst() const;
    std::size_t pageEnd() const;

    // The page shown for the current choice: kRegisterFolder + path + page + ".html".
    std::string pageUrl() const;

private:
    const RegisterIndex& index_;
    int pageSize_;
    std::vector<std::string> regionList_;
    int region_ = 0;
    std::vector<std::string> registerList_;
    std::vector<std::uint32_t> registerRows_; // registers of the list after "Tous les registres"
    int register_ = 0;
    std::vector<std::uint32_t> names_;
    std::string path_;
    int page_ = 1;
    std::size_t selected_ = 0;
};

} // namespace registers
