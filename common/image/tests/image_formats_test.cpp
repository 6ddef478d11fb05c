/*
 * Checks the picture-format table: which formats appear in the file dialog filters and in what
 * order, and which extension text names a format that can be saved, whatever its case and with or
 * without the leading dot.
 */
#include "common/image/image_formats.h"

#include <gtest/gtest.h>

using namespace common;

TEST(PictureFormats, ListedFormatsInTheOrderTheFiltersShowThem) {
    EXPECT_EQ(ListedFilterPatterns(), "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.emf;*.wmf;*.png");
    std::string texts;
    for (const PictureFormat& format : PictureFormats()) {
        if (format.listed) {
            // Each listed format adds "text|pattern;", so the expected string reads the filters in
            // table order.
            texts += FilterText(format) + "|" + FilterPattern(format) + ";";
        }
    }
    EXPECT_EQ(texts, "Fichiers BMP|*.bmp;Fichiers JPG|*.jpg;Fichiers GIF|*.gif;Fichiers PCX|*.pcx;"
                     "Fichiers PSD|*.psd;Fichiers TGA|*.tga;Fichiers TIF|*.tif;Fichiers EMF|*.emf;"
                     "Fichiers WMF|*.wmf;Fichiers PNG|*.png;");
}

TEST(PictureFormats, ExtensionsAnyCaseWithOrWithoutTheDot) {
    struct Case {
        const char* extension;
        bool listed;
        bool saved;
    };
    // The cases keep the two lists apart: pcx and WMF are listed but not saved, jpeg is saved but
    // not listed, and an empty string or a bare dot matches neither.
    for (const Case c : {Case{".BMP", true, true}, Case{"jpg", true, true}, Case{".Gif", true, true},
                         Case{".pcx", true, false}, Case{"WMF", true, false}, Case{".png", true, true},
                         Case{"jpeg", false, true}, Case{".webp", false, false}, Case{"", false, false},
                         Case{".", false, false}}) {
        EXPECT_EQ(IsListedPictureExtension(c.extension), c.listed) << c.extension;
        ImageFormat format{};
        EXPECT_EQ(ImageFormatFromName(c.extension, format), c.saved) << c.extension;
    }
    EXPECT_EQ(SavedExtension(ImageFormat::Jpeg), ".jpg");
    EXPECT_EQ(SavedExtension(ImageFormat::Png), ".png");
}
