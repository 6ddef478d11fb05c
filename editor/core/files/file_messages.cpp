/*
 * Assembles the file commands' message texts. Each takes a numbered interface string and converts
 * it from Windows-1252 to UTF-8. It then appends the path as path.string() gives it, without
 * converting it.
 */
#include "editor/core/files/file_messages.h"

#include "common/cp1252.h"

namespace editor {
namespace {

std::string entry(const common::LangStrings& strings, int n) {
    // Only the entry is converted, and before the parts are joined, so a path with no Windows-1252
    // form reaches the message unchanged.
    return common::Cp1252ToUtf8(common::LangEntry(strings, n));
}

} // namespace

std::string NoPathToSaveText(const common::LangStrings& strings) {
    return entry(strings, 183);
}

std::string SaveErrorText(const common::LangStrings& strings, const std::filesystem::path& path) {
    return entry(strings, 143) + path.string();
}

std::string MissingFileText(const common::LangStrings& strings, const std::filesystem::path& path) {
    return entry(strings, 222) + path.string();
}

std::string AlreadyOpenText(const common::LangStrings& strings, const std::filesystem::path& path) {
    return entry(strings, 223) + " : \n" + path.string();
}

std::string ReplaceQuestionText(const common::LangStrings& strings, const std::filesystem::path& path) {
    return entry(strings, 302) + "\n " + path.string() + " ?";
}

std::string EmptyFileText(const common::LangStrings& strings) {
    return entry(strings, 348);
}

std::string DeleteQuestionText(const common::LangStrings& strings, const std::filesystem::path& path) {
    return entry(strings, 121) + " : " + path.string();
}

std::string FileCountText(const common::LangStrings& strings, std::size_t count) {
    // The count comes first: three files give "3 " followed by entry 238.
    return std::to_string(count) + " " + entry(strings, 238);
}

} // namespace editor
