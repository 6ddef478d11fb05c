/*
 * Checks how an image name is proposed from a drawing name, how names are cut down to a small
 * character set, and how a name is joined to a folder with the wanted extension.
 */
#include "common/image/image_names.h"

#include <gtest/gtest.h>

using namespace common;

TEST(ImageNames, ProposedName) {
    struct Case {
        QString drawing;
        std::vector<QString> existing;
        QString proposed;
    };
    // The number proposed is the smallest one that no existing file takes, compared without case.
    // With 1, 2 and 4 taken, 3 is proposed. A drawing named "en attente" is replaced by "du
    // tracé".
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
    // Only ASCII letters, digits, space, dash and dot are kept, so "é" and "_" go, and a name made
    // only of other characters becomes empty.
    EXPECT_EQ(FilterImageName("lion/bleu?"), "lionbleu");
    EXPECT_EQ(FilterImageName("image du tracé 1"), "image du trac 1");
    EXPECT_EQ(FilterImageName("a-b c.d_e"), "a-b c.de");
    EXPECT_EQ(FilterImageName("/?*:"), "");
}

TEST(ImageNames, ExtensionReplacedUnlessExactlyTheWantedOne) {
    struct Case {
        QString name;
        QString extension;
        QString path;
    };
    // An extension is kept only when it equals the wanted one exactly, case included, so
    // "lion.BMP" becomes "lion.bmp". Only the last part is replaced, so "a.b.c" keeps "a.b".
    const Case cases[] = {
        {"lionbleu", ".bmp", "/d/lionbleu.bmp"}, {"lion.BMP", ".bmp", "/d/lion.bmp"},
        {"lion.png", ".jpg", "/d/lion.jpg"},     {"a.b.c", ".jpg", "/d/a.b.jpg"},
        {"lion.svg", ".svg", "/d/lion.svg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageSavePath("/d", c.name, c.extension), c.path) << c.name.toStdString();
        // The folder gives the same path with or without its trailing slash.
        EXPECT_EQ(ImageSavePath("/d/", c.name, c.extension), c.path) << c.name.toStdString();
    }
}
