#include "tools/sqr-build/database_compiler.h"

#include "common/cp1252.h"
#include "common/swap_alphabet.h"
#include "search/db/base129.h"
#include "search/db/blazon_texts.h"
#include "search/db/fixed_tables.h"
#include "search/db/prefix_index.h"
#include "tools/sqr-build/description_coder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <numeric>
#include <set>
#include <thread>
#include <unistd.h>

namespace sqrbuild {
namespace {

using search::FamilyNumber;
using search::TermCode;

constexpr std::string_view kCodeDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kFieldMark = '\xA4'; // ¤
constexpr char kItemEnd = '\xA7';   // §

std::string utf8(const std::string& cp1252) {
    return common::Cp1252ToUtf8(cp1252);
}

// Lines joined with CR LF.
class FileText {
public:
    void line(std::string_view text) {
        bytes_ += text;
        bytes_ += "\r\n";
    }
    // A line written in pieces: part() as often as needed, then end().
    void part(std::string_view text) { bytes_ += text; }
    void part(char c) { bytes_ += c; }
    void end() { bytes_ += "\r\n"; }
    std::string take() { return std::move(bytes_); }
    void reserve(size_t n) { bytes_.reserve(n); }

private:
    std::string bytes_;
};

// Words of a family's texts (mottos, names, comments): code order is the
// order of their folded capitals, postings in family order.
class WordIndex {
public:
    int id(std::string_view word) {
        const auto it = ids_.find(word);
        if (it != ids_.end()) {
            return it->second;
        }
        const int n = static_cast<int>(words_.size());
        ids_.emplace(std::string(word), n);
        words_.emplace_back(word);
        postings_.emplace_back();
        return n;
    }
    void post(int word, FamilyNumber f) {
        auto& list = postings_[static_cast<size_t>(word)];
        if (list.empty() || list.back() != f) {
            list.push_back(f);
        }
    }
    // Word ids in list order, sorted once when first asked (no word is added
    // after the lists are written).
    const std::vector<int>& sortedIds() const {
        if (sorted_.size() != words_.size()) {
            sorted_ = sortIds();
        }
        return sorted_;
    }
    const std::string& word(int id) const { return words_[static_cast<size_t>(id)]; }
    const std::vector<FamilyNumber>& postings(int id) const { return postings_[static_cast<size_t>(id)]; }
    size_t size() const { return words_.size(); }

private:
    std::vector<int> sortIds() const {
        std::vector<std::string> folded;
        folded.reserve(words_.size());
        for (const auto& w : words_) {
            folded.push_back(search::FoldedCapitals(w));
        }
        std::vector<int> order(words_.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const auto& fa = folded[static_cast<size_t>(a)];
            const auto& fb = folded[static_cast<size_t>(b)];
            return fa != fb ? fa < fb : words_[static_cast<size_t>(a)] < words_[static_cast<size_t>(b)];
        });
        return order;
    }

    mutable std::vector<int> sorted_;
    StringMap<int> ids_;
    std::vector<std::string> words_;
    std::vector<std::vector<FamilyNumber>> postings_;
};

// Words longer than one character, split on the separators of mottos, names
// and comments.
template <typename Fn> void forEachTextWord(std::string_view text, Fn&& fn) {
    // The separators copied into a local table once, tested inline.
    static const std::array<bool, 256> separators = [] {
        std::array<bool, 256> set{};
        for (int c = 0; c < 256; ++c) {
            set[static_cast<size_t>(c)] =
                c == 0x92 || search::IsWildcardSeparator(static_cast<unsigned char>(c));
        }
        return set;
    }();
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators[static_cast<unsigned char>(text[i])]) {
            if (i - start > 1) {
                fn(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}

// Families are visited in name order, far from their order in memory: the
// loops ask for a family's record some steps ahead, and for its longer texts
// a few steps ahead once the record is in cache, to hide the cache misses.
constexpr std::size_t kPrefetchRecord = 12;
constexpr std::size_t kPrefetchTexts = 4;
inline void prefetchFamily(const std::vector<SourceFamily>& families, const std::vector<std::size_t>& order,
                           std::size_t f) {
    if (f + kPrefetchRecord < order.size()) {
        const char* record = reinterpret_cast<const char*>(&families[order[f + kPrefetchRecord]]);
        for (std::size_t line = 0; line < sizeof(SourceFamily); line += 64) {
            __builtin_prefetch(record + line);
        }
    }
    if (f + kPrefetchTexts < order.size()) {
        const SourceFamily& near = families[order[f + kPrefetchTexts]];
        __builtin_prefetch(near.name.data());
        __builtin_prefetch(near.blazon.data());
        __builtin_prefetch(near.motto.data());
        __builtin_prefetch(near.comment.data());
    }
}

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

class Compiler {
public:
    Compiler(const ArmorialSource& source, std::string& error) : s_(source), error_(error) {}
    std::optional<ServerFiles> run();

private:
    bool fail(const std::string& message) {
        error_ = message;
        return false;
    }
    bool assignTermCodes();
    bool checkArmorials();
    bool checkPlaces();
    bool checkFamilies();
    void sortFamilies();
    bool codeFamilies();
    void writeMainBundle();
    void writeSecondBundle();
    void writeFamilyFiles(ServerFiles& files) const;
    // The text store record with the abbreviations put back; false when
    // expanding it would not give the text again.
    bool shortenText(const std::string& text, std::string& out) const;

    const ArmorialSource& s_;
    std::string& error_;
    ServerFiles files_;

    DescriptionCoder coder_;
    std::vector<TermCode> termCode_; // per source term
    StringMap<size_t> termByForm_;   // small-letter form → source term
    std::vector<bool> termIsExpression_;
    std::vector<std::pair<int, TermCode>> countCodes_; // value → code
    std::map<std::string, size_t> armorialByCode_;
    std::vector<search::AbbreviationPair> abbreviations_;
    std::string abbreviationStarts_;     // first characters of the abbreviations
    bool abbreviationsMayClash_ = false; // an expansion holds one of them
    std::vector<size_t> order_;          // family numbers → source families

    std::vector<std::string> codedBlazon_, codedCrest_, codedSupporters_, textRecords_;
    std::vector<std::vector<FamilyNumber>> blazonPostings_, crestPostings_, supporterPostings_; // by term
    WordIndex mottoWords_, nameWords_, commentWords_;
};

bool Compiler::assignTermCodes() {
    const size_t total = s_.terms.size() + s_.countWords.size();
    if (total > kCodeDigits.size() * kCodeDigits.size()) {
        return fail("termes.tsv : trop de termes (3844 codes au plus, nombres compris)");
    }
    size_t next = 0;
    const auto nextCode = [&] {
        const size_t i = next++;
        return search::MakeTermCode(kCodeDigits[i / kCodeDigits.size()], kCodeDigits[i % kCodeDigits.size()]);
    };
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        const TermCode code = nextCode();
        termCode_.push_back(code);
        std::string lowered;
        termIsExpression_.push_back(SplitDescription(s_.terms[t].forms.front(), lowered).size() > 1);
        for (const auto& form : s_.terms[t].forms) {
            const std::string small = search::ToSmall(form);
            const auto [it, added] = termByForm_.emplace(small, t);
            if (!added && it->second == t) {
                continue; // the same form written twice in one term ("ours|ours")
            }
            if (!added) {
                return fail("termes.tsv : le terme « " + utf8(form) + " » figure deux fois");
            }
            coder_.addTerm(small, code);
        }
    }
    std::map<int, TermCode> byValue;
    for (const auto& c : s_.countWords) {
        auto it = byValue.find(c.value);
        if (it == byValue.end()) {
            it = byValue.emplace(c.value, nextCode()).first;
        }
        coder_.addCountWord(c.word, it->second);
        coder_.addCountWord(std::to_string(c.value), it->second);
    }
    countCodes_.assign(byValue.begin(), byValue.end());
    return true;
}

bool Compiler::checkArmorials() {
    for (size_t i = 0; i < s_.armorials.size(); ++i) {
        const auto& a = s_.armorials[i];
        if (!armorialByCode_.emplace(a.code, i).second) {
            return fail("armoriaux.tsv : le code « " + utf8(a.code) + " » figure deux fois");
        }
        for (const std::string* field : {&a.code, &a.title, &a.author, &a.complement, &a.reference}) {
            if (field->find(kFieldMark) != std::string::npos || field->find('$') != std::string::npos) {
                return fail("armoriaux.tsv : « " + utf8(a.code) + " » : les caractères ¤ et $ sont réservés");
            }
        }
        for (const auto& v : a.volumes) {
            if (v.find('$') != std::string::npos) {
                return fail("armoriaux.tsv : « " + utf8(a.code) + " » : le caractère $ est réservé");
            }
        }
    }
    return true;
}

bool Compiler::checkPlaces() {
    std::set<std::string> codes;
    std::set<std::string> countryNames;
    for (const auto& p : s_.places) {
        if (!codes.insert(p.code).second) {
            return fail("lieux.tsv : le code « " + utf8(p.code) + " » figure deux fois");
        }
        if (p.name.find('$') != std::string::npos) {
            return fail("lieux.tsv : « " + utf8(p.code) + " » : le caractère $ est réservé");
        }
        if (!p.region) {
            countryNames.insert(p.name);
        }
    }
    for (const auto& p : s_.places) {
        for (const auto& c : p.countries) {
            if (!countryNames.count(c)) {
                return fail("lieux.tsv : région « " + utf8(p.code) + " » : pays « " + utf8(c) + " » inconnu");
            }
        }
    }
    for (const auto& f : s_.families) {
        for (const auto& code : f.places) {
            if (!codes.count(code)) {
                return fail("familles.tsv : « " + utf8(f.name) + " » : lieu « " + utf8(code) + " » inconnu");
            }
        }
    }
    return true;
}

bool Compiler::checkFamilies() {
    for (const auto& f : s_.families) {
        const auto it = armorialByCode_.find(f.armorial);
        if (it == armorialByCode_.end()) {
            return fail("familles.tsv : « " + utf8(f.name) + " » : armorial « " + utf8(f.armorial) +
                        " » inconnu");
        }
        const size_t volumes = s_.armorials[it->second].volumes.size();
        const bool volumeOk =
            volumes == 0 ? f.volume == '0' : f.volume >= 'A' && static_cast<size_t>(f.volume - 'A') < volumes;
        if (!volumeOk) {
            return fail("familles.tsv : « " + utf8(f.name) + " » : volume « " + std::string(1, f.volume) +
                        " » absent de l'armorial « " + utf8(f.armorial) + " »");
        }
        if (f.blazon.find('$') != std::string::npos) {
            return fail("familles.tsv : « " + utf8(f.name) +
                        " » : le caractère $ est réservé dans le blason");
        }
    }
    return true;
}

void Compiler::sortFamilies() {
    // One key per family: folded name, name, armorial, volume; the source
    // order breaks the remaining ties, so the order never depends on the sort.
    // The sort moves small records holding the key's first eight bytes as a
    // number and compares whole keys only when those are equal. Large sources
    // build and sort two halves on two threads, then merge them.
    const size_t n = s_.families.size();
    std::vector<std::string> keys(n);
    struct Sorted {
        std::uint64_t head;
        std::size_t family;
    };
    std::vector<Sorted> sorted(n);
    const auto less = [&](const Sorted& a, const Sorted& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        const int c = keys[a.family].compare(keys[b.family]);
        return c != 0 ? c < 0 : a.family < b.family;
    };
    const auto sortRange = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const SourceFamily& f = s_.families[i];
            std::string& key = keys[i];
            key.reserve(2 * f.name.size() + f.armorial.size() + 3);
            search::FoldedCapitalsInto(f.name, key);
            key += '\0';
            key += f.name;
            key += '\0';
            key += f.armorial;
            key += f.volume;
            std::uint64_t head = 0;
            for (size_t b = 0; b < 8; ++b) {
                head = head << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
            }
            sorted[i] = {head, i};
        }
        std::sort(sorted.begin() + static_cast<long>(from), sorted.begin() + static_cast<long>(to), less);
    };
    if (n >= 20000) {
        std::thread helper(sortRange, n / 2, n);
        sortRange(0, n / 2);
        helper.join();
        std::inplace_merge(sorted.begin(), sorted.begin() + static_cast<long>(n / 2), sorted.end(), less);
    } else {
        sortRange(0, n);
    }
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        order_[i] = sorted[i].family;
    }
}

bool Compiler::shortenText(const std::string& text, std::string& out) const {
    out = text;
    for (auto it = s_.abbreviations.rbegin(); it != s_.abbreviations.rend(); ++it) {
        size_t at = out.find(it->expansion);
        if (at == std::string::npos) {
            continue;
        }
        std::string next;
        size_t start = 0;
        do {
            next.append(out, start, at - start);
            next += it->abbreviation;
            start = at + it->expansion.size();
        } while ((at = out.find(it->expansion, start)) != std::string::npos);
        next.append(out, start);
        out = std::move(next);
    }
    // Expanding gives the text back unless a text or an expansion holds a
    // character an abbreviation begins with; only then is it checked.
    const bool mayClash =
        abbreviationsMayClash_ || text.find_first_of(abbreviationStarts_) != std::string::npos;
    return !mayClash || search::ExpandAbbrev(out, abbreviations_) == text;
}

bool Compiler::codeFamilies() {
    const size_t n = order_.size();
    codedBlazon_.resize(n);
    codedCrest_.resize(n);
    codedSupporters_.resize(n);
    textRecords_.resize(n);
    std::vector<int> termOfCode(search::kTermCodeCount, -1);
    for (size_t t = 0; t < termCode_.size(); ++t) {
        termOfCode[termCode_[t]] = static_cast<int>(t);
    }
    blazonPostings_.assign(termCode_.size(), {});
    crestPostings_.assign(termCode_.size(), {});
    supporterPostings_.assign(termCode_.size(), {});
    const auto post = [&](const std::string& coded, std::vector<std::vector<FamilyNumber>>& postings,
                          FamilyNumber f) {
        for (size_t i = 0; i + 1 < coded.size(); i += 2) {
            const int t = termOfCode[search::CodeAt(coded, i / 2)];
            if (t >= 0) {
                auto& list = postings[static_cast<size_t>(t)];
                if (list.empty() || list.back() != f) {
                    list.push_back(f);
                }
            }
        }
    };
    // Coding and the text store, family by family, on two threads; then the
    // postings and word lists in family order.
    std::atomic<std::size_t> firstFailure{n};
    // The families are read in source order, the order their texts lie in
    // memory, and each result goes to the family's place in name order.
    std::vector<std::size_t> rank(n);
    for (std::size_t f = 0; f < n; ++f) {
        rank[order_[f]] = f;
    }
    const auto codeRange = [&](std::size_t from, std::size_t to) {
        for (std::size_t source = from; source < to; ++source) {
            const std::size_t f = rank[source];
            const SourceFamily& family = s_.families[source];
            codedBlazon_[f] = coder_.code(family.blazon);
            codedCrest_[f] = coder_.code(family.crest);
            codedSupporters_[f] = coder_.code(family.supporters);
            std::string text;
            text.reserve(family.blazon.size() + family.crest.size() + family.supporters.size() +
                         family.motto.size() + family.comment.size() + 32);
            text += family.blazon;
            text += '$';
            bool first = true;
            const auto add = [&](const char* label, const std::string& value) {
                if (value.empty()) {
                    return;
                }
                text += first ? "" : " ";
                text += label;
                text += value;
                first = false;
            };
            add("Cimier : ", family.crest);
            add("Supports : ", family.supporters);
            add("Devise : ", family.motto);
            add("", family.comment);
            std::string shortened;
            if (!shortenText(text, shortened)) {
                // The failure reported is the first in name order.
                std::size_t seen = firstFailure.load();
                while (f < seen && !firstFailure.compare_exchange_weak(seen, f)) {
                }
                continue;
            }
            textRecords_[f] = common::SwapAlphabet(shortened, common::SwapDirection::Encode);
        }
    };
    if (n >= 20000) {
        std::thread helper(codeRange, n / 2, n);
        codeRange(0, n / 2);
        helper.join();
    } else {
        codeRange(0, n);
    }
    if (firstFailure.load() < n) {
        return fail("familles.tsv : « " + utf8(s_.families[order_[firstFailure.load()]].name) +
                    " » : une abréviation figure telle quelle dans ses textes");
    }
    // The postings of the coded descriptions and the word lists of the texts
    // are independent: one thread each, both in family order.
    const auto postCoded = [&] {
        for (FamilyNumber f = 0; f < n; ++f) {
            post(codedBlazon_[f], blazonPostings_, f);
            post(codedCrest_[f], crestPostings_, f);
            post(codedSupporters_[f], supporterPostings_, f);
        }
    };
    std::thread codedThread;
    if (n >= 20000) {
        codedThread = std::thread(postCoded);
    } else {
        postCoded();
    }
    std::string word;
    for (FamilyNumber f = 0; f < n; ++f) {
        prefetchFamily(s_.families, order_, f);
        const SourceFamily& family = s_.families[order_[f]];
        forEachTextWord(family.motto, [&](std::string_view w) {
            search::ToCapitalsInto(w, word);
            mottoWords_.post(mottoWords_.id(word), f);
        });
        forEachTextWord(family.name, [&](std::string_view w) {
            search::ToCapitalsInto(w, word);
            nameWords_.post(nameWords_.id(word), f);
        });
        forEachTextWord(family.comment, [&](std::string_view w) {
            search::ToSmallInto(w, word);
            commentWords_.post(commentWords_.id(word), f);
        });
    }
    if (codedThread.joinable()) {
        codedThread.join();
    }
    // Posting lists of words are filled per family in family order, but a
    // word seen twice in one family must count once: WordIndex::post skips it.
    if (mottoWords_.size() > static_cast<size_t>(search::kBase129 * search::kBase129)) {
        return fail("familles.tsv : trop de mots de devises (16641 au plus)");
    }
    return true;
}

void Compiler::writeMainBundle() {
    FileText out;
    out.line("SQR104");
    std::vector<std::string> names;
    names.reserve(order_.size());
    for (const size_t i : order_) {
        names.push_back(s_.families[i].name);
    }
    const auto prefixes = [&](const char* kind, const std::vector<std::string>& sorted) {
        const search::PrefixIndex index = search::BuildPrefixIndex(sorted);
        for (const auto number : index.numbers) {
            out.line(kind + std::to_string(number));
        }
    };
    const auto sortedWords = [](const WordIndex& index) {
        std::vector<std::string> words;
        for (const int id : index.sortedIds()) {
            words.push_back(index.word(id));
        }
        return words;
    };
    prefixes("AF", names);
    prefixes("RN", sortedWords(nameWords_));
    prefixes("RC", sortedWords(commentWords_));
    std::map<std::string, size_t> familiesPerArmorial;
    for (const auto& f : s_.families) {
        ++familiesPerArmorial[f.armorial];
    }
    for (const auto& a : s_.armorials) {
        std::string record = std::string("\xA4Z") + a.code + "\xA4N" +
                             std::to_string(familiesPerArmorial[a.code]) + "\xA4T" + a.title +
                             "\xA4"
                             "A" +
                             a.author +
                             "\xA4"
                             "C" +
                             a.complement + "\xA4R" + a.reference +
                             "\xA4"
                             "D" +
                             std::to_string(a.volumes.size()) + "$";
        for (const auto& v : a.volumes) {
            record += v + "$";
        }
        out.line("AR" + record);
    }
    std::map<int, TermCode> countCode(countCodes_.begin(), countCodes_.end());
    for (const auto& c : s_.countWords) {
        out.line("NB" + search::TermCodeText(countCode[c.value]) + twoDigits(c.value) + c.word);
    }
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        for (const auto& form : s_.terms[t].forms) {
            out.line("TM" + search::TermCodeText(termCode_[t]) + search::ToSmall(form));
        }
    }
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (s_.terms[t].firstLevel) {
            for (const auto& form : s_.terms[t].forms) {
                out.line("PM" + search::TermCodeText(termCode_[t]) + search::ToSmall(form));
            }
        }
    }
    for (const auto& a : s_.abbreviations) {
        out.line("RM" + std::string(a.abbreviation.size() == 2 ? "2" : "1") + a.abbreviation + a.expansion);
    }
    std::string pa;
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (termIsExpression_[t]) {
            out.line("PX" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()) +
                     "$" + std::to_string(blazonPostings_[t].size()));
        }
    }
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (termIsExpression_[t]) {
            out.line("PA" + search::EncodePostings(blazonPostings_[t]));
        }
    }
    FileText rhPostings;
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (!termIsExpression_[t]) {
            out.line("RH" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()) +
                     "$" + std::to_string(blazonPostings_[t].size()));
            rhPostings.line(search::EncodePostings(blazonPostings_[t]));
        }
    }
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (s_.terms[t].listed) {
            out.line("LS" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()));
        }
    }
    files_["nSQR104"] = out.take();
    files_["SQR105"] = rhPostings.take();
}

void Compiler::writeSecondBundle() {
    FileText out;
    {
        int code = 0;
        std::vector<std::string> codes;
        const auto ids = mottoWords_.sortedIds();
        for (const int id : ids) {
            codes.push_back(search::Encode129(static_cast<std::uint64_t>(code++), 2));
            out.line("DM" + codes.back() + mottoWords_.word(id));
        }
        for (size_t i = 0; i < ids.size(); ++i) {
            out.line("DC" + codes[i] + search::EncodePostings(mottoWords_.postings(ids[i])));
        }
    }
    const auto counted = [&](const char* words, const char* postings,
                             const std::vector<std::vector<FamilyNumber>>& lists) {
        for (size_t t = 0; t < lists.size(); ++t) {
            if (!lists[t].empty()) {
                out.line(words + search::TermCodeText(termCode_[t]) +
                         search::ToSmall(s_.terms[t].forms.front()) + "$" + std::to_string(lists[t].size()));
            }
        }
        for (size_t t = 0; t < lists.size(); ++t) {
            if (!lists[t].empty()) {
                out.line(postings + search::TermCodeText(termCode_[t]) + search::EncodePostings(lists[t]));
            }
        }
    };
    counted("CX", "CA", crestPostings_);
    counted("SX", "SA", supporterPostings_);
    for (const auto& c : s_.classes) {
        std::string record = "PC" + c.name + kFieldMark;
        for (const auto& w : c.words) {
            const auto it = termByForm_.find(search::ToSmall(w));
            record += search::TermCodeText(termCode_[it->second]) + w + kItemEnd;
        }
        out.line(record);
    }
    for (const auto& p : s_.places) {
        if (!p.region) {
            out.line("PY" + p.code + p.name);
        }
    }
    for (const auto& p : s_.places) {
        if (p.region) {
            std::string record = "RG" + p.code + p.name + "$";
            for (const auto& c : p.countries) {
                record += c + "$";
            }
            out.line(record);
        }
    }
    files_["nSQR107"] = out.take();
}

void Compiler::writeFamilyFiles(ServerFiles& files) const {
    FileText sqr102, names, blazons, crests, supporters, places;
    const size_t n = order_.size();
    sqr102.reserve(n * 5);
    names.reserve(n * 24);
    blazons.reserve(n * 20);
    crests.reserve(n * 4);
    supporters.reserve(n * 4);
    places.reserve(n * 6);
    for (FamilyNumber f = 0; f < order_.size(); ++f) {
        prefetchFamily(s_.families, order_, f);
        const SourceFamily& family = s_.families[order_[f]];
        sqr102.part(family.armorial);
        sqr102.part(family.volume);
        sqr102.end();
        names.line(family.name);
        blazons.line(codedBlazon_[f]);
        crests.line(codedCrest_[f]);
        supporters.line(codedSupporters_[f]);
        for (const auto& p : family.places) {
            places.part(p);
        }
        places.end();
    }
    files["SQR102"] = sqr102.take();
    files["nSQR103"] = names.take();
    files["SQR106"] = blazons.take();
    files["SQR108"] = crests.take();
    files["SQR109"] = supporters.take();
    files["SQR110"] = places.take();
    const auto wordFiles = [&](const WordIndex& index, const char* wordsFile, const char* postingsFile) {
        FileText words, postings;
        std::uint64_t code = 0;
        for (const int id : index.sortedIds()) {
            const std::string c = search::Encode129(code++, 3);
            words.line(c + index.word(id));
            postings.line(c + search::EncodePostings(index.postings(id)));
        }
        files[wordsFile] = words.take();
        files[postingsFile] = postings.take();
    };
    wordFiles(nameWords_, "nSQR111", "SQR112");
    wordFiles(commentWords_, "nSQR114", "SQR115");
    for (const char* unused : {"SQR117", "SQR118", "SQR119"}) {
        files[unused] = "";
    }
    for (size_t start = 0, part = 1; start < textRecords_.size() || part == 1;
         start += search::kFamiliesPerTextPart, ++part) {
        FileText text;
        for (size_t f = start; f < textRecords_.size() && f < start + search::kFamiliesPerTextPart; ++f) {
            text.line(textRecords_[f]);
        }
        files[search::TextPartFileName(static_cast<int>(part))] = text.take();
    }
}

std::optional<ServerFiles> Compiler::run() {
    for (const auto& a : s_.abbreviations) {
        abbreviations_.push_back({a.abbreviation, a.expansion});
        abbreviationStarts_ += a.abbreviation.front();
    }
    for (const auto& a : s_.abbreviations) {
        abbreviationsMayClash_ =
            abbreviationsMayClash_ || a.expansion.find_first_of(abbreviationStarts_) != std::string::npos;
    }
    if (!assignTermCodes() || !checkArmorials() || !checkPlaces() || !checkFamilies()) {
        return std::nullopt;
    }
    for (const auto& c : s_.classes) {
        if (c.name.find(kFieldMark) != std::string::npos) {
            fail("classes.tsv : « " + utf8(c.name) + " » : le caractère ¤ est réservé");
            return std::nullopt;
        }
        for (const auto& w : c.words) {
            if (!termByForm_.count(search::ToSmall(w))) {
                fail("classes.tsv : « " + utf8(c.name) + " » : terme « " + utf8(w) +
                     " » absent de termes.tsv");
                return std::nullopt;
            }
        }
    }
    if (s_.families.size() >= static_cast<size_t>(search::kBase129) * search::kBase129 * search::kBase129) {
        fail("familles.tsv : trop de familles (2146689 au plus)");
        return std::nullopt;
    }
    sortFamilies();
    if (!codeFamilies()) {
        return std::nullopt;
    }
    // The word lists are sorted before the writers share them; the family
    // files are written on a second thread beside the two bundles.
    mottoWords_.sortedIds();
    nameWords_.sortedIds();
    commentWords_.sortedIds();
    ServerFiles familyFiles;
    std::thread familyWriter([&] { writeFamilyFiles(familyFiles); });
    writeMainBundle();
    writeSecondBundle();
    familyWriter.join();
    files_.merge(familyFiles);
    return std::move(files_);
}

} // namespace

std::optional<ServerFiles> CompileArmorialDatabase(const ArmorialSource& source, std::string& error) {
    return Compiler(source, error).run();
}

bool WriteServerFiles(const ServerFiles& files, const std::filesystem::path& folder, std::string& error) {
    // The whole database is written into a staging folder beside the target,
    // then swapped in by renames: a reader or an interrupted build never sees
    // a mix of old and new files, and the previous database stays whole until
    // the new one is complete.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = folder.has_filename() ? folder : folder.parent_path();
    const fs::path staging = target.string() + ".tmp" + std::to_string(::getpid());
    const fs::path previous = target.string() + ".old" + std::to_string(::getpid());
    const auto failed = [&](const std::string& what) {
        error = what;
        fs::remove_all(staging, ec);
        return false;
    };
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec) {
        return failed(staging.string() + " : " + ec.message());
    }
    for (const auto& [name, bytes] : files) {
        std::ofstream out(staging / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            return failed((staging / name).string() + " : écriture impossible");
        }
    }
    const bool hadTarget = fs::exists(target, ec);
    if (hadTarget) {
        fs::rename(target, previous, ec);
        if (ec) {
            return failed(target.string() + " : " + ec.message());
        }
    }
    fs::rename(staging, target, ec);
    if (ec) {
        if (hadTarget) {
            std::error_code back;
            fs::rename(previous, target, back);
        }
        return failed(target.string() + " : " + ec.message());
    }
    fs::remove_all(previous, ec);
    return true;
}

} // namespace sqrbuild
