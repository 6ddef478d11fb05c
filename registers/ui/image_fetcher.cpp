#include "registers/ui/image_fetcher.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace registers {

QImage DecodePicture(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > kMaxPictureBytes) {
        return {};
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        return {};
    }
    return reader.read();
}

ImageFetcher::ImageFetcher(common::FetchFile fetch, std::shared_ptr<std::atomic<bool>> cancel, int parallel,
                           QObject* parent)
    : QObject(parent), fetch_(std::move(fetch)), cancel_(std::move(cancel)) {
    pool_.setMaxThreadCount(parallel);
}

ImageFetcher::~ImageFetcher() {
    // The downloads watch the flag and end within about a second; none
    // outlives the fetcher.
    cancel_->store(true);
    pool_.clear();
    pool_.waitForDone();
}

void ImageFetcher::fetch(const std::string& path, std::function<void(QImage)> done) {
    pool_.start([self = this, fetch = fetch_, cancel = cancel_, path, done = std::move(done)] {
        if (cancel->load()) {
            return;
        }
        const common::Fetched fetched = fetch(path);
        QImage image = fetched.bytes ? DecodePicture(*fetched.bytes) : QImage();
        // The fetcher waits for this task before it goes, so `self` still
        // lives here; the answer is delivered on the window thread (and
        // dropped with the fetcher when it goes first).
        QMetaObject::invokeMethod(
            self, [done, image = std::move(image)] { done(image); }, Qt::QueuedConnection);
    });
}

} // namespace registers
