/*
 * Keeps the one table of the 36 preferences file keys, each row built by a small helper that sets
 * only the fields its kind uses. FindPreferenceKey looks rows up by character. PreferenceValueText
 * turns a row's live value into file text, and NewPreferenceLines writes every row in table order
 * with new-file values.
 */
#include "editor/core/preferences/preference_keys.h"

#include "common/cp1252.h"

#include <array>
#include <string_view>

namespace editor {
namespace {

using P = Preferences;
using K = PreferenceKind;

// Fields a helper does not set keep their defaults: null member pointers, FolderKind::Count and an
// empty item list.
PreferenceKey reserved(char key) {
    return {key, K::Reserved};
}
PreferenceKey colour(char key, std::int32_t P::*member) {
    return {key, K::Colour, member};
}
PreferenceKey folder(char key, FolderKind kind) {
    return {key, K::Folder, nullptr, nullptr, kind};
}
PreferenceKey flag(char key, bool P::*member) {
    return {key, K::Flag, nullptr, member};
}
PreferenceKey list(char key, std::int32_t P::*member, std::span<const int> items) {
    return {key, K::ListIndex, member, nullptr, FolderKind::Count, items};
}
PreferenceKey width(char key, std::int32_t P::*member) {
    return {key, K::Width, member};
}

// The function-local static is built once on first use. Its row order is the order of a written
// file, and pointers into it stay valid for the rest of the run.
const std::array<PreferenceKey, 36>& table() {
    static const std::array<PreferenceKey, 36> keys{{
        reserved('A'),
        reserved('B'),
        reserved('C'),
        reserved('D'),
        reserved('E'),
        colour('F', &P::associatedColour),
        colour('G', &P::otherColour),
        folder('H', FolderKind::Drawings),
        folder('I', FolderKind::Bmp),
        folder('J', FolderKind::Jpg),
        folder('K', FolderKind::Gif),
        folder('L', FolderKind::Import),
        {'M', K::Palette},
        flag('N', &P::omitBackgroundInfo),
        list('O', &P::blurIndex, BlurItems()),
        width('P', &P::exportFrameWidth),
        width('Q', &P::printFrameWidth),
        flag('R', &P::showMainToolbar),
        flag('S', &P::showSecondaryToolbars),
        list('T', &P::recentIndex, LengthItems()),
        colour('U', &P::workAreaColour),
        colour('V', &P::currentColour),
        colour('W', &P::gridMainColour),
        colour('X', &P::gridSecondaryColour),
        list('Y', &P::previewIndex, LengthItems()),
        colour('Z', &P::previewColour),
        list('0', &P::weldIndex, WeldItems()),
        list('1', &P::subdivisionIndex, SubdivisionItems()),
        list('2', &P::gridIndex, GridItems()),
        flag('3', &P::secondaryGrid),
        colour('4', &P::exportFrameColour),
        colour('5', &P::printFrameColour),
        flag('6', &P::oneBackgroundImage),
        reserved('7'),
        reserved('8'),
        reserved('9'),
    }};
    return keys;
}

} // namespace

std::span<const PreferenceKey> PreferenceKeys() {
    return table();
}

const PreferenceKey* FindPreferenceKey(char key) {
    // This is a linear search of the 36 rows. A character outside the table, such as a lowercase
    // letter, gives nullptr.
    for (const PreferenceKey& row : table()) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

bool TakesZeroWhenEmpty(char key) {
    // A key belongs to the set if its character appears anywhere in this string.
    constexpr std::string_view kKeys = "12345ABCDENPQRSTYZ";
    return kKeys.find(key) != std::string_view::npos;
}

std::optional<std::string> PreferenceValueText(const PreferenceKey& key, const Preferences& prefs) {
    switch (key.kind) {
    case K::Reserved:
        return std::nullopt;
    case K::Colour:
    case K::ListIndex:
    case K::Width:
        // Every table row of these three kinds carries a `number` pointer. Colours, list indices
        // and widths are all written as decimal numbers.
        return std::to_string(prefs.*key.number);
    case K::Flag:
        return std::string(prefs.*key.flag ? "1" : "0");
    case K::Palette:
        return prefs.palette;
    case K::Folder: {
        const PreferenceFolder& f = prefs.folder(key.folder);
        // Folders are kept in UTF-8; the file is Windows-1252.
        return std::string(1, f.flag) + common::Utf8ToCp1252(f.chosen).value_or(f.chosen);
    }
    }
    // This is reached only for a kind value outside the enumerators.
    return std::nullopt;
}

std::vector<std::string> NewPreferenceLines(const Preferences& prefs) {
    std::vector<std::string> lines;
    for (const PreferenceKey& key : table()) {
        std::string line(1, key.key);
        if (key.kind == K::Reserved) {
            // Reserved keys "A" to "E" get "0"; keys "7" to "9" are written as the key alone.
            if (key.key >= 'A' && key.key <= 'E') {
                line += '0';
            }
        } else if (key.kind == K::Folder) {
            const std::string& builtIn = prefs.folder(key.folder).builtIn;
            // A new file always writes flag '0' and the built-in folder, whatever folder is
            // chosen.
            line += '0' + common::Utf8ToCp1252(builtIn).value_or(builtIn);
        } else {
            // Every remaining kind returns a value from PreferenceValueText.
            line += *PreferenceValueText(key, prefs);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace editor
