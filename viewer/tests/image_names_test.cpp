/*
 * Checks ImageSavePath: the folder is joined to the name, whose text after its last dot is
 * replaced by the format's lower-case extension; a name with no dot gets the extension added.
 */
#include "viewer/core/image_names.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ImageNames, ExtensionRuleIsCaseSensitive) {
    struct Case {
        QString name;
        SaveFormat format;
        QString path;
    };
    const Case cases[] = {
        {"lionbleu", SaveFormat::Bmp, "/d/lionbleu.bmp"},
        {"lion.BMP", SaveFormat::Bmp, "/d/lion.bmp"},
        {"lion.png", SaveFormat::Jpg, "/d/lion.jpg"},
        {"lion.gif", SaveFormat::Gif, "/d/lion.gif"},
        {"image lion 1", SaveFormat::Gif, "/d/image lion 1.gif"},
        {"a.b.c", SaveFormat::Jpg, "/d/a.b.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageSavePath("/d", c.name, c.format), c.path) << c.name.toStdString();
    }
}
