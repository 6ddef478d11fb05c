/*
 * Keeps the text library as a sorted vector of texts tied to one file. load fills the vector, add
 * and remove change only memory, and save rewrites the whole file.
 */
#include "editor/core/texts/text_library.h"

#include "common/atomic_file.h"
#include "common/small_file.h"
#include "common/text_lines.h"
#include "editor/core/texts/sorted_texts.h"

#include <system_error>

namespace editor::texts {
namespace {

// A library of texts typed by hand: larger than this it is not ours.
constexpr std::uintmax_t kMostLibraryBytes = 8u << 20;

} // namespace

bool CanAddToLibrary(std::string_view text, std::string_view sampleText) {
    return !text.empty() && text != sampleText;
}

void TextLibrary::load(std::string* error) {
    // The list is cleared first, so a refused read leaves it empty.
    items_.clear();
    // The library may be the first file of a new source folder.
    std::error_code ec;
    // The error_code overload keeps a failure here from throwing.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const common::ListFileRead read = common::ReadOrCreateListFile(file_, kMostLibraryBytes);
    if (read.state == common::ListFileState::Refused && error) {
        *error = "La bibliothèque de textes est illisible ou trop grande : elle n'est pas chargée.";
    }
    // The file may hold any order; sorting here gives add the sorted list that InsertSorted needs.
    items_ = Sorted(common::TextLines(read.bytes));
}

bool TextLibrary::save(std::string* error) const {
    std::string bytes;
    for (const std::string& text : items_) {
        bytes += text;
        // CR LF follows each text, the last one included, so a later load reads back the same
        // lines.
        bytes += "\r\n";
    }
    if (!common::WriteFileAtomically(file_, bytes)) {
        if (error) {
            *error = "Impossible d'enregistrer la bibliothèque de textes.";
        }
        return false;
    }
    return true;
}

int TextLibrary::add(std::string text) {
    return InsertSorted(items_, std::move(text));
}

bool TextLibrary::remove(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return false;
    }
    items_.erase(items_.begin() + index);
    return true;
}

} // namespace editor::texts
