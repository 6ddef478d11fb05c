#pragma once
// The folders S_QUAERO keeps under its base folder: the results folder
// "Recherches" (result files, the picture dialog's first folder) and
// "sourcesqr".

#include <filesystem>
#include <optional>
#include <string>

namespace search::ui {

inline constexpr const char* kProgramName = "s-quaero";
inline constexpr const char* kResultsFolderName = "Recherches";
inline constexpr const char* kSourceFolderName = "sourcesqr";

struct StartUpFolders {
    std::filesystem::path base;
    std::filesystem::path results;
    std::filesystem::path source;
};

StartUpFolders FoldersOf(const std::filesystem::path& base);

// Makes sure both folders exist; the folder that could not be made when one
// is missing (the window then says "Erreur création " and the path).
std::optional<std::filesystem::path> CreateStartUpFolders(const StartUpFolders& folders);

} // namespace search::ui
