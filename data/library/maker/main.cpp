// library-samples SAMPLES REGISTER_SOURCES SERVER: writes the drawing library
// of the sample server into SERVER/integral/tramel/bibliotheque/: the common
// charges, the sample coats of arms of SAMPLES (*.vtg) and the arms of the
// sample register collection (sources in REGISTER_SOURCES), each drawing
// with its thumbnail, and the index of them all.

#include "arms_drawing.h"
#include "charges.h"
#include "collection.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/image/halftone_stretch.h"
#include "common/image/jpeg_file.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "render/viewer_render.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using library_samples::LibraryDrawing;

// Thumbnails fit in a square of this many pixels.
constexpr int kThumbnailEdge = 96;
// Every drawing key below is a path relative to this folder. The folder itself lies under the
// server directory given as the third argument.
constexpr std::string_view kLibrary = "integral/tramel/bibliotheque";

// Prints the message to standard error and returns exit status 1, which main returns for every
// failure after the argument check. A wrong argument count returns 2 instead.
int fail(const std::string& utf8) {
    std::fprintf(stderr, "library-samples : %s\n", utf8.c_str());
    return 1;
}

// Index names are stored in Windows-1252. When the UTF-8 text has no Windows-1252 form, the UTF-8
// bytes are kept as they are instead of failing.
std::string cp1252(const std::string& utf8) {
    return common::Utf8ToCp1252(utf8).value_or(utf8);
}

// The decoded drawing text rendered as the viewer renders it, reduced into
// the thumbnail's square; nothing when it cannot be rendered.
std::optional<std::string> thumbnailJpeg(const std::string& text) {
    const auto read = render::ReadViewerDrawing(text);
    if (!read) {
        return std::nullopt;
    }
    const render::RenderOutcome outcome = render::ViewerRender(*read, 1);
    if (!outcome) {
        return std::nullopt;
    }
    const QImage& full = outcome->image;
    // The longer side sets the scale, so the image fits the square. For example, a 400 x 480
    // render gives 96 / 480 = 0.2 and a thumbnail of 80 x 96. The max(1, …) keeps a very thin
    // image from shrinking to zero pixels.
    const double scale = double(kThumbnailEdge) / std::max(full.width(), full.height());
    const QImage small = common::StretchHalftone(full, std::max(1, int(std::lround(full.width() * scale))),
                                                 std::max(1, int(std::lround(full.height() * scale))));
    return common::EncodeJpeg(small, 85);
}

// Only an ASCII lowercase first byte is raised. A stem that starts with a digit or a multibyte
// UTF-8 letter is returned unchanged.
std::string capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

// The sample coats of arms, stored byte for byte.
struct StoredDrawing {
    LibraryDrawing entry;
    std::string bytes; // the file as stored; empty: written from entry.drawing
};

// Files are sorted by path, so the order of drawings and index lines does not depend on the order
// in which the directory is listed. The first unreadable file stops the scan, with `error` filled
// by the reader.
bool addSamples(const std::filesystem::path& folder, std::vector<StoredDrawing>& drawings,
                std::string& error) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() == ".vtg") {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto text = drawing::ReadVtgText(path, &error);
        if (!text) {
            return false;
        }
        // The file is read a second time as raw bytes: ReadVtgText only checks the file and gives
        // the text for the thumbnail, and main copies these bytes to the server unchanged.
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string stem = path.stem().string();
        drawings.push_back(
            {{{"Blasons", "Exemples"}, capitalised(stem), "blasons/" + stem, {stem + ".vtg", *text}},
             std::move(bytes)});
    }
    return true;
}

// The register collection's arms, one per description, filed by the first
// letter of the family's name.
bool addRegisterArms(const std::filesystem::path& sources, std::vector<StoredDrawing>& drawings,
                     std::string& error) {
    const auto collection = register_samples::ReadCollection(sources, error);
    if (!collection) {
        return false;
    }
    // Only the first entry with a given description is drawn. Families with identical descriptions
    // share one drawing, filed under the first one's name.
    std::set<std::string> drawn;
    int number = 0;
    for (const auto& entry : collection->entries) {
        if (!drawn.insert(entry.description).second) {
            continue;
        }
        const std::string name = common::Cp1252ToUtf8(entry.drawing.name);
        const std::string letter = common::Cp1252ToUtf8(entry.drawing.name.substr(0, 1));
        char key[32];
        // Only drawn entries are numbered, from 1, with three padded digits: the fifth kept entry
        // becomes familles/f005, and skipped duplicates use no number.
        std::snprintf(key, sizeof key, "familles/f%03d", ++number);
        drawings.push_back({{{"Blasons", "Familles", letter},
                             name,
                             key,
                             register_samples::DrawArms(entry.arms, common::Cp1252ToUtf8(entry.blazon))},
                            {}});
    }
    return true;
}

// One index line per drawing: each folder followed by a backslash, then the name, a bar and the
// key, ending in CRLF. For example, folders {"Blasons", "Exemples"}, name "Lion" and key
// "blasons/lion" give "Blasons\Exemples\Lion|blasons/lion\r\n". The key is not converted.
std::string indexLine(const LibraryDrawing& d) {
    std::string line;
    for (const std::string& folder : d.folders) {
        line += cp1252(folder) + "\\";
    }
    return line + cp1252(d.name) + "|" + d.key + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage : library-samples EXEMPLES SOURCES_REGISTRES SERVEUR\n");
        return 2;
    }
    // A platform already set in the environment is kept. Otherwise the offscreen platform lets
    // rendering run without a display. This must be set before QGuiApplication is constructed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // ChargeDrawings and the renderer need the application, so it is created before any drawing is
    // built.
    QGuiApplication app(argc, argv);
    const std::filesystem::path library = std::filesystem::path(argv[3]) / kLibrary;
    std::string error;

    std::vector<StoredDrawing> drawings;
    // The order is charges, then samples, then register arms, and the index lines follow the same
    // order.
    for (LibraryDrawing& charge : library_samples::ChargeDrawings()) {
        drawings.push_back({std::move(charge), {}});
    }
    if (!addSamples(argv[1], drawings, error) || !addRegisterArms(argv[2], drawings, error)) {
        return fail(common::Cp1252ToUtf8(error));
    }

    std::string index;
    for (const StoredDrawing& d : drawings) {
        const std::filesystem::path file = library / (d.entry.key + ".vtg");
        std::error_code ec;
        // A failure here is ignored; it shows up when the write below fails.
        std::filesystem::create_directories(file.parent_path(), ec);
        // Empty bytes mark a drawing built in memory, which is written from its text. Samples have
        // their stored bytes copied as they are.
        const bool written = d.bytes.empty() ? drawing::WriteVtgFile(file, d.entry.drawing.text, &error)
                                             : common::WriteFileAtomically(file, d.bytes, &error);
        if (!written) {
            return fail(error);
        }
        // Thumbnails are always rendered from the decoded text, including for samples stored byte
        // for byte.
        const auto thumbnail = thumbnailJpeg(d.entry.drawing.text);
        if (!thumbnail) {
            return fail("miniature impossible : " + d.entry.key);
        }
        if (!common::WriteFileAtomically(library / (d.entry.key + ".jpg"), *thumbnail, &error)) {
            return fail(error);
        }
        index += indexLine(d.entry);
    }
    // The index is gathered in memory and written last. Any earlier failure returns before this
    // point, so an index is only written once every drawing and thumbnail has been written.
    if (!common::WriteFileAtomically(library / "index.txt", index, &error)) {
        return fail(error);
    }
    return 0;
}
