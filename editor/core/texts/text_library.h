#pragma once
// The local text library: the file leztexts.txt of the source folder, one
// text per line (Windows-1252, CR LF, no substitution), shown as a sorted
// list. A text already there may be added again.
//
// The panel's "Ajouter" asks its question only when CanAddToLibrary() is
// true, then add() and save(); "Supprimer" asks, then remove() and save().

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace editor::texts {

inline constexpr const char* kTextLibraryFileName = "leztexts.txt";

// Whether the field's text may go into the library: not empty and not the
// sample text.
bool CanAddToLibrary(std::string_view text, std::string_view sampleText);

class TextLibrary {
public:
    explicit TextLibrary(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads the file; a missing file is created empty. A file too large to be
    // a text list is left alone and read as an empty list, with a French
    // message in `error`.
    void load(std::string* error = nullptr);
    // Writes every text, in the list's order, atomically. False with a French
    // message in `error` on failure.
    bool save(std::string* error = nullptr) const;

    const std::vector<std::string>& items() const { return items_; }
    // Adds `text` at its sorted place; returns its index.
    int add(std::string text);
    // Removes item `index`; false when there is none.
    bool remove(int index);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<std::string> items_;
};

} // namespace editor::texts
