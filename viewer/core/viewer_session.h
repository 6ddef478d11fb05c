#pragma once
// The viewer's state apart from its widgets: the drawings of the open
// folder, the drawing on display and its rendered picture F, the blur
// coefficient, and the texts of the window title.

#include "viewer/core/open_folder.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

inline constexpr int kDefaultBlur = 3;
inline constexpr int kMaxBlur = 6;

// "Us.Mem.: " + the percentage of physical memory in use + " %".
QString MemoryLabel(unsigned loadPercent);
// The same for this machine now ("Us.Mem.: ? %" when it cannot be read).
QString CurrentMemoryLabel();

// Window titles.
inline const QString kProgramCaption = QStringLiteral("TRAMEL Visuel");
QString TitleWithMemory(const QString& memoryLabel);                    // "TRAMEL Visuel - " + label
QString TitleWithPath(const QString& memoryLabel, const QString& path); // ... + " - " + path
QString TitleWithCommand(const QString& commandCaption);                // "TRAMEL Visuel - " + caption

class ViewerSession {
public:
    // Reads every drawing of the folder at once (see ReadOpenFolder).
    void readFolder(const std::filesystem::path& folder);
    const std::vector<FolderDrawing>& drawings() const { return drawings_; }
    int drawingCount() const { return static_cast<int>(drawings_.size()); }

    // Opens drawing i of the folder at blur coefficient k: the current path
    // becomes its path, and its first line is read and rendered into F. False
    // (the drawing is then not available) when i is out of range, the file
    // could not be read, the line does not read, or no layer is left to draw.
    // A drawing too large for the pixel budget at k is rendered at the largest
    // coefficient that fits, or not available when even 1 does not fit.
    bool open(int index, int blur);

    // Why the last drawing opened is not available (a file that cannot be
    // read, a line that is not a drawing, nothing left to draw, a file or a
    // drawing too large), in French; empty when it is available.
    const std::string& problem() const { return problem_; }

    // Marks the drawing as not available and drops F.
    void close();

    bool available() const { return available_; }
    const QImage& finalImage() const { return final_; }
    const std::filesystem::path& currentPath() const { return currentPath_; }

private:
    std::vector<FolderDrawing> drawings_;
    std::filesystem::path currentPath_;
    QImage final_;
    bool available_ = false;
    std::string problem_;
};

} // namespace viewer
