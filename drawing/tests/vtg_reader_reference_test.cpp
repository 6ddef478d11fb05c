// The reader against the plain reading of reference_vtg_reader on random
// drawings, written as the writer writes them and then damaged at random:
// every value, bit for bit, and every stop.

#include "drawing/vtg_numbers.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "reference_vtg_reader.h"
#include "test_drawings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

using namespace drawing;

namespace {

using Random = std::mt19937_64;

// A uniform integer from low to high, both ends included.
int pick(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, double p) {
    return std::bernoulli_distribution(p)(random);
}

// Zero to twelve characters from kLetters, where sizeof kLetters - 2 is the last letter and leaves
// out the terminating zero. The set includes a space, an apostrophe and two bytes above 127.
std::string word(Random& random) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789'\xE9\xE8";
    std::string s(static_cast<size_t>(pick(random, 0, 12)), ' ');
    for (char& c : s) {
        c = kLetters[pick(random, 0, sizeof kLetters - 2)];
    }
    return s;
}

// Coordinates of every size the writer meets: screen-sized values, short and
// long decimals, halves of the third decimal, huge and tiny values written in
// their long forms, zeros of both signs.
double coordinate(Random& random) {
    // Case 2 puts a value on a half of the third decimal, for example 12.345 + 0.0005 = 12.3455.
    // Case 4 gives magnitudes below 2^60, and case 5 gives magnitudes below 2^-8.
    switch (pick(random, 0, 7)) {
    case 0:
        return std::uniform_real_distribution<double>(-1000, 1000)(random);
    case 1:
        return pick(random, -2000, 2000) / 8.0;
    case 2:
        return pick(random, -99999, 99999) / 1000.0 + 0.0005;
    case 3:
        return std::uniform_real_distribution<double>(-2e4, 2e4)(random);
    case 4:
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), pick(random, 14, 60));
    case 5:
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), pick(random, -40, -8));
    case 6:
        return chance(random, 0.5) ? 0.0 : -0.0;
    default:
        return std::uniform_real_distribution<double>(0, 10)(random);
    }
}

// Small values of both signs, values up to 2^24, any 32-bit value cut from the raw generator, or 0
// to 1000.
std::int32_t integer(Random& random) {
    switch (pick(random, 0, 3)) {
    case 0:
        return pick(random, -5, 5);
    case 1:
        return pick(random, 0, 1 << 24);
    case 2:
        return static_cast<std::int32_t>(random());
    default:
        return pick(random, 0, 1000);
    }
}

Segm randomPath(Random& random) {
    Segm path;
    // About three paths in ten carry a name, a text and a full style, and the others keep their
    // defaults.
    if (chance(random, 0.3)) {
        path.name = word(random);
        path.text = word(random);
        path.style.fontName = word(random);
        for (const auto field : Pol::kIntegers) {
            path.style.*field = integer(random);
        }
        for (auto& s : path.style.reservedStrings) {
            s = word(random);
        }
    }
    // Zero to nine anchors of three points each, so some paths have no points at all.
    const int anchors = pick(random, 0, 9);
    for (int i = 0; i < 3 * anchors; ++i) {
        path.modelPoints.push_back({coordinate(random), coordinate(random)});
    }
    // m is usually one less than the anchors, but one time in ten it is 0 to 4. The loop bound
    // below is drawn again on every pass, so the count of lengths often disagrees with m as well.
    path.m = chance(random, 0.9) ? std::max(anchors - 1, 0) : pick(random, 0, 4);
    for (int i = 0; i < (chance(random, 0.9) ? path.m : pick(random, 0, 4)); ++i) {
        path.segmentLengths.push_back(integer(random));
    }
    path.closed = pick(random, 0, 1);
    path.totalLength = integer(random);
    return path;
}

// The layer offset is "0", empty, or two formatted coordinates (one with ',' and one with '.')
// joined by the byte the reference reader splits offsets at.
std::string layerOffset(Random& random) {
    switch (pick(random, 0, 3)) {
    case 0:
        return "0";
    case 1:
        return "";
    default:
        return FormatVtgFloat(coordinate(random), ',') + '\xA7' + FormatVtgFloat(coordinate(random), '.');
    }
}

// One to four layers with random head numbers, strings, offset and up to six paths, each layer
// with its own settings array and click list. The document is then written with a random decimal
// separator.
std::string randomDocumentText(Random& random) {
    FicCQS doc;
    Arst20 settings;
    FichClics clicks;
    const int layers = pick(random, 1, 4);
    for (int l = 0; l < layers; ++l) {
        Calq& layer = doc.layers.emplace_back();
        layer.thickness = integer(random);
        layer.selColour = integer(random);
        layer.background = integer(random);
        layer.ownColour = integer(random);
        layer.reserved = integer(random);
        for (auto& s : layer.s) {
            s = word(random);
        }
        layer.s[kLayerOffset] = layerOffset(random);
        const int paths = pick(random, 0, 6);
        for (int p = 0; p < paths; ++p) {
            layer.paths.push_back(randomPath(random));
        }
        St20& st = settings.emplace_back();
        st[0] = word(random);
        clicks.emplace_back();
    }
    doc.strings[1] = word(random);
    return WriteDocumentText(doc, settings, clicks, false, chance(random, 0.5) ? ',' : '.');
}

// Damage where numbers lie most of the time: a character replaced, put in or
// taken out, a run of digits put in (too long a number), or the text cut.
void damage(std::string& text, Random& random) {
    // Replacement bytes are mostly those that make up numbers and the format's marks, the three
    // separator bytes included. sizeof kBytes - 2 leaves out the terminating zero.
    static const char kBytes[] = "0123456789-+,. eEx(){}<>%#$\xA4\xB5\xA7";
    const int edits = pick(random, 1, 3);
    // One to three edits, stopping early once the text is empty, since at would have no valid
    // position then.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const auto at = static_cast<size_t>(pick(random, 0, static_cast<int>(text.size()) - 1));
        const char byte = kBytes[pick(random, 0, sizeof kBytes - 2)];
        switch (pick(random, 0, 4)) {
        case 0:
            text[at] = byte;
            break;
        case 1:
            text.insert(at, 1, byte);
            break;
        case 2:
            text.erase(at, 1);
            break;
        case 3:
            // A run of one to eighteen '7's can push a number past fifteen digits.
            text.insert(at, std::string(static_cast<size_t>(pick(random, 1, 18)), '7'));
            break;
        default:
            text.resize(at);
        }
    }
}

// Raw mode one time in four, layer offsets applied three times in four, and a random placement.
// The view is built from one of the listed values, zero included, and two values in [-500, 500].
ReadOptions randomOptions(Random& random) {
    ReadOptions options;
    options.raw = chance(random, 0.25);
    options.applyLayerOffsets = chance(random, 0.75);
    options.placement = {coordinate(random), coordinate(random)};
    const double zooms[] = {1, 0, 2, 0.37, 1.5, 7.25};
    options.view = {zooms[pick(random, 0, 5)], std::uniform_real_distribution<double>(-500, 500)(random),
                    std::uniform_real_distribution<double>(-500, 500)(random)};
    return options;
}

// Coordinates are compared by bits, so 0 and -0 differ and NaNs with the same bits match, unlike
// with ==.
bool sameBits(const std::vector<PointF>& a, const std::vector<PointF>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i].x) != std::bit_cast<std::uint64_t>(b[i].x) ||
            std::bit_cast<std::uint64_t>(a[i].y) != std::bit_cast<std::uint64_t>(b[i].y)) {
            return false;
        }
    }
    return true;
}

// The first difference between two layers, or nothing.
std::string layerDifference(const Calq& a, const Calq& b) {
    if (a.thickness != b.thickness || a.selColour != b.selColour || a.background != b.background ||
        a.ownColour != b.ownColour || a.reserved != b.reserved) {
        return "head numbers";
    }
    if (a.s != b.s || a.stateMark != b.stateMark || a.runtimeText != b.runtimeText ||
        a.runtimeInt != b.runtimeInt) {
        return "layer strings";
    }
    if (a.paths.size() != b.paths.size()) {
        return "path count " + std::to_string(a.paths.size()) + " / " + std::to_string(b.paths.size());
    }
    for (size_t i = 0; i < a.paths.size(); ++i) {
        const Segm& p = a.paths[i];
        const Segm& q = b.paths[i];
        if (p.name != q.name || p.text != q.text || !(p.style == q.style) || p.m != q.m ||
            p.closed != q.closed || p.totalLength != q.totalLength || p.segmentLengths != q.segmentLengths) {
            return "path " + std::to_string(i) + " fields";
        }
        if (!sameBits(p.modelPoints, q.modelPoints) || p.screenPoints != q.screenPoints) {
            return "path " + std::to_string(i) + " points";
        }
    }
    return {};
}

// The same check for whole results: edition, completeness and document strings first, then each
// layer, with its index in front of the label.
std::string resultDifference(const ReadResult& a, const ReadResult& b) {
    if (a.edition != b.edition || a.complete != b.complete || a.doc.strings != b.doc.strings) {
        return "edition, stop or document strings";
    }
    if (a.doc.layers.size() != b.doc.layers.size()) {
        return "layer count";
    }
    for (size_t i = 0; i < a.doc.layers.size(); ++i) {
        if (const std::string d = layerDifference(a.doc.layers[i], b.doc.layers[i]); !d.empty()) {
            return "layer " + std::to_string(i) + ": " + d;
        }
    }
    return {};
}

} // namespace

// The seed is fixed, so every run draws the same 3000 texts. One text in four is left whole and
// the other three are damaged, and both readers read each text with the same random options.
TEST(VtgReaderReference, RandomDrawingsWholeAndDamagedReadAsThePlainReading) {
    Random random(2024);
    int incomplete = 0, damaged = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = randomDocumentText(random);
        if (i % 4 != 0) {
            damage(text, random);
            ++damaged;
        }
        const ReadOptions options = randomOptions(random);
        const ReadResult fast = ReadDocumentText(text, options);
        const ReadResult plain = drawing::testing::ReferenceReadDocumentText(text, options);
        incomplete += plain.complete ? 0 : 1;
        // When a case fails, the whole text is printed with readable separators.
        ASSERT_EQ(resultDifference(fast, plain), "")
            << "case " << i << ": " << drawing::testing::Readable(text);
    }
    // The damage reaches the numbers often enough to stop many readings, not all.
    EXPECT_GT(incomplete, damaged / 10);
    EXPECT_LT(incomplete, damaged);
}

// The same comparison for lone layer texts, damaged every other case. Both readers must agree on
// whether the text reads at all, and on the layer when it does.
TEST(VtgReaderReference, RandomLayerTextsReadAsThePlainReading) {
    Random random(77);
    for (int i = 0; i < 2000; ++i) {
        std::string text = randomDocumentText(random);
        // The first layer without "8<" and ">", as a semé's motif is stored.
        const size_t close = text.find('>');
        // Index 2 skips the edition character and the opening '<'. The text stops before the first
        // '>', or runs to the end when there is none.
        text = text.substr(2, close == std::string::npos ? std::string::npos : close - 2);
        if (i % 2 != 0) {
            damage(text, random);
        }
        const ReadOptions options = randomOptions(random);
        const auto fast = ReadLayerText(text, options);
        const auto plain = drawing::testing::ReferenceReadLayerText(text, options);
        ASSERT_EQ(fast.has_value(), plain.has_value())
            << "case " << i << ": " << drawing::testing::Readable(text);
        if (fast) {
            ASSERT_EQ(layerDifference(*fast, *plain), "")
                << "case " << i << ": " << drawing::testing::Readable(text);
        }
    }
}
