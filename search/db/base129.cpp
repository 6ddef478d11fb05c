/*
 * Converts between numbers and base-129 digit strings whose digits are Windows-1252 bytes, with
 * postings as runs of three-digit family numbers. One lazily built pair of tables, shared by every
 * function here, maps a digit value to its byte and a byte to its value. Numbers are written most
 * significant digit first, and both decoders count a byte outside the alphabet as 0, so a damaged
 * digit gives a wrong number rather than an error.
 */
#include "search/db/base129.h"

#include "common/cp1252.h"

#include <algorithm>
#include <array>

namespace search {
namespace {

// digits is indexed by value and values by byte; a byte not in the alphabet keeps -1.
struct Base129Tables {
    std::array<char, kBase129> digits{};
    std::array<int, 256> values{};
};

const Base129Tables& tables() {
    // Built on the first call only; a function-local static is initialised once even when several
    // threads make that first call together.
    static const Base129Tables t = [] {
        Base129Tables out;
        out.values.fill(-1);
        const std::string alphabet = *common::Utf8ToCp1252("0123456789abcdefghijklmnopqrstuvwxyz"
                                                           "àáâãäåçéèêëìíîïñòóôõöšùúûüýÿ"
                                                           "()*{~\""
                                                           "'-$¤?,.;/:}!@|^%&¨#²+=£µ÷"
                                                           "`_\\"
                                                           "¢¥©ª®¯±³¹¼½¾¿†‡‰‹›€™¡¦´·¸ºÞß˜„ð");
        // A byte's position in the alphabet string is its digit value, so the string's order
        // defines the encoding.
        for (int i = 0; i < kBase129 && i < static_cast<int>(alphabet.size()); ++i) {
            out.digits[i] = alphabet[i];
            out.values[static_cast<unsigned char>(alphabet[i])] = i;
        }
        return out;
    }();
    return t;
}

} // namespace

int Base129DigitValue(unsigned char c) {
    return tables().values[c];
}

char Base129Digit(int value) {
    return tables().digits[static_cast<size_t>(value)];
}

std::uint64_t Decode129(std::string_view digits) {
    const auto& values = tables().values;
    std::uint64_t n = 0;
    for (const char c : digits) {
        const int v = values[static_cast<unsigned char>(c)];
        // Horner's rule: "12" gives 1 * 129 + 2 = 131.
        n = n * kBase129 + static_cast<std::uint64_t>(v < 0 ? 0 : v);
    }
    return n;
}

std::string Encode129(std::uint64_t value, int width) {
    // Only the low `width` digits are written, so a value of 129^width or more loses its high
    // digits; Encode129(131, 2) gives "12".
    std::string out(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        out[static_cast<size_t>(i)] = Base129Digit(static_cast<int>(value % kBase129));
        value /= kBase129;
    }
    return out;
}

std::vector<FamilyNumber> DecodePostings(std::string_view postings, std::size_t familyLimit) {
    const auto& values = tables().values;
    std::vector<FamilyNumber> out;
    out.reserve(postings.size() / kPostingDigits);
    bool sorted = true;
    // The loop condition leaves out a final group shorter than three bytes; three digits reach at
    // most 129^3 - 1 = 2,146,688, which fits in 32 bits.
    for (size_t i = 0; i + kPostingDigits <= postings.size(); i += kPostingDigits) {
        std::uint32_t n = 0;
        for (int d = 0; d < kPostingDigits; ++d) {
            const int v = values[static_cast<unsigned char>(postings[i + static_cast<size_t>(d)])];
            n = n * kBase129 + static_cast<std::uint32_t>(v < 0 ? 0 : v);
        }
        if (n >= familyLimit) {
            continue;
        }
        // `<=` also catches a repeat, so the sort and unique pass run only for input that is out
        // of order or duplicated; ordered postings are returned as read.
        if (!out.empty() && n <= out.back()) {
            sorted = false;
        }
        out.push_back(n);
    }
    if (!sorted) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

std::string EncodePostings(const std::vector<FamilyNumber>& families) {
    const auto& digits = tables().digits;
    std::string out(families.size() * kPostingDigits, '0');
    char* at = out.data();
    for (const FamilyNumber f : families) {
        // The outer `% kBase129` keeps every index inside the table, even for a number of 129^3 or
        // more.
        at[0] = digits[f / (kBase129 * kBase129) % kBase129];
        at[1] = digits[f / kBase129 % kBase129];
        at[2] = digits[f % kBase129];
        at += kPostingDigits;
    }
    return out;
}

} // namespace search
