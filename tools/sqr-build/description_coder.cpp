/*
 * Turns a description into a string of two-byte term codes. SplitDescription lowers the text,
 * turns the typographic apostrophe into a plain one and cuts it into word views that point into
 * the lowered buffer. DescriptionCoder keeps one WordRole per word, filled by addTerm and
 * addCountWord, so coding needs one lookup per word. All terms and count words must be added
 * before code is called, since code only reads roles_.
 */
#include "tools/sqr-build/description_coder.h"

#include "search/db/fixed_tables.h"

#include <algorithm>
#include <array>

namespace sqrbuild {

std::vector<std::string_view> SplitDescription(std::string_view text, std::string& lowered) {
    std::vector<std::string_view> words;
    SplitDescription(text, lowered, words);
    return words;
}

void SplitDescription(std::string_view text, std::string& lowered, std::vector<std::string_view>& words) {
    // The separators copied into a local table once, tested inline.
    static const std::array<bool, 256> separators = [] {
        std::array<bool, 256> set{};
        for (int c = 0; c < 256; ++c) {
            set[static_cast<size_t>(c)] = search::IsSeparator(static_cast<unsigned char>(c));
        }
        return set;
    }();
    search::ToSmallInto(text, lowered);
    for (char& c : lowered) {
        if (c == '\x92') { // ’
            c = '\'';
        }
    }
    words.clear();
    const std::string_view all(lowered);
    size_t start = 0;
    // Running to i == size flushes the last word, and the i > start test drops empty words: for "a
    // b", "a" ends at 1, nothing is pushed at 2, and "b" is pushed at 4.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || separators[static_cast<unsigned char>(all[i])]) {
            if (i > start) {
                words.push_back(all.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}

DescriptionCoder::DescriptionCoder() {
    for (const auto& w : search::StopWords()) {
        roles_[w].stop = true;
    }
}

void DescriptionCoder::addTerm(const std::string& form, search::TermCode code) {
    std::string lowered;
    const auto words = SplitDescription(form, lowered);
    if (words.empty()) {
        return;
    }
    if (words.size() == 1) {
        WordRole& role = roles_[std::string(words[0])];
        if (!role.single) { // the first term of a form keeps it
            role.single = true;
            role.singleCode = code;
        }
        return;
    }
    Expression e{{}, code};
    for (const auto w : words) {
        e.words.emplace_back(w);
    }
    auto& list = roles_[e.words[0]].expressions;
    list.push_back(std::move(e));
    // The stable sort keeps the longest expression first and, among equal lengths, the one added
    // first, so the first match found in code is the one kept.
    std::stable_sort(list.begin(), list.end(), [](const Expression& a, const Expression& b) {
        return a.words.size() > b.words.size();
    });
}

void DescriptionCoder::addCountWord(const std::string& word, search::TermCode code) {
    WordRole& role = roles_[search::ToSmall(word)];
    // As with single terms, the first code given to a count word keeps it.
    if (!role.counts) {
        role.counts = true;
        role.countCode = code;
    }
}

std::string DescriptionCoder::code(std::string_view text) const {
    std::string out;
    code(text, out);
    return out;
}

void DescriptionCoder::code(std::string_view text, std::string& out) const {
    // Buffers reused from one description to the next, one set per thread.
    thread_local std::string lowered;
    // The views in words point into lowered, so both buffers must belong to the same thread for
    // concurrent const calls.
    thread_local std::vector<std::string_view> words;
    SplitDescription(text, lowered, words);
    out.clear();
    bool pending = false;
    search::TermCode pendingCount = 0;
    const auto put = [&](search::TermCode code) {
        // High byte first: code 0x0102 gives the bytes 01 02.
        const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        out.append(pair, 2);
    };
    // A waiting count is written just before the next code, so a count word followed by a term
    // gives the count code, then the term code.
    const auto emit = [&](search::TermCode code) {
        if (pending) {
            put(pendingCount);
            pending = false;
        }
        put(code);
    };
    for (size_t i = 0; i < words.size();) {
        const auto it = roles_.find(words[i]);
        if (it == roles_.end()) { // neither a term, a count word nor a stop word
            ++i;
            // An unknown word cancels a waiting count.
            pending = false;
            continue;
        }
        const WordRole& role = it->second;
        const Expression* match = nullptr;
        for (const auto& e : role.expressions) {
            if (i + e.words.size() <= words.size() &&
                std::equal(e.words.begin(), e.words.end(), words.begin() + static_cast<long>(i))) {
                match = &e;
                break;
            }
        }
        if (match) {
            emit(match->code);
            i += match->words.size();
            continue;
        }
        ++i;
        // Stop words leave a waiting count in place.
        if (role.stop) {
            continue;
        }
        if (role.counts) {
            pending = true;
            // A later count word replaces an earlier one still waiting.
            pendingCount = role.countCode;
            continue;
        }
        if (role.single) {
            emit(role.singleCode);
            continue;
        }
        // A word that only begins expressions, none matching here, cancels a waiting count.
        pending = false;
    }
}

} // namespace sqrbuild
