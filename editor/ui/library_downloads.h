#pragma once
// The downloads of the drawing library page, each run off the window
// thread: the index, a drawing and a thumbnail, every one bounded in size.

#include "editor/core/library/library_index.h"

#include "common/net/server_settings.h"

#include <QImage>

#include <atomic>
#include <memory>
#include <string>

namespace editor {

struct LibraryIndexDownload {
    LibraryIndex index;
    // Why the index could not be downloaded (French, UTF-8); empty when it was.
    std::string failure;
};

// The index read from the data server.
LibraryIndexDownload FetchLibraryIndex(const common::ServerSettings& settings,
                                       std::shared_ptr<const std::atomic<bool>> cancel);

struct LibraryDrawingDownload {
    std::string bytes; // the file as the server stores it
    std::string text;  // its first line, decoded: empty for an empty or damaged file
    // Why the download failed (French, UTF-8); empty when it succeeded.
    std::string failure;
};

LibraryDrawingDownload FetchLibraryDrawing(const common::ServerSettings& settings, const LibraryEntry& entry,
                                           std::shared_ptr<const std::atomic<bool>> cancel);

// The thumbnail decoded; a null picture when it cannot be had or is larger
// than a thumbnail may be.
QImage FetchLibraryThumbnail(const common::ServerSettings& settings, const LibraryEntry& entry,
                             std::shared_ptr<const std::atomic<bool>> cancel);

} // namespace editor
