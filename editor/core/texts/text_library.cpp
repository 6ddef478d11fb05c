#include "editor/core/texts/text_library.h"

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "editor/core/texts/sorted_texts.h"

#include <fstream>
#include <iterator>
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
    items_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        if (!ec) {
            std::filesystem::create_directories(file_.parent_path(), ec);
            common::WriteFileAtomically(file_, "");
        }
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    if (ec || size > kMostLibraryBytes) {
        if (error) {
            *error = "La bibliothèque de textes est illisible ou trop grande : elle n'est pas chargée.";
        }
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    items_ = Sorted(common::TextLines(bytes));
}

bool TextLibrary::save(std::string* error) const {
    std::string bytes;
    for (const std::string& text : items_) {
        bytes += text;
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
