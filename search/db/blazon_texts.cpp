/*
 * Serves the blazon text of a family from a store split into parts of 10,000 lines, each part
 * fetched on first demand and cached in a map guarded by one mutex. reset installs the fetch, size
 * bound and abbreviations and drops every cached part; storePart hands in a part the caller
 * already has. fetch maps the family to a part and line, downloads the part if it is missing, then
 * decodes the line, expands abbreviations and strips bracket characters.
 */
#include "search/db/blazon_texts.h"

#include "common/swap_alphabet.h"
#include "common/text_lines.h"

namespace search {

std::string TextPartFileName(int part) {
    return "oBLcombl" + std::to_string(part) + ".txt";
}

void BlazonTextStore::reset(FetchFile fetch, std::vector<AbbreviationPair> abbreviations,
                            common::FileByteLimit limit) {
    const std::lock_guard lock(mutex_);
    fetch_ = std::move(fetch);
    limit_ = std::move(limit);
    abbreviations_ = std::move(abbreviations);
    parts_.clear();
}

void BlazonTextStore::storePart(int part, const std::string& bytes) {
    // The split runs before the lock is taken, so readers wait only for the map store; a part
    // already held is replaced.
    auto lines = common::TextLines(bytes);
    const std::lock_guard lock(mutex_);
    parts_[part] = std::move(lines);
}

std::string BlazonTextStore::fetch(std::uint32_t family) const {
    const int part = static_cast<int>(family / kFamiliesPerTextPart) + 1;
    const size_t line = family % kFamiliesPerTextPart;
    std::string coded;
    {
        std::unique_lock lock(mutex_);
        auto it = parts_.find(part);
        if (it == parts_.end()) {
            // The download runs unlocked, so that other threads read the parts
            // already held meanwhile; two threads may fetch the same part, and
            // the first one stored is kept.
            const FetchFile fetch = fetch_;
            const common::FileByteLimit limit = limit_;
            lock.unlock();
            std::vector<std::string> lines;
            if (fetch) {
                const std::string path = std::string(kBasesFolder) + TextPartFileName(part);
                Fetched fetched = fetch(path);
                if (limit) {
                    fetched = common::RefuseLargerThan(std::move(fetched), limit(path));
                }
                if (fetched.bytes) {
                    lines = common::TextLines(*fetched.bytes);
                }
            }
            // A part that could not be fetched is not kept, so a later display tries again.
            if (lines.empty()) {
                return {};
            }
            lock.lock();
            it = parts_.emplace(part, std::move(lines)).first;
        }
        // A part shorter than expected gives "" for the families past its end.
        if (line >= it->second.size()) {
            return {};
        }
        coded = it->second[line];
    }
    std::string text = common::SwapAlphabet(coded, common::SwapDirection::Decode);
    text = ExpandAbbrev(std::move(text), abbreviations_);
    std::erase_if(text, [](char c) { return c == '<' || c == '>' || c == '[' || c == ']'; });
    return text;
}

std::string ExpandAbbrev(std::string text, const std::vector<AbbreviationPair>& pairs) {
    // Each pair is one pass over the current text: an expansion is not searched again for the same
    // abbreviation, but later pairs do see text that earlier pairs produced.
    for (const auto& pair : pairs) {
        // An empty abbreviation would be found at `start` again and again without `start` moving,
        // so it is skipped.
        if (pair.abbreviation.empty()) {
            continue;
        }
        std::string out;
        size_t start = 0;
        size_t at;
        bool changed = false;
        while ((at = text.find(pair.abbreviation, start)) != std::string::npos) {
            out.append(text, start, at - start);
            out += pair.expansion;
            start = at + pair.abbreviation.size();
            changed = true;
        }
        // With no match the text is kept as it was and the scratch string is dropped.
        if (changed) {
            out.append(text, start);
            text = std::move(out);
        }
    }
    return text;
}

std::pair<std::string, std::string> SplitBlazonText(const std::string& text) {
    // Only the first "$" splits: "a$b$c" gives "a" and "b$c", and a text without "$" gives an
    // empty second part.
    const size_t at = text.find('$');
    if (at == std::string::npos) {
        return {text, {}};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

} // namespace search
