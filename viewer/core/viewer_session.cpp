/*
 * Keeps the open folder's drawings, renders one of them into the picture on display, and builds
 * the window-title and memory texts. readFolder reads the folder once; open then works only from
 * the stored first line. Together, open and close keep the picture, the available flag and the
 * problem text in step.
 */
#include "viewer/core/viewer_session.h"

#include "common/system/memory_figures.h"
#include "render/viewer_render.h"

#include <algorithm>

namespace viewer {

namespace {

const std::string kUnreadableDrawing = "ce fichier ne contient pas un dessin lisible (vide ou altéré)";

} // namespace

QString MemoryLabel(unsigned loadPercent) {
    return QStringLiteral("Us.Mem.: %1 %").arg(loadPercent);
}

QString CurrentMemoryLabel() {
    const auto status = common::ReadMemoryStatus();
    return status ? MemoryLabel(status->loadPercent) : QStringLiteral("Us.Mem.: ? %");
}

QString TitleWithMemory(const QString& memoryLabel) {
    return kProgramCaption + QStringLiteral(" - ") + memoryLabel;
}

QString TitleWithPath(const QString& memoryLabel, const QString& path) {
    return TitleWithMemory(memoryLabel) + QStringLiteral(" - ") + path;
}

QString TitleWithCommand(const QString& commandCaption) {
    return kProgramCaption + QStringLiteral(" - ") + commandCaption;
}

void ViewerSession::readFolder(const std::filesystem::path& folder) {
    drawings_ = ReadOpenFolder(folder);
}

bool ViewerSession::open(int index, int blur) {
    // These are cleared before any early return, so a failed open never leaves the previous
    // picture marked available.
    final_ = QImage();
    available_ = false;
    problem_.clear();
    if (index < 0 || index >= drawingCount()) {
        return false;
    }
    const FolderDrawing& d = drawings_[index];
    // Set even when the drawing then fails, so the current path names the drawing tried.
    currentPath_ = d.path;
    if (!d.readable) {
        problem_ = d.problem;
        return false;
    }
    try {
        const auto read = render::ReadViewerDrawing(d.firstLine);
        if (!read) {
            problem_ = kUnreadableDrawing;
            return false;
        }
        // The blur is held to 1..kMaxBlur: 0 renders at 1, and 9 renders at 6.
        auto rendered = render::ViewerRender(*read, std::clamp(blur, 1, kMaxBlur));
        if (!rendered || rendered->image.isNull()) {
            // A Rendered status with a null image is reported as unreadable; any other status gets
            // its own refusal text.
            problem_ = rendered.status == render::RenderStatus::Rendered
                           ? kUnreadableDrawing
                           : render::RenderRefusalText(rendered.status);
            return false;
        }
        final_ = std::move(rendered->image);
        available_ = true;
    } catch (const std::exception&) {
        // A drawing that cannot be rendered is not available, and says so.
        final_ = QImage();
        problem_ = kUnreadableDrawing;
    }
    return available_;
}

void ViewerSession::close() {
    final_ = QImage();
    available_ = false;
    problem_.clear();
}

} // namespace viewer
