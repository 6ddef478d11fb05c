#pragma once
// The largest size accepted for each file of the armorial database. A file
// over its bound is refused before it is read, like a file that cannot be
// fetched: a broken or hostile server cannot make the program hold a
// gigabyte per file and build tables from it.
//
// Each bound is what the compiler could write for a collection at the
// format's ceilings (below), each family given an average far beyond real
// collections (the synthetic collection of 2,146,689 families averages 11
// bytes a name line, 13 a coded blazon line, 3 a crest or supporters line,
// 4 a places line and 72 a text store line).

#include "search/db/base129.h"
#include "search/db/blazon_texts.h"
#include "search/db/fetch.h"
#include "search/db/prefix_index.h"
#include "search/db/term_code.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace search {

// Ceilings of the format.
inline constexpr std::size_t kMaxMottoWords = std::size_t{kBase129} * kBase129; // two base-129 digits
inline constexpr std::size_t kMaxFamilyCount = kMaxMottoWords * kBase129; // family numbers: three digits
inline constexpr std::size_t kMaxArmorials = 32767;                       // rows of the armorial table
inline constexpr std::size_t kMaxTermCodes = kTermCodeCount;              // two-byte term codes
inline constexpr std::size_t kMaxTextWords = kMaxFamilyCount; // name and comment words: three digits
inline constexpr std::size_t kMaxPlaces = 65536;              // two-character place codes
inline constexpr std::size_t kMaxClasses = 99;                // two-digit class numbers
inline constexpr std::size_t kMaxAbbreviations = 256 + 65536; // one- or two-character abbreviations

// What a family may average per line of a per-family file, CR LF included.
inline constexpr std::size_t kFamilyRecordBytes = 16;    // SQR102: 3 characters are read, 5 written
inline constexpr std::size_t kNameLineBytes = 64;        // nSQR103
inline constexpr std::size_t kBlazonCodeLineBytes = 64;  // SQR106: 31 term codes
inline constexpr std::size_t kSideCodeLineBytes = 32;    // SQR108, SQR109: 15 term codes
inline constexpr std::size_t kPlaceLineBytes = 32;       // SQR110: 15 place codes
inline constexpr std::size_t kMottoBytes = 32;           // a motto, whose words are indexed
inline constexpr std::size_t kCommentBytes = 64;         // a comment, whose words are indexed
inline constexpr std::size_t kTextStoreLineBytes = 2048; // blazon, crest, supporters, motto, comment
// What a record of the dictionaries may average.
inline constexpr std::size_t kHeaderLineBytes = 64;       // the first line of nSQR104, never read
inline constexpr std::size_t kWordRecordBytes = 64;       // kind or code, a word, a count, CR LF
inline constexpr std::size_t kPrefixRecordBytes = 16;     // AF, RN, RC: kind, a number, CR LF
inline constexpr std::size_t kArmorialRecordBytes = 2048; // AR: title, author, reference, volume names
inline constexpr std::size_t kTermRecordsBytes = 512;   // every TM, PM, PX or RH, LS and NB record of a code
inline constexpr std::size_t kClassRecordBytes = 65536; // PC: about a thousand items
inline constexpr std::size_t kPlaceRecordBytes = 256;   // PY, RG: a region names its countries
// A posting line beyond its groups: a kind, a code of up to 3 characters, CR LF.
inline constexpr std::size_t kPostingLineBytes = 7;

// Postings of codes written in per-family lines of `codedBytes` in all: each
// 2-byte code of a family's line gives at most one 3-byte group, one line per code.
constexpr std::size_t CodePostingBytes(std::size_t codedBytes, std::size_t codes) {
    return codedBytes / 2 * 3 + codes * kPostingLineBytes;
}
// Postings of the words of texts of `textBytes` in all: a word of two
// characters or more takes 3 bytes of its text with the separator after it,
// and gives at most one 3-byte group.
constexpr std::size_t WordPostingBytes(std::size_t textBytes, std::size_t words) {
    return textBytes + words * kPostingLineBytes;
}
// A word dictionary: every word is in some text, then its 3-character code and CR LF.
constexpr std::size_t WordListBytes(std::size_t textBytes, std::size_t words) {
    return textBytes + words * 5;
}

inline constexpr std::size_t kMaxFamilyFileBytes = kMaxFamilyCount * kFamilyRecordBytes;     // SQR102
inline constexpr std::size_t kMaxNamesBytes = kMaxFamilyCount * kNameLineBytes;              // nSQR103
inline constexpr std::size_t kMaxCodedBlazonsBytes = kMaxFamilyCount * kBlazonCodeLineBytes; // SQR106
inline constexpr std::size_t kMaxCodedSideBytes = kMaxFamilyCount * kSideCodeLineBytes;      // SQR108, SQR109
inline constexpr std::size_t kMaxPlacesFileBytes = kMaxFamilyCount * kPlaceLineBytes;        // SQR110
// The postings of the blazon terms: SQR105 for single terms, PA for expressions.
inline constexpr std::size_t kMaxBlazonPostingBytes = CodePostingBytes(kMaxCodedBlazonsBytes, kMaxTermCodes);
inline constexpr std::size_t kMaxMainBundleBytes = // nSQR104
    kHeaderLineBytes + 3 * kPrefixEntries * kPrefixRecordBytes + kMaxArmorials * kArmorialRecordBytes +
    kMaxTermCodes * kTermRecordsBytes + kMaxAbbreviations * kWordRecordBytes + kMaxBlazonPostingBytes;
inline constexpr std::size_t kMaxSecondBundleBytes = // nSQR107
    kMaxMottoWords * kWordRecordBytes + WordPostingBytes(kMaxFamilyCount * kMottoBytes, kMaxMottoWords) +
    2 * (kMaxTermCodes * kWordRecordBytes + CodePostingBytes(kMaxCodedSideBytes, kMaxTermCodes)) +
    kMaxClasses * kClassRecordBytes + kMaxPlaces * kPlaceRecordBytes;
inline constexpr std::size_t kMaxNameWordsBytes = WordListBytes(kMaxNamesBytes, kMaxTextWords); // nSQR111
inline constexpr std::size_t kMaxNamePostingsBytes =
    WordPostingBytes(kMaxNamesBytes, kMaxTextWords); // SQR112
inline constexpr std::size_t kMaxCommentWordsBytes =
    WordListBytes(kMaxFamilyCount * kCommentBytes, kMaxTextWords); // nSQR114
inline constexpr std::size_t kMaxCommentPostingsBytes =
    WordPostingBytes(kMaxFamilyCount * kCommentBytes, kMaxTextWords); // SQR115
// One part of the text store.
inline constexpr std::size_t kMaxTextPartBytes = kFamiliesPerTextPart * kTextStoreLineBytes;
// SQR117, SQR118, SQR119: fetched, never read (the compiler writes them empty).
inline constexpr std::size_t kMaxUnreadFileBytes = std::size_t{16} << 20;

// The bound of a database file by its name ("nSQR104", "oBLcombl12.txt");
// a name the database does not have gets the bound of the files never read.
std::size_t DatabaseFileByteLimit(std::string_view fileName);

// The same for a server path: a file of the database folder has its bound,
// any other path none (SIZE_MAX). The loader's default, and what the
// program's fetch is given to stop a download at the bound.
std::size_t DatabasePathByteLimit(const std::string& path);

} // namespace search
