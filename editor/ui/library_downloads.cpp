/*
 * Downloads the drawing library's index, drawings and thumbnails from the data server through one
 * helper, which sets a byte cap and the cancel flag for each request. A failed index or drawing
 * download comes back with the server's error text, and a failed thumbnail as a null picture. The
 * cancel flag is shared with the caller through the shared_ptr.
 */
#include "editor/ui/library_downloads.h"

#include "common/swap_alphabet.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace editor {
namespace {

// A thumbnail larger than this on either side is no thumbnail of ours.
constexpr int kMostThumbnailEdge = 512;

common::DownloadResult fetch(const common::ServerSettings& settings, std::string_view path, std::size_t most,
                             std::shared_ptr<const std::atomic<bool>> cancel) {
    // The cap and the cancel flag go into the options of a fresh ServerAccess built for this one
    // request; the URL is the data URL of `path`.
    common::DownloadOptions options;
    options.maxBytes = most;
    options.cancel = std::move(cancel);
    const common::ServerAccess server(settings, options);
    return server.Fetch(server.DataUrl(path));
}

} // namespace

LibraryIndexDownload FetchLibraryIndex(const common::ServerSettings& settings,
                                       std::shared_ptr<const std::atomic<bool>> cancel) {
    const common::DownloadResult result = fetch(settings, kLibraryIndexPath, kMostLibraryIndexBytes, cancel);
    if (!result.ok) {
        return {{}, result.error};
    }
    // The index is parsed only after a successful download; a failure returns an empty index with
    // the error.
    return {ParseLibraryIndex(result.bytes), {}};
}

LibraryDrawingDownload FetchLibraryDrawing(const common::ServerSettings& settings, const LibraryEntry& entry,
                                           std::shared_ptr<const std::atomic<bool>> cancel) {
    LibraryDrawingDownload download;
    common::DownloadResult result =
        fetch(settings, LibraryDrawingPath(entry), kMostLibraryDrawingBytes, std::move(cancel));
    if (!result.ok) {
        download.failure = result.error;
        return download;
    }
    download.bytes = std::move(result.bytes);
    // Only the first line is decoded: with bytes "abc\r\ndef", end is 3 and "abc" is decoded; with
    // no line break, find_first_of gives npos and substr takes the whole file.
    const std::size_t end = download.bytes.find_first_of("\r\n");
    download.text =
        common::SwapAlphabet(std::string_view(download.bytes).substr(0, end), common::SwapDirection::Decode);
    return download;
}

QImage FetchLibraryThumbnail(const common::ServerSettings& settings, const LibraryEntry& entry,
                             std::shared_ptr<const std::atomic<bool>> cancel) {
    const common::DownloadResult result =
        fetch(settings, LibraryThumbnailPath(entry), kMostLibraryThumbnailBytes, std::move(cancel));
    if (!result.ok) {
        return {};
    }
    QByteArray bytes = QByteArray::fromStdString(result.bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // size() reads only the picture's header, so an oversized thumbnail is refused before its
    // pixels are decoded; a 600 by 100 picture fails the width test, and an unreadable header
    // gives an invalid size.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMostThumbnailEdge || size.height() > kMostThumbnailEdge) {
        return {};
    }
    return reader.read();
}

} // namespace editor
