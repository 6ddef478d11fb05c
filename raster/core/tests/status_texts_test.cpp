/*
 * Checks the file and name texts a FileStatus carries for no document, for a document path and for
 * a folder walk position. For a path, the file text gets the extension in capitals only for
 * picture types such as JPG or PNG, and the name text is the last path part.
 */
#include "raster/core/status_texts.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(StatusTexts, DocumentWalkAndNothing) {
    const struct {
        FileStatus status;
        const char* file;
        const char* name;
    } cases[] = {
        {EmptyFileStatus(), "Fichier :", "Nom :"},
        {DocumentFileStatus("/img/lion.JPG"), "Fichier : JPG", "Nom : lion.JPG"},
        {DocumentFileStatus("/img/vert.png"), "Fichier : PNG", "Nom : vert.png"},
        {DocumentFileStatus("Sans titre 2"), "Fichier :", "Nom : Sans titre 2"}, // never written
        {DocumentFileStatus("/img/notes.txt"), "Fichier :", "Nom : notes.txt"},
        {WalkFileStatus(0, 5, ""), "0/5", ""},
        {WalkFileStatus(2, 5, "b.bmp"), "2/5", "b.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.file, c.file);
        EXPECT_EQ(c.status.name, c.name);
    }
}
