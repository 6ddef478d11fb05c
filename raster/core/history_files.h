#pragma once
// The undo history of one document, kept as numbered 24-bit BMP files in the
// history folder: "tmpsv" + the document's history stem + the state number
// on four digits (more once past 9999) + ".bmp".
//
// The stem is the document's file name without its extension followed by
// "~" + a number unique to the document in this run and "_", so that two
// documents whose files share a name in different folders never share
// history files (tmpsvlion~3_0002.bmp).

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

namespace raster {

// The stem of a document's history files.
std::string HistoryStem(const std::filesystem::path& documentPath, int documentSerial);

// The name of history file k: "tmpsv" + stem + k on at least four digits + ".bmp".
std::string HistoryFileName(const std::string& stem, int k);

class HistoryFiles {
public:
    HistoryFiles() = default;
    HistoryFiles(std::filesystem::path folder, std::string stem);

    int current() const { return current_; } // c
    int top() const { return top_; }         // m
    const std::filesystem::path& folder() const { return folder_; }
    const std::string& stem() const { return stem_; }
    std::filesystem::path filePath(int k) const;

    // c := c + 1; the states from c upwards are dropped when c < m; m := c;
    // the image is written as file c. False when the file cannot be written:
    // c and m then come back to the last state on disk.
    bool saveState(const QImage& image);

    // c := max(1, c - 1) / c := min(m, c + 1), then file c read back; nothing
    // when there is no state or the file cannot be read (c is kept moved).
    std::optional<QImage> undo();
    std::optional<QImage> redo();
    bool canUndo() const { return current_ > 1; }
    bool canRedo() const { return current_ < top_; }

    // Deletes every history file of the document and restarts at c = m = 0.
    void removeAll();

private:
    std::optional<QImage> readCurrent() const;
    void removeFrom(int k); // deletes files k..m

    std::filesystem::path folder_;
    std::string stem_;
    int current_ = 0;
    int top_ = 0;
};

} // namespace raster
