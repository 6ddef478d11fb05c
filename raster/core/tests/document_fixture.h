#pragma once
// The raster tests' document: a picture drawn as rows, opened under the name
// "lion.bmp" with its history files in a fresh temporary folder.

#include "raster/core/raster_document.h"

#include "test_images.h"

#include <gtest/gtest.h>

#include <memory>

namespace raster::testing {

class DocumentFixture : public ::testing::Test {
protected:
    RasterDocument& open(const Rows& rows) {
        document = std::make_unique<RasterDocument>("lion.bmp", ImageFromRows(rows),
                                                    HistoryFiles(folder.path(), HistoryStem("lion.bmp", 1)));
        return *document;
    }

    TempFolder folder;
    std::unique_ptr<RasterDocument> document;
};

} // namespace raster::testing
