// register-samples SOURCES ARMORIAUX_TSV SERVER: writes the sample register
// collection into SERVER (integral/dravosk/: the index files in both
// variants, the pages, the thumbnails and full drawings; the names base
// pages; the armorials list; the drawing search's catalogue of the drawings
// and their blazons in integral/squaero/dessins/), from the sources in SOURCES.

#include "arms_drawing.h"
#include "collection.h"
#include "collection_pages.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/image/halftone_stretch.h"
#include "common/image/jpeg_file.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"
#include "search/drawings/catalogue_writer.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using register_samples::ServerFiles;

// Thumbnails are a third of the full drawing: a shield about 100 pixels wide.
constexpr int kThumbnailDivisor = 3;

int fail(const std::string& message) {
    std::fprintf(stderr, "register-samples : %s\n", common::Cp1252ToUtf8(message).c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage : register-samples SOURCES ARMORIAUX_TSV SERVEUR\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path server = argv[3];
    std::string error;
    const auto collection = register_samples::ReadCollection(argv[1], error);
    if (!collection) {
        return fail(error);
    }

    ServerFiles files;
    const auto lines = register_samples::IndexLines(*collection);
    for (const auto variant : {registers::IndexVariant::Encoded, registers::IndexVariant::Plain}) {
        for (const auto& [file, fileLines] : lines) {
            files[registers::IndexFilePath(file, variant)] =
                register_samples::IndexFileText(fileLines, variant);
        }
    }
    // The pages are found by the views over the index as the programs read it.
    const registers::IndexLoad load = registers::LoadRegisterIndex(
        [&files](const std::string& path) -> common::Fetched {
            const auto it = files.find(path);
            return it == files.end() ? common::Fetched(std::nullopt) : common::Fetched(it->second);
        },
        registers::IndexVariant::Encoded);
    if (!load.issues.empty()) {
        return fail(registers::IndexLoadIssueText(load.issues.front()));
    }
    if (load.index.drawings.size() != collection->entries.size()) {
        return fail("l'index relu ne compte pas tous les dessins");
    }
    for (const auto& page : register_samples::ReachablePages(*collection, load.index)) {
        files[page.path] = register_samples::PageHtml(*collection, load.index, page);
    }
    register_samples::AddNamesBasePages(*collection, files);
    if (!register_samples::AddArmorialsPage(argv[2], files, error)) {
        return fail(error);
    }

    // The drawing search's catalogue: the drawings in index order, so that a
    // drawing's number there is its line in aN3.
    std::vector<search::CatalogueDrawing> catalogue;
    for (const auto& entry : collection->entries) {
        catalogue.push_back({entry.drawing.key, entry.drawing.name, entry.drawing.complement, entry.blazon});
    }
    const auto catalogueFiles = search::WriteDrawingCatalogue(catalogue, error);
    if (!catalogueFiles) {
        return fail(error);
    }
    const std::string dessins = search::kDrawingsFolder;
    files[dessins + search::kBlazonsFile] = catalogueFiles->blazons;
    files[dessins + search::kWordListFile] = catalogueFiles->wordList;
    files[dessins + search::kWordCodesFile] = catalogueFiles->wordCodes;

    // The drawings: each description drawn and rendered once.
    std::map<std::string, std::pair<std::string, std::string>> pictures; // description -> full, thumbnail
    for (const auto& entry : collection->entries) {
        auto it = pictures.find(entry.description);
        if (it == pictures.end()) {
            const auto drawing = register_samples::DrawArms(entry.arms, common::Cp1252ToUtf8(entry.blazon));
            const QImage full = register_samples::RenderArms(drawing);
            if (full.isNull()) {
                return fail("dessin impossible : " + entry.description);
            }
            const QImage thumbnail = common::StretchHalftone(
                full, static_cast<int>(std::lround(full.width() / double(kThumbnailDivisor))),
                static_cast<int>(std::lround(full.height() / double(kThumbnailDivisor))));
            const auto fullJpeg = common::EncodeJpeg(full, 85);
            const auto thumbnailJpeg = common::EncodeJpeg(thumbnail, 85);
            if (!fullJpeg || !thumbnailJpeg) {
                return fail("JPEG impossible : " + entry.description);
            }
            it = pictures.emplace(entry.description, std::make_pair(*fullJpeg, *thumbnailJpeg)).first;
        }
        files[registers::FullDrawingUrl(entry.drawing.key)] = it->second.first;
        files[registers::ThumbnailUrl(entry.drawing.key)] = it->second.second;
    }

    for (const auto& [path, bytes] : files) {
        const std::filesystem::path target = server / path;
        std::error_code ec;
        std::filesystem::create_directories(target.parent_path(), ec);
        if (!common::WriteFileAtomically(target, bytes, &error)) {
            return fail(error);
        }
    }
    return 0;
}
