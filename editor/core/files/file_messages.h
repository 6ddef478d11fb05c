#pragma once
// The texts of the file commands' message boxes, from the interface strings
// (Windows-1252) and a path (the file system's, UTF-8). They are returned in
// UTF-8, ready for the message box: a path need not have a Windows-1252 form.

#include "common/lang/lang_table.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace editor {

// Entry 183: nothing to save.
std::string NoPathToSaveText(const common::LangStrings& strings);
// Entry 143 followed by the path.
std::string SaveErrorText(const common::LangStrings& strings, const std::filesystem::path& path);
// Entry 222 followed by the path.
std::string MissingFileText(const common::LangStrings& strings, const std::filesystem::path& path);
// Entry 223, " : ", a line break and the path.
std::string AlreadyOpenText(const common::LangStrings& strings, const std::filesystem::path& path);
// Entry 302, a line break, " ", the path and " ?".
std::string ReplaceQuestionText(const common::LangStrings& strings, const std::filesystem::path& path);
// Entry 348.
std::string EmptyFileText(const common::LangStrings& strings);
// Entry 121, " : " and the path.
std::string DeleteQuestionText(const common::LangStrings& strings, const std::filesystem::path& path);
// The number of files, a space and entry 238.
std::string FileCountText(const common::LangStrings& strings, std::size_t count);

} // namespace editor
