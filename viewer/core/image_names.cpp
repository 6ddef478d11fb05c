/*
 * Maps the viewer's three save choices to common image formats. The extension, its upper-case
 * choice text and the save path are all derived from that format, so all three follow
 * WrittenFormat.
 */
#include "viewer/core/image_names.h"

#include "common/image/image_formats.h"
#include "common/image/image_names.h"

namespace viewer {

common::ImageFormat WrittenFormat(SaveFormat format) {
    switch (format) {
    case SaveFormat::Jpg:
        return common::ImageFormat::Jpeg;
    case SaveFormat::Gif:
        return common::ImageFormat::Gif;
    case SaveFormat::Bmp:
        // Bmp, like any value outside the enum, reaches the Bmp return after the switch.
        break;
    }
    return common::ImageFormat::Bmp;
}

QString FormatExtension(SaveFormat format) {
    return QString::fromStdString(common::SavedExtension(WrittenFormat(format)));
}

QString FormatChoiceText(SaveFormat format) {
    return FormatExtension(format).toUpper();
}

QString ImageSavePath(const QString& folder, const QString& name, SaveFormat format) {
    return common::ImageSavePath(folder, name, FormatExtension(format));
}

} // namespace viewer
