#pragma once
// The blazon text store (oBLcombl<k>.txt), fetched part by part on first use.

#include "search/db/fetch.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace search {

struct AbbreviationPair {
    std::string abbreviation;
    std::string expansion;
};

inline constexpr int kFamiliesPerTextPart = 10000;

// "oBLcombl" + part + ".txt", part = n div 10000 + 1.
std::string TextPartFileName(int part);

// Safe to read from several threads at once: the windows fetch texts off
// their thread while a result file may be written from another.
class BlazonTextStore {
public:
    // A part larger than `limit` gives for its path is refused like a part
    // that cannot be fetched.
    void reset(FetchFile fetch, std::vector<AbbreviationPair> abbreviations,
               common::FileByteLimit limit = {});
    // Holds a part already fetched (the loader fetches part 1).
    void storePart(int part, const std::string& bytes);
    // Decoded with SwapAlphabet, abbreviations expanded, "<", ">", "[" and "]"
    // removed; "" when the part or the line is missing.
    std::string fetch(std::uint32_t family) const;

private:
    FetchFile fetch_;
    common::FileByteLimit limit_;
    std::vector<AbbreviationPair> abbreviations_;
    mutable std::mutex mutex_; // guards parts_; never held during a download
    mutable std::map<int, std::vector<std::string>> parts_;
};

// Replaces every occurrence of each abbreviation, pair after pair in order.
std::string ExpandAbbrev(std::string text, const std::vector<AbbreviationPair>& pairs);

// The two texts of a family: before the first "$" and after it.
std::pair<std::string, std::string> SplitBlazonText(const std::string& text);

} // namespace search
