#pragma once
// Pictures of the data server fetched and decoded off the window thread, many
// at once. Each answer comes back on the window thread, in the order the
// downloads end; a picture that cannot be fetched or decoded comes back null.

#include "common/fetch_file.h"

#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace registers {

// The largest picture file and picture accepted (thumbnails and full
// drawings are a few hundred pixels wide).
inline constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;
inline constexpr int kMaxPictureSide = 8000;

// Decodes a fetched picture; null for a refused or unreadable one.
QImage DecodePicture(const std::string& bytes);

class ImageFetcher : public QObject {
    Q_OBJECT
public:
    // `fetch` reads a server-relative path; it runs on the fetcher's threads.
    // `cancel` is the flag the downloads watch: raised when the fetcher goes.
    ImageFetcher(common::FetchFile fetch, std::shared_ptr<std::atomic<bool>> cancel, int parallel,
                 QObject* parent = nullptr);
    ~ImageFetcher() override;

    // Fetches `path` and calls `done` with the picture on the window thread.
    void fetch(const std::string& path, std::function<void(QImage)> done);
    // Drops the downloads not yet started (those running end unheard when
    // their caller has moved on: callers check their own generation).
    void dropQueued() { pool_.clear(); }

private:
    common::FetchFile fetch_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QThreadPool pool_;
};

} // namespace registers
