// The register index parsers: the input, cut at NUL bytes, becomes the seven
// index files (plain and encoded alike); the load, the three views, their
// choices, paging and page names, and the plate layout must never crash or
// read out of bounds.

#include "registers/index/classes_view.h"
#include "registers/index/communities_view.h"
#include "registers/index/names_view.h"
#include "registers/index/plate_layout.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

// Builds the three views and the plate layout over one loaded index and drives them through
// choices, paging and URL building; the loops stop at four regions, four registers and three names
// so each run stays short whatever the index holds.
void exercise(const registers::RegisterIndex& index) {
    registers::NamesView names(index);
    for (int r = 0; r < static_cast<int>(names.regionList().size()) && r < 4; ++r) {
        names.chooseRegion(r);
        for (int g = 0; g < static_cast<int>(names.registerList().size()) && g < 4; ++g) {
            names.chooseRegister(g);
            (void)names.pageUrl();
            (void)names.registerCountText();
            names.nextPage();
            // When the register has no names, nameCount() / 2 is 0, so the middle-name choice is
            // also tried on an empty list.
            names.chooseName(names.nameCount() / 2);
            names.previousPage();
            // Reads at most three names of the page now shown, after the step forward and back, so
            // nameAt sees the indices the view itself reports.
            for (std::size_t i = names.pageFirst(); i < names.pageEnd() && i < names.pageFirst() + 3; ++i) {
                const auto& d = names.nameAt(i);
                (void)registers::PlateHint(index, d, true);
                (void)registers::ThumbnailUrl(d.key);
                (void)registers::FullDrawingUrl(d.key);
            }
        }
    }
    registers::ClassesView classes(index);
    for (int level = 0; level < registers::kClassLevels; ++level) {
        const auto l = static_cast<registers::ClassLevel>(level);
        // Chooses the last entry of each level; on an empty list the size minus one is -1, so the
        // choice is also tried below the list.
        classes.choose(l, static_cast<int>(classes.list(l).entries.size()) - 1);
        (void)classes.pageUrl();
    }
    (void)classes.subClassCountText();
    registers::CommunitiesView communities(index);
    for (int level = 0; level < 3; ++level) {
        const auto l = static_cast<registers::CommunityLevel>(level);
        communities.choose(l, static_cast<int>(communities.list(l).entries.size()) - 1);
        (void)communities.pageUrl();
    }
    // Places each class plate with a width of ten times its drawing's name length, so the widths
    // vary with the input; classPlates and communityPlates are used as indices into
    // index.drawings.
    registers::PlateLayout layout(registers::PlateColumns(855));
    for (const auto d : index.classPlates) {
        (void)registers::PlateHint(index, index.drawings[d], false);
        layout.place(static_cast<int>(index.drawings[d].name.size()) * 10);
    }
    for (const auto d : index.communityPlates) {
        (void)registers::PlateHint(index, index.drawings[d], false);
    }
    (void)layout.scrollRange(6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Each input is read twice, once as plain index files and once as encoded ones, with the same
    // split.
    for (const auto variant : {registers::IndexVariant::Plain, registers::IndexVariant::Encoded}) {
        std::map<std::string, std::string> files;
        std::size_t start = 0;
        // The pieces between NUL bytes fill the files in kIndexFiles order; files after the last
        // piece stay out of the map. For "a\0" the first file gets "a", the second an empty text,
        // and the rest are absent.
        for (const auto file : registers::kIndexFiles) {
            // find returns npos when no NUL follows, and min turns that into the input's end.
            const std::size_t end = std::min(input.find('\0', start), input.size());
            files[registers::IndexFilePath(file, variant)] = std::string(input.substr(start, end - start));
            if (end >= input.size()) {
                break;
            }
            start = end + 1;
        }
        const auto load = registers::LoadRegisterIndex(
            [&](const std::string& path) -> common::Fetched {
                const auto it = files.find(path);
                return it == files.end() ? common::Fetched(std::nullopt) : common::Fetched(it->second);
            },
            variant);
        // Builds the text of every load issue, so each issue kind met reaches IndexLoadIssueText.
        for (const auto& issue : load.issues) {
            (void)registers::IndexLoadIssueText(issue);
        }
        exercise(load.index);
    }
    return 0;
}
