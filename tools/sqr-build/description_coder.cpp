#include "tools/sqr-build/description_coder.h"

#include "search/db/fixed_tables.h"

#include <algorithm>

namespace sqrbuild {

std::vector<std::string_view> SplitDescription(std::string_view text, std::string& lowered) {
    std::vector<std::string_view> words;
    SplitDescription(text, lowered, words);
    return words;
}

void SplitDescription(std::string_view text, std::string& lowered, std::vector<std::string_view>& words) {
    search::ToSmallInto(text, lowered);
    for (char& c : lowered) {
        if (c == '\x92') { // ’
            c = '\'';
        }
    }
    words.clear();
    const std::string_view all(lowered);
    size_t start = 0;
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || search::IsSeparator(static_cast<unsigned char>(all[i]))) {
            if (i > start) {
                words.push_back(all.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}

void DescriptionCoder::addTerm(const std::string& form, search::TermCode code) {
    std::string lowered;
    const auto words = SplitDescription(form, lowered);
    if (words.empty()) {
        return;
    }
    if (words.size() == 1) {
        singles_.emplace(std::string(words[0]), code);
        return;
    }
    Expression e{{}, code};
    for (const auto w : words) {
        e.words.emplace_back(w);
    }
    auto& list = expressionsByFirstWord_[e.words[0]];
    list.push_back(std::move(e));
    std::stable_sort(list.begin(), list.end(), [](const Expression& a, const Expression& b) {
        return a.words.size() > b.words.size();
    });
}

void DescriptionCoder::addCountWord(const std::string& word, search::TermCode code) {
    countWords_.emplace(search::ToSmall(word), code);
}

std::string DescriptionCoder::code(std::string_view text) const {
    // Buffers reused from one description to the next, one set per thread.
    thread_local std::string lowered;
    thread_local std::vector<std::string_view> words;
    SplitDescription(text, lowered, words);
    std::string out;
    bool pending = false;
    search::TermCode pendingCount = 0;
    const auto emit = [&](search::TermCode code) {
        if (pending) {
            out += search::TermCodeText(pendingCount);
            pending = false;
        }
        out += search::TermCodeText(code);
    };
    for (size_t i = 0; i < words.size();) {
        if (const auto it = expressionsByFirstWord_.find(words[i]); it != expressionsByFirstWord_.end()) {
            const Expression* match = nullptr;
            for (const auto& e : it->second) {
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
        }
        const std::string_view w = words[i++];
        if (search::IsStopWord(w)) {
            continue;
        }
        if (const auto it = countWords_.find(w); it != countWords_.end()) {
            pending = true;
            pendingCount = it->second;
            continue;
        }
        if (const auto it = singles_.find(w); it != singles_.end()) {
            emit(it->second);
            continue;
        }
        pending = false;
    }
    return out;
}

} // namespace sqrbuild
