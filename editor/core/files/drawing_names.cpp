/*
 * Builds and checks drawing file names. It gives fixed paths for new and unnamed drawings, the
 * name shown for an opened drawing, and the name and target file of "Save as". VtgBaseNames
 * collects the names already used in a folder. FirstFreeNumberedName numbers a stem against that
 * set, which ProposeSaveAsName relies on. SaveAsTargetPath then turns the accepted name into the
 * file to write.
 */
#include "editor/core/files/drawing_names.h"

#include "common/cp1252.h"
#include "common/file_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace editor {

// Each character of the path's last extension is lowered and compared with the lower-case
// constant. ".VTG" matches, while ".vtgx" or an empty extension fail on length.
bool HasVtgExtension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return std::equal(extension.begin(), extension.end(), kVtgExtension.begin(), kVtgExtension.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::filesystem::path NewDrawingPath(const std::filesystem::path& drawingsFolder, int n) {
    return drawingsFolder /
           (std::string(kWaitingPrefix) + " " + std::to_string(n) + std::string(kVtgExtension));
}

std::filesystem::path UnnamedDrawingPath(const std::filesystem::path& drawingsFolder) {
    return drawingsFolder / (std::string(kWaitingPrefix) + std::string(kVtgExtension));
}

bool IsWaitingName(const std::filesystem::path& drawingPath) {
    return drawingPath.filename().string().starts_with(kWaitingPrefix);
}

std::string DrawingNameOf(const std::filesystem::path& drawingPath) {
    const std::string name = drawingPath.filename().string();
    // The last four characters are dropped without looking at them: "Blason.vtg" gives "Blason",
    // and a four-character name gives an empty one.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

std::set<std::string> VtgBaseNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        return names;
    }
    for (const auto& entry : it) {
        // is_regular_file reports through `error` instead of throwing, so an entry whose type
        // cannot be read, or a folder named "*.vtg", is simply not counted.
        if (HasVtgExtension(entry.path()) && entry.is_regular_file(error)) {
            names.insert(entry.path().stem().string());
        }
    }
    return names;
}

std::string FirstFreeNumberedName(std::string_view stem, const std::set<std::string>& taken) {
    // At most taken.size() + 1 tries: every try but the last hits a taken name.
    for (size_t k = 1;; ++k) {
        std::string name = std::string(stem) + " " + std::to_string(k);
        if (!taken.contains(name)) {
            return name;
        }
    }
}

std::string ProposeSaveAsName(const std::filesystem::path& drawingPath, std::string_view backgroundImage,
                              const std::set<std::string>& drawingBaseNames) {
    if (!IsWaitingName(drawingPath)) {
        const std::filesystem::path name = drawingPath.filename();
        const std::string base = HasVtgExtension(name) ? name.stem().string() : name.string();
        return FirstFreeNumberedName(base + " (copie)", drawingBaseNames);
    }
    if (!backgroundImage.empty()) {
        // The Windows-1252 image name is converted to UTF-8 to match the file system's names. It
        // is proposed without a number, even when a drawing already has that name.
        const std::string imageName = common::Cp1252ToUtf8(common::FileBaseName(backgroundImage));
        if (!imageName.empty()) {
            return imageName;
        }
    }
    return FirstFreeNumberedName("VTG DESSIN", drawingBaseNames);
}

std::optional<std::filesystem::path> SaveAsTargetPath(const std::filesystem::path& folder,
                                                      std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path file{std::string(name)};
    // "Blason.VTG" keeps its extension, "Blason" becomes "Blason.vtg", and "Blason.txt" becomes
    // "Blason.txt.vtg".
    if (!HasVtgExtension(file)) {
        file += kVtgExtension;
    }
    return folder / file;
}

} // namespace editor
