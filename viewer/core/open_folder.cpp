/*
 * Lists a folder's drawings in file-list order and reads each one's first line up front, keeping a
 * failure on the drawing it concerns instead of stopping.
 */
#include "viewer/core/open_folder.h"

#include "drawing/vtg_reader.h"

#include <algorithm>

namespace viewer {

QString FileNameText(const std::filesystem::path& path) {
    return QString::fromStdString(path.filename().string());
}

std::filesystem::path PathFromText(const QString& text) {
    return std::filesystem::path(text.toStdString());
}

std::vector<QString> FolderFileNames(const std::filesystem::path& folder, const QString& extension) {
    std::vector<QString> names;
    std::error_code error;
    // Errors end the listing instead of throwing; a folder that cannot be opened yields no names.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        // On error is_directory returns false, so an entry whose kind cannot be read is treated as
        // a file.
        if (it->is_directory(kindError)) {
            continue;
        }
        const QString name = FileNameText(it->path());
        // The length test drops a file named only ".vtg".
        if (name.endsWith(extension, Qt::CaseInsensitive) && name.size() > extension.size()) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Ties without case are broken by exact comparison, so "A.vtg" precedes "a.vtg" and the
        // order does not depend on listing order.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::vector<FolderDrawing> ReadOpenFolder(const std::filesystem::path& folder) {
    std::vector<FolderDrawing> drawings;
    for (const QString& name : FolderFileNames(folder, QStringLiteral(".vtg"))) {
        FolderDrawing d;
        d.path = folder / PathFromText(name);
        const auto text = drawing::ReadVtgText(d.path, &d.problem);
        d.readable = text.has_value();
        d.firstLine = text.value_or(std::string());
        drawings.push_back(std::move(d));
    }
    return drawings;
}

} // namespace viewer
