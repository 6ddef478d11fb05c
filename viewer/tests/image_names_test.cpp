#include "viewer/core/image_names.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ImageNames, ProposedName) {
    struct Case {
        QString drawing;
        std::vector<QString> existing;
        QString proposed;
    };
    const Case cases[] = {
        {"lion.vtg", {}, "image lion 1"},
        {"lion.vtg", {"image lion 1.bmp"}, "image lion 2"},
        {"lion.vtg", {"IMAGE LION 1.BMP", "image lion 2.bmp", "image lion 4.bmp"}, "image lion 3"},
        {"en attente.vtg", {}, "image du tracé 1"},
        {"En Attente.VTG", {"image du tracé 1.jpg"}, "image du tracé 2"},
        // The save keeps ASCII letters only: a saved "image du trac 1" takes number 1.
        {"en attente.vtg", {"image du trac 1.gif"}, "image du tracé 2"},
        {"Écu bleu.vtg", {}, "image Écu bleu 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedImageName(c.drawing, c.existing), c.proposed) << c.drawing.toStdString();
    }
}

TEST(ImageNames, FilterKeepsAsciiLettersDigitsSpaceDashDot) {
    EXPECT_EQ(FilterImageName("lion/bleu?"), "lionbleu");
    EXPECT_EQ(FilterImageName("image du tracé 1"), "image du trac 1");
    EXPECT_EQ(FilterImageName("a-b c.d_e"), "a-b c.de");
    EXPECT_EQ(FilterImageName("/?*:"), "");
}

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
