#pragma once
// A file path as a widget text.

#include <QString>

#include <filesystem>

namespace raster {

inline QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace raster
