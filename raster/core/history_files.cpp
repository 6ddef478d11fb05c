/*
 * Keeps a document's undo states as numbered BMP files in one folder, tracked by two counters:
 * current_ is the state shown and top_ the highest state on disk. saveState writes state current_
 * + 1 and drops any states above it. Undo and redo move current_ between 1 and top_ and read that
 * file back. removeAll deletes the document's files, found by name, and resets both counters to 0.
 */
#include "raster/core/history_files.h"

#include "common/file_names.h"
#include "common/image/bitmap_load.h"
#include "common/image/bmp_file.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace raster {
namespace {

constexpr const char* kPrefix = "tmpsv";

// Scratch files need no flush to disk: a crash loses the history with the
// program anyway, and the write must stay fast on large pictures.
bool writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Fails on a short write or a failed close; the file is closed in both cases.
    return std::fclose(file) == 0 && written;
}

// True for "tmpsv" + stem + at least four digits + ".bmp".
bool isHistoryFileOf(const std::string& name, const std::string& stem) {
    const std::string head = kPrefix + stem;
    const std::string tail = ".bmp";
    if (name.size() < head.size() + 4 + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    // The digit run may be longer than four, so files numbered past 9999 match too.
    const auto digits = std::string_view(name).substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string HistoryStem(const std::filesystem::path& documentPath, int documentSerial) {
    return common::FileBaseName(documentPath.filename().string()) + "~" + std::to_string(documentSerial) +
           "_";
}

std::string HistoryFileName(const std::string& stem, int k) {
    std::string number = std::to_string(k);
    if (number.size() < 4) {
        // Example: k = 12 gives 0012; 12345 keeps its five digits.
        number.insert(0, 4 - number.size(), '0');
    }
    return kPrefix + stem + number + ".bmp";
}

HistoryFiles::HistoryFiles(std::filesystem::path folder, std::string stem)
    : folder_(std::move(folder)), stem_(std::move(stem)) {}

std::filesystem::path HistoryFiles::filePath(int k) const {
    return folder_ / HistoryFileName(stem_, k);
}

void HistoryFiles::removeFrom(int k) {
    std::error_code error;
    // Starting at 1 skips state 0, which has no file; errors go to `error`, so a missing file does
    // not stop the loop.
    for (int i = std::max(k, 1); i <= top_; ++i) {
        std::filesystem::remove(filePath(i), error);
    }
}

bool HistoryFiles::saveState(const QImage& image) {
    const int next = current_ + 1;
    // Example: c = 2, m = 5 deletes files 3 to 5, then file 3 is written and m becomes 3. When
    // next equals m, that file is overwritten instead.
    if (next < top_) {
        removeFrom(next);
    }
    const std::string bytes = common::EncodeBmp24(image);
    if (bytes.empty() || !writeBytes(filePath(next), bytes)) {
        std::error_code error;
        // A partly written file is removed and m drops to c, so redo is never offered over a state
        // that is not on disk.
        std::filesystem::remove(filePath(next), error);
        top_ = current_;
        return false;
    }
    current_ = next;
    top_ = next;
    return true;
}

std::optional<QImage> HistoryFiles::readCurrent() const {
    if (current_ < 1) {
        return std::nullopt;
    }
    return common::LoadAsBitmap24(filePath(current_));
}

std::optional<QImage> HistoryFiles::undo() {
    if (top_ < 1) {
        return std::nullopt;
    }
    // At state 1 undo stays at 1 and reads the same file again.
    current_ = std::max(1, current_ - 1);
    return readCurrent();
}

std::optional<QImage> HistoryFiles::redo() {
    if (top_ < 1) {
        return std::nullopt;
    }
    current_ = std::min(top_, current_ + 1);
    return readCurrent();
}

void HistoryFiles::removeAll() {
    std::error_code error;
    std::filesystem::directory_iterator it(folder_, error);
    if (!error) {
        for (const auto& entry : it) {
            if (isHistoryFileOf(entry.path().filename().string(), stem_)) {
                std::filesystem::remove(entry.path(), error);
            }
        }
    }
    current_ = 0;
    top_ = 0;
}

} // namespace raster
