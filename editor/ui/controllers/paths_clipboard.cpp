/*
 * Moves the paths' clipboard text to and from the system clipboard under the paths::kPathsMimeType
 * format, as raw bytes with no text conversion.
 */
#include "editor/ui/controllers/paths_clipboard.h"

#include "editor/core/paths/path_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace editor {

void PutPathsOnClipboard(const std::string& text) {
    // The clipboard takes ownership of the mime data given to setMimeData, so it is not deleted
    // here.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(paths::kPathsMimeType),
                  QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> PathsOnClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(paths::kPathsMimeType);
    // An empty clipboard, or one holding only other formats, yields nullopt, and paste then does
    // nothing.
    if (data == nullptr || !data->hasFormat(type)) {
        return std::nullopt;
    }
    const QByteArray bytes = data->data(type);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace editor
