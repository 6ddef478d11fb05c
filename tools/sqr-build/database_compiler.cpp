/*
 * Compiles a parsed armorial source into the search database's files, either in memory or into a
 * folder that is swapped in whole. Compiler::run drives the steps in order. It assigns term codes,
 * checks armorials, places, families and classes, sorts families into name order, and compiles
 * them on up to two threads into FamilyRange outputs that are then joined. Last, it writes the two
 * bundles and the word files. Each finished file goes through a FileSink, and the first sink error
 * is the one kept. StagedFolder and FolderSink write into a temporary folder that replaces the
 * target only after every file has been written.
 */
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
#include <cstring>
#include <fstream>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>
#include <unistd.h>

namespace sqrbuild {
namespace {

using search::FamilyNumber;
using search::TermCode;

// Sixty-two digits; a term code is two of them, so there are 62 × 62 = 3844 codes in all, shared
// by terms and count values.
constexpr std::string_view kCodeDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Separates the labelled fields of armorial and class records, which is why checkArmorials and
// run() refuse it inside source cells.
constexpr char kFieldMark = '\xA4'; // ¤
constexpr char kItemEnd = '\xA7';   // §

// Source strings are converted here only to build the UTF-8 error messages; the compiled files
// keep their CP1252 bytes.
std::string utf8(const std::string& cp1252) {
    return common::Cp1252ToUtf8(cp1252);
}

// Lines joined with CR LF.
class FileText {
public:
    // Every record line ends with CR LF, whether it is written whole here or in pieces through
    // part() and end().
    void line(std::string_view text) {
        bytes_ += text;
        bytes_ += "\r\n";
    }
    // A line written in pieces: part() as often as needed, then end().
    void part(std::string_view text) { bytes_ += text; }
    void part(char c) { bytes_ += c; }
    void end() { bytes_ += "\r\n"; }
    std::string take() { return std::move(bytes_); }
    // Copies the later text after this one and then empties it, so the later range's memory is
    // freed before the next field is joined.
    void append(FileText&& later) {
        bytes_ += later.bytes_;
        later.bytes_ = std::string();
    }
    void reserve(size_t n) { bytes_.reserve(n); }

private:
    std::string bytes_;
};

// Words of a family's texts (mottos, names, comments): code order is the
// order of their folded capitals, postings in family order.
class WordIndex {
public:
    // Open addressing in a flat table of (id, hash) slots: a lookup reads one
    // slot, then the word only when the hashes agree.
    int id(std::string_view word) {
        // Keeps the table at most half full, so a probe always reaches a free slot. The first call
        // grows the empty table to 1024 slots.
        if (2 * (words_.size() + 1) > slots_.size()) {
            grow();
        }
        // The low bits of the hash choose the first slot and the high 32 bits are kept as a tag.
        // Most mismatches are therefore rejected without reading the stored word.
        const std::uint64_t h = WordHash(word);
        const auto tag = static_cast<std::uint32_t>(h >> 32);
        const size_t mask = slots_.size() - 1;
        // Linear probing; the slot count is a power of two, so the mask wraps the index.
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            // A free slot means the word is new. Its id is its index in words_, stored plus one so
            // that zero marks a free slot, and it gets an empty posting list.
            if (slot.id == 0) {
                const int n = static_cast<int>(words_.size());
                slot = {static_cast<std::uint32_t>(n + 1), tag};
                words_.emplace_back(word);
                postings_.emplace_back();
                return n;
            }
            // Returns the existing id. For example, the second time "ROSE" is seen it returns the
            // id given to the first.
            if (slot.tag == tag && words_[slot.id - 1] == word) {
                return static_cast<int>(slot.id - 1);
            }
        }
    }
    // Skips the family only when it is already last in the list. This removes repeats within one
    // family because families are posted in rising number order.
    void post(int word, FamilyNumber f) {
        auto& list = postings_[static_cast<size_t>(word)];
        if (list.empty() || list.back() != f) {
            list.push_back(f);
        }
    }
    // Word ids in list order, sorted once when first asked (no word is added
    // after the lists are written).
    const std::vector<int>& sortedIds() const {
        // The cache is valid while its size matches the word count. run() calls this before the
        // writer threads share the index, so no const call rebuilds it concurrently.
        if (sorted_.size() != words_.size()) {
            sorted_ = sortIds();
        }
        return sorted_;
    }
    // Takes in the words of an index built over later families.
    void merge(WordIndex&& later) {
        // Each later word is looked up or added here. Its postings are appended, and the lists
        // stay ascending because the later range holds only higher family numbers.
        for (size_t i = 0; i < later.words_.size(); ++i) {
            auto& list = postings_[static_cast<size_t>(id(later.words_[i]))];
            const auto& more = later.postings_[i];
            list.insert(list.end(), more.begin(), more.end());
        }
        // Leaves the moved-from index empty and reusable.
        later = WordIndex();
    }
    const std::string& word(int id) const { return words_[static_cast<size_t>(id)]; }
    const std::vector<FamilyNumber>& postings(int id) const { return postings_[static_cast<size_t>(id)]; }
    size_t size() const { return words_.size(); }

private:
    // Orders the ids by folded capitals. When two words fold alike the raw bytes decide, so two
    // spellings that fold to the same capitals always come in one fixed order.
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

    // Reinserts each occupied slot at its new home. Only the hash position changes; ids and tags
    // are kept.
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        // Doubling a 1024 base keeps the size a power of two, which the mask in id() requires.
        slots_.assign(std::max<size_t>(1024, old.size() * 2), Slot{});
        const size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.id != 0) {
                size_t i = WordHash(words_[slot.id - 1]) & mask;
                while (slots_[i].id != 0) {
                    i = (i + 1) & mask;
                }
                slots_[i] = slot;
            }
        }
    }

    struct Slot {
        std::uint32_t id = 0;  // word id + 1, 0 when free
        std::uint32_t tag = 0; // the high half of the word's hash
    };
    // Mutable so that the const sortedIds() can fill it on first use.
    mutable std::vector<int> sorted_;
    std::vector<Slot> slots_;
    std::vector<std::string> words_;
    std::vector<std::vector<FamilyNumber>> postings_;
};

// Words longer than one character, split on the separators of mottos, names
// and comments.
template <typename Fn> void forEachTextWord(std::string_view text, Fn&& fn) {
    // The separators copied into a local table once, tested inline.
    static const std::array<bool, 256> separators = [] {
        // Built once per process from byte 0x92 and the bytes the search side treats as wildcard
        // separators.
        std::array<bool, 256> set{};
        for (int c = 0; c < 256; ++c) {
            set[static_cast<size_t>(c)] =
                c == 0x92 || search::IsWildcardSeparator(static_cast<unsigned char>(c));
        }
        return set;
    }();
    size_t start = 0;
    // Runs to text.size() inclusive, so the final word is reported without a trailing separator.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators[static_cast<unsigned char>(text[i])]) {
            // Skips empty pieces between adjacent separators and one-character words.
            if (i - start > 1) {
                fn(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}
// Always two digits: 7 gives "07", and 123 gives "23" because only the last two decimal digits are
// kept.
std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Turns views from the family table into strings for map lookups and message building.
std::string str(std::string_view text) {
    return std::string(text);
}

// Where the compiled files go, each as soon as it is complete; put() may be
// called from two threads at once.
class FileSink {
public:
    virtual ~FileSink() = default;
    virtual bool put(const std::string& name, std::string bytes, std::string& error) = 0;
};

class MemorySink : public FileSink {
public:
    // The lock serialises the two compiling threads and the word-writer thread, which may all hand
    // over files at once.
    bool put(const std::string& name, std::string bytes, std::string&) override {
        const std::lock_guard lock(mutex_);
        files[name] = std::move(bytes);
        return true;
    }
    ServerFiles files;

private:
    std::mutex mutex_;
};

// The outputs of one range of family numbers, compiled apart from the others.
struct FamilyRange {
    // One text per output file, with lines in family-number order; one posting list per term
    // index, each list ascending.
    FileText sqr102, names, blazons, crests, supporters, places;
    std::vector<std::vector<FamilyNumber>> blazonPostings, crestPostings, supporterPostings; // by term
    WordIndex mottoWords, nameWords, commentWords;
    std::size_t firstFailure = SIZE_MAX; // the first family whose texts an abbreviation would spoil

    // Takes in the outputs of the range that follows.
    void append(FamilyRange&& later) {
        // Pointers to members let the six texts, and then the three posting tables, be joined by
        // one loop each. Both ranges sized their tables to the same term count.
        for (const auto text : {&FamilyRange::sqr102, &FamilyRange::names, &FamilyRange::blazons,
                                &FamilyRange::crests, &FamilyRange::supporters, &FamilyRange::places}) {
            (this->*text).append(std::move(later.*text));
        }
        for (const auto lists :
             {&FamilyRange::blazonPostings, &FamilyRange::crestPostings, &FamilyRange::supporterPostings}) {
            // Concatenates term t's later postings after this range's postings for t and frees
            // them as it goes.
            for (size_t t = 0; t < (this->*lists).size(); ++t) {
                auto& list = (this->*lists)[t];
                auto& more = (later.*lists)[t];
                list.insert(list.end(), more.begin(), more.end());
                more = {};
            }
        }
        mottoWords.merge(std::move(later.mottoWords));
        nameWords.merge(std::move(later.nameWords));
        commentWords.merge(std::move(later.commentWords));
        // This range precedes the later one, so its own failure, when set, is the earlier family
        // and wins.
        if (firstFailure == SIZE_MAX) {
            firstFailure = later.firstFailure;
        }
    }
};

// Holds the state built by run() step by step. Term codes must exist before families are compiled,
// and the family order and postings must exist before the bundles are written.
class Compiler {
public:
    Compiler(const ArmorialSource& source, FileSink& sink, std::string& error)
        : s_(source), sink_(sink), error_(error) {}
    bool run();

private:
    // Records a French message for the caller and returns false, so that checks can write return
    // fail(...).
    bool fail(const std::string& message) {
        error_ = message;
        return false;
    }
    bool put(const std::string& name, std::string bytes);
    bool assignTermCodes();
    bool checkArmorials();
    bool checkPlaces();
    bool checkFamilies();
    void sortFamilies();
    bool compileFamilies();
    void compileRange(std::size_t from, std::size_t to, FamilyRange& out);
    void writeMainBundle();
    void writeSecondBundle();
    void writeWordFiles(const WordIndex& index, const char* wordsFile, const char* postingsFile);
    // The text store record with the abbreviations put back; false when
    // expanding it would not give the text again.
    bool shortenText(const std::string& text, std::string& out) const;

    const ArmorialSource& s_;
    FileSink& sink_;
    std::string& error_;
    std::mutex putMutex_;
    // Guarded by putMutex_; once set, error_ is never overwritten, so the first sink failure is
    // the one reported.
    bool putFailed_ = false;

    DescriptionCoder coder_;
    std::vector<TermCode> termCode_; // per source term
    // Sized to every possible code. Count-value codes keep -1, so postings are only ever made for
    // dictionary terms.
    std::vector<int> termOfCode_;    // TermCode → source term, or -1
    StringMap<size_t> termByForm_;   // small-letter form → source term
    std::vector<bool> termIsExpression_;
    // Sorted by value, as copied from a std::map.
    std::vector<std::pair<int, TermCode>> countCodes_; // value → code
    std::map<std::string, size_t> armorialByCode_;
    std::vector<search::AbbreviationPair> abbreviations_;
    std::string abbreviationStarts_;     // first characters of the abbreviations
    bool abbreviationsMayClash_ = false; // an expansion holds one of them
    // Index = family number in name order; value = index in the source's family table.
    std::vector<std::uint32_t> order_;   // family numbers → source families

    std::vector<std::vector<FamilyNumber>> blazonPostings_, crestPostings_, supporterPostings_; // by term
    WordIndex mottoWords_, nameWords_, commentWords_;
};

// The sink is called without the lock, so the compiling threads can write their files at the same
// time.
bool Compiler::put(const std::string& name, std::string bytes) {
    std::string error;
    if (sink_.put(name, std::move(bytes), error)) {
        return true;
    }
    // Only the failure path takes the lock, to keep the first error message and set putFailed_
    // atomically with it.
    const std::lock_guard lock(putMutex_);
    if (!putFailed_) {
        putFailed_ = true;
        error_ = error;
    }
    return false;
}

// Codes are handed out in one sequence: first each term in source order, then each distinct count
// value in ascending order.
bool Compiler::assignTermCodes() {
    const size_t total = s_.terms.size() + s_.countWords.size();
    // Counts terms and count words together before any code is handed out, because both draw from
    // the same 3844 codes.
    if (total > kCodeDigits.size() * kCodeDigits.size()) {
        return fail("termes.tsv : trop de termes (3844 codes au plus, nombres compris)");
    }
    size_t next = 0;
    // Code i is digits[i / 62] followed by digits[i % 62]; for example 0 gives "00", 61 gives "0z"
    // and 63 gives "11".
    const auto nextCode = [&] {
        const size_t i = next++;
        return search::MakeTermCode(kCodeDigits[i / kCodeDigits.size()], kCodeDigits[i % kCodeDigits.size()]);
    };
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        const TermCode code = nextCode();
        termCode_.push_back(code);
        std::string lowered;
        // A term whose first form splits into more than one word is an expression. Expressions are
        // listed under PX/PA, all other terms under RH.
        termIsExpression_.push_back(SplitDescription(s_.terms[t].forms.front(), lowered).size() > 1);
        for (const auto& form : s_.terms[t].forms) {
            const std::string small = search::ToSmall(form);
            const auto [it, added] = termByForm_.emplace(small, t);
            // Forms are compared in small letters, so two spellings of one form inside the same
            // term are accepted, while the same form in two terms is refused.
            if (!added && it->second == t) {
                continue; // the same form written twice in one term ("ours|ours")
            }
            if (!added) {
                return fail("termes.tsv : le terme « " + utf8(form) + " » figure deux fois");
            }
            coder_.addTerm(small, code);
        }
    }
    // Words of the same value share one code. For example, two words for 3 both take the code
    // handed out the first time 3 is seen.
    std::map<int, TermCode> byValue;
    for (const auto& c : s_.countWords) {
        auto it = byValue.find(c.value);
        if (it == byValue.end()) {
            it = byValue.emplace(c.value, nextCode()).first;
        }
        coder_.addCountWord(c.word, it->second);
        // The value written in decimal digits is coded like its word, so "3" and its word code
        // alike.
        coder_.addCountWord(std::to_string(c.value), it->second);
    }
    countCodes_.assign(byValue.begin(), byValue.end());
    return true;
}

// Armorial codes must be unique, because families refer to armorials by code through
// armorialByCode_.
bool Compiler::checkArmorials() {
    for (size_t i = 0; i < s_.armorials.size(); ++i) {
        const auto& a = s_.armorials[i];
        if (!armorialByCode_.emplace(a.code, i).second) {
            return fail("armoriaux.tsv : le code « " + utf8(a.code) + " » figure deux fois");
        }
        // ¤ separates the fields and $ separates volumes in the AR record, so neither may appear
        // inside a field.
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
// Checks duplicate codes and region membership, and refuses any family whose place list names a
// code that is not in lieux.tsv.
bool Compiler::checkPlaces() {
    // The transparent comparator lets codes.find take the string_view given by ForEachPlace
    // without building a string.
    std::set<std::string, std::less<>> codes;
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
    // A second pass, because a region may list a country that appears after it in the file.
    // Countries are matched by name, not code.
    for (const auto& p : s_.places) {
        for (const auto& c : p.countries) {
            if (!countryNames.count(c)) {
                return fail("lieux.tsv : région « " + utf8(p.code) + " » : pays « " + utf8(c) + " » inconnu");
            }
        }
    }
    // Places are two-character codes: a table of every pair answers at once.
    std::vector<bool> known(search::kTermCodeCount, false);
    // Marks every two-character place code in a bitmap indexed by term code; longer codes are
    // still looked up in the set.
    for (const auto& code : codes) {
        if (code.size() == 2) {
            known[search::MakeTermCode(code[0], code[1])] = true;
        }
    }
    for (size_t i = 0; i < s_.families.size(); ++i) {
        const FamilyView f = s_.families[i];
        std::string_view unknown;
        // Visits every place of the family but keeps only the first unknown code for the message.
        ForEachPlace(f.places, [&](std::string_view code) {
            const bool found = code.size() == 2 ? known[search::MakeTermCode(code[0], code[1])]
                                                : codes.find(code) != codes.end();
            if (!found && unknown.empty()) {
                unknown = code;
            }
        });
        if (!unknown.empty()) {
            return fail("familles.tsv : « " + utf8(str(f.name)) + " » : lieu « " + utf8(str(unknown)) +
                        " » inconnu");
        }
    }
    return true;
}

// Depends on checkArmorials having filled armorialByCode_, so it must run after it.
bool Compiler::checkFamilies() {
    for (size_t i = 0; i < s_.families.size(); ++i) {
        const FamilyView f = s_.families[i];
        const auto it = armorialByCode_.find(str(f.armorial));
        if (it == armorialByCode_.end()) {
            return fail("familles.tsv : « " + utf8(str(f.name)) + " » : armorial « " + utf8(str(f.armorial)) +
                        " » inconnu");
        }
        const size_t volumes = s_.armorials[it->second].volumes.size();
        // An armorial without volumes requires volume '0'; one with three volumes accepts 'A', 'B'
        // and 'C' only.
        const bool volumeOk =
            volumes == 0 ? f.volume == '0' : f.volume >= 'A' && static_cast<size_t>(f.volume - 'A') < volumes;
        if (!volumeOk) {
            return fail("familles.tsv : « " + utf8(str(f.name)) + " » : volume « " +
                        std::string(1, f.volume) + " » absent de l'armorial « " + utf8(str(f.armorial)) +
                        " »");
        }
        // $ ends the blazon part of the text store record built in compileRange, so it may not
        // appear inside a blazon.
        if (f.blazon.find('$') != std::string::npos) {
            return fail("familles.tsv : « " + utf8(str(f.name)) +
                        " » : le caractère $ est réservé dans le blason");
        }
    }
    return true;
}

void Compiler::sortFamilies() {
    // Name order: the order of the keys folded name, zero byte, name, zero
    // byte, armorial, volume; the source order breaks the remaining ties, so
    // the order never depends on the sort. First the families are sorted on
    // the first eight bytes of their key, read as a number, without looking at
    // the families again; then each run of equal heads (a name shared by
    // several families, names of a common beginning) is sorted on whole keys
    // copied side by side, so that no comparison waits for memory. Both steps
    // work in two halves on two threads when the source is large.
    const size_t n = s_.families.size();
    // Ties on the head fall back to the source index, so the first sort is deterministic and
    // leaves each run in source order.
    struct Sorted {
        std::uint64_t head;
        std::uint32_t family;
        bool operator<(const Sorted& o) const { return head != o.head ? head < o.head : family < o.family; }
    };
    std::vector<Sorted> sorted(n);
    // The zero bytes end the folded name and the name, so a shorter name sorts before a longer one
    // that begins with it.
    const auto keyInto = [&](std::uint32_t i, std::string& key) {
        const FamilyView f = s_.families[i];
        search::FoldedCapitalsInto(f.name, key);
        key += '\0';
        key += f.name;
        key += '\0';
        key += f.armorial;
        key += f.volume;
    };
    const auto sortHeads = [&](size_t from, size_t to) {
        std::string key;
        for (size_t i = from; i < to; ++i) {
            keyInto(static_cast<std::uint32_t>(i), key);
            std::uint64_t head = 0;
            // Packs the first eight key bytes big-endian and pads with zeros. Comparing heads as
            // numbers is then the same as comparing those bytes as unsigned characters.
            for (size_t b = 0; b < 8; ++b) {
                head = head << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
            }
            sorted[i] = {head, static_cast<std::uint32_t>(i)};
        }
        // Each thread sorts only its own half of the array.
        std::sort(sorted.begin() + static_cast<long>(from), sorted.begin() + static_cast<long>(to));
    };
    const auto sortRuns = [&](size_t from, size_t to) {
        std::string keys;
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> local;
        std::string key;
        // A run is a span of equal heads. A run of one entry already has its place.
        for (size_t i = from; i < to;) {
            size_t end = i + 1;
            while (end < to && sorted[end].head == sorted[i].head) {
                ++end;
            }
            if (end - i > 1) {
                keys.clear();
                starts.clear();
                for (size_t k = i; k < end; ++k) {
                    // Ahead across runs: most runs are short.
                    if (k + 32 < to) {
                        s_.families.prefetchOffsets(sorted[k + 32].family);
                    }
                    if (k + 12 < to) {
                        s_.families.prefetchBytes(sorted[k + 12].family);
                    }
                    starts.push_back(static_cast<std::uint32_t>(keys.size()));
                    keyInto(sorted[k].family, key);
                    keys += key;
                }
                starts.push_back(static_cast<std::uint32_t>(keys.size()));
                local.resize(end - i);
                std::iota(local.begin(), local.end(), 0u);
                // Keys are compared as string views, whose standard traits compare bytes as
                // unsigned, matching the order of the heads.
                const auto keyOf = [&](std::uint32_t k) {
                    return std::string_view(keys).substr(starts[k], starts[k + 1] - starts[k]);
                };
                // The run is in source order: equal keys keep it.
                std::stable_sort(local.begin(), local.end(),
                                 [&](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); });
                // A copy of the run, because the permutation in local is applied over the same
                // slots it reads from.
                std::vector<Sorted> run(sorted.begin() + static_cast<long>(i),
                                        sorted.begin() + static_cast<long>(end));
                for (size_t k = 0; k < local.size(); ++k) {
                    sorted[i + k] = run[local[k]];
                }
            }
            i = end;
        }
    };
    // Below 20000 families the single-thread path is used.
    if (n >= 20000) {
        std::thread helper(sortHeads, n / 2, n);
        sortHeads(0, n / 2);
        helper.join();
        std::inplace_merge(sorted.begin(), sorted.begin() + static_cast<long>(n / 2), sorted.end());
        // The second half begins on a new head.
        size_t cut = n / 2;
        // Moves the cut past any run that straddles the middle, so no run is split between the two
        // threads sorting runs.
        while (cut < n && sorted[cut].head == sorted[cut - 1].head) {
            ++cut;
        }
        std::thread runs(sortRuns, cut, n);
        sortRuns(0, cut);
        runs.join();
    } else {
        sortHeads(0, n);
        sortRuns(0, n);
    }
    // order_ lists, by family number, the source family that takes it.
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        order_[i] = sorted[i].family;
    }
}

// Replaces every expansion by its abbreviation and checks that expanding the result again gives
// back the original text.
bool Compiler::shortenText(const std::string& text, std::string& out) const {
    out = text;
    // Abbreviations are applied from last to first, each replacing every non-overlapping
    // occurrence left to right in the text produced by the previous ones.
    for (auto it = s_.abbreviations.rbegin(); it != s_.abbreviations.rend(); ++it) {
        size_t at = out.find(it->expansion);
        if (at == std::string::npos) {
            continue;
        }
        std::string next;
        size_t start = 0;
        // Rebuilds the text in next. Only taken when at least one occurrence was found, so texts
        // without it are not copied.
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
    // For example, if no expansion and not this text holds any abbreviation's first character, the
    // round trip cannot differ and ExpandAbbrev is skipped.
    return !mayClash || search::ExpandAbbrev(out, abbreviations_) == text;
}

// Writes nSQR104, whose lines each begin with a two-letter record kind, and SQR105, which holds
// one postings line for each RH line, in the same order.
void Compiler::writeMainBundle() {
    FileText out;
    out.line("SQR104");
    // Writes one line per number of the prefix index, labelled with the record kind.
    const auto prefixes = [&](const char* kind, const search::PrefixIndex& index) {
        for (const auto number : index.numbers) {
            out.line(kind + std::to_string(number));
        }
    };
    const auto wordPrefixes = [](const WordIndex& index) {
        const auto& ids = index.sortedIds();
        return search::BuildPrefixIndex(ids.size(),
                                        [&](std::size_t i) { return std::string_view(index.word(ids[i])); });
    };
    // The index is built over family names in family-number order, so it requires sortFamilies to
    // have run.
    prefixes("AF", search::BuildPrefixIndex(order_.size(), [&](std::size_t i) {
                 // The offsets far ahead, then the bytes once those are in cache.
                 if (i + 32 < order_.size()) {
                     s_.families.prefetchOffsets(order_[i + 32]);
                 }
                 if (i + 12 < order_.size()) {
                     s_.families.prefetchBytes(order_[i + 12]);
                 }
                 return s_.families[order_[i]].name;
             }));
    prefixes("RN", wordPrefixes(nameWords_));
    prefixes("RC", wordPrefixes(commentWords_));
    // Armorial codes are two characters: one counter per pair.
    std::vector<size_t> familiesPerCode(search::kTermCodeCount, 0);
    // Counts families per two-character armorial code, using the same table size as the term
    // codes.
    for (size_t i = 0; i < s_.families.size(); ++i) {
        const std::string_view a = s_.families[i].armorial;
        ++familiesPerCode[search::MakeTermCode(a[0], a[1])];
    }
    // Each armorial's family count, taken from the per-code table for its AR record.
    std::map<std::string, size_t> familiesPerArmorial;
    for (const auto& a : s_.armorials) {
        familiesPerArmorial[a.code] = familiesPerCode[search::MakeTermCode(a.code[0], a.code[1])];
    }
    for (const auto& a : s_.armorials) {
        // Fields are labelled Z, N, T, A, C, R and D after each ¤. D gives the volume count, and
        // the volumes then follow, each ended by $.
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
    // Restores the value-to-code lookup so that each NB line can carry the code shared by its
    // value.
    std::map<int, TermCode> countCode(countCodes_.begin(), countCodes_.end());
    for (const auto& c : s_.countWords) {
        // For example, a count word of value 3 is written as NB, its two-character code, "03", and
        // then the word.
        out.line("NB" + search::TermCodeText(countCode[c.value]) + twoDigits(c.value) + c.word);
    }
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        for (const auto& form : s_.terms[t].forms) {
            out.line("TM" + search::TermCodeText(termCode_[t]) + search::ToSmall(form));
        }
    }
    // PM repeats every form of each first-level term; TM above lists all forms of all terms.
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (s_.terms[t].firstLevel) {
            for (const auto& form : s_.terms[t].forms) {
                out.line("PM" + search::TermCodeText(termCode_[t]) + search::ToSmall(form));
            }
        }
    }
    for (const auto& a : s_.abbreviations) {
        // The digit gives the abbreviation's length: "2" for two characters and "1" otherwise.
        out.line("RM" + std::string(a.abbreviation.size() == 2 ? "2" : "1") + a.abbreviation + a.expansion);
    }
    std::string pa;
    // PX gives the code, first form and posting count of each expression; the PA lines that follow
    // give their postings in the same term order.
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (termIsExpression_[t]) {
            out.line("PX" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()) +
                     "$" + std::to_string(blazonPostings_[t].size()));
        }
    }
    // Must keep the same filter and order as the PX loop above, so that the nth PA line belongs to
    // the nth PX line.
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (termIsExpression_[t]) {
            out.line("PA" + search::EncodePostings(blazonPostings_[t]));
        }
    }
    // The RH postings go to SQR105 instead of the bundle, one line for each RH line, kept aligned
    // by the same loop.
    FileText rhPostings;
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (!termIsExpression_[t]) {
            out.line("RH" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()) +
                     "$" + std::to_string(blazonPostings_[t].size()));
            rhPostings.line(search::EncodePostings(blazonPostings_[t]));
        }
    }
    // LS names, by first form, the terms marked as listed.
    for (size_t t = 0; t < s_.terms.size(); ++t) {
        if (s_.terms[t].listed) {
            out.line("LS" + search::TermCodeText(termCode_[t]) + search::ToSmall(s_.terms[t].forms.front()));
        }
    }
    // Sink errors are recorded by put() and reported through putFailed_ at the end of run().
    put("nSQR104", out.take());
    put("SQR105", rhPostings.take());
}
// Writes nSQR107: motto words and their postings, crest and supporter terms, classes, countries
// and regions.
void Compiler::writeSecondBundle() {
    FileText out;
    {
        int code = 0;
        std::vector<std::string> codes;
        // Motto words are numbered in sorted order with two base-129 digits, which is why
        // compileFamilies refuses more than kBase129² words.
        const auto ids = mottoWords_.sortedIds();
        for (const int id : ids) {
            codes.push_back(search::Encode129(static_cast<std::uint64_t>(code++), 2));
            out.line("DM" + codes.back() + mottoWords_.word(id));
        }
        // DC lines follow the DM lines in the same order and reuse their codes.
        for (size_t i = 0; i < ids.size(); ++i) {
            out.line("DC" + codes[i] + search::EncodePostings(mottoWords_.postings(ids[i])));
        }
    }
    // Only terms that occur at least once are written, first the header lines with counts and then
    // the postings lines, both in term order.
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
    // A class record is its name and ¤, then for each word its term code, the word as written and
    // §.
    for (const auto& c : s_.classes) {
        std::string record = "PC" + c.name + kFieldMark;
        for (const auto& w : c.words) {
            const auto it = termByForm_.find(search::ToSmall(w));
            // run() refused any class word not found in termByForm_, so this lookup always
            // succeeds.
            record += search::TermCodeText(termCode_[it->second]) + w + kItemEnd;
        }
        out.line(record);
    }
    // Countries are written before regions, whose records list country names, each ended by $.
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
    put("nSQR107", out.take());
}
// Compiles every family in number order, writes the per-family files and text store parts, and
// keeps the joined postings and word indexes for the bundles.
bool Compiler::compileFamilies() {
    const size_t n = order_.size();
    // The reverse map must be complete before the threads start, because both read it.
    termOfCode_.assign(search::kTermCodeCount, -1);
    for (size_t t = 0; t < termCode_.size(); ++t) {
        termOfCode_[termCode_[t]] = static_cast<int>(t);
    }
    // Two ranges of family numbers on two threads, the first ending on a
    // text store part, then joined.
    FamilyRange first, second;
    size_t half = n;
    // Splits only when there are at least two text parts of families, so each thread has a whole
    // part.
    if (n >= 2 * static_cast<size_t>(search::kFamiliesPerTextPart)) {
        // Rounds half down to a part boundary; with n = 5P + 3 families per part P, half is 2P, so
        // each thread's part files hold only its own families.
        half = n / 2 / search::kFamiliesPerTextPart * search::kFamiliesPerTextPart;
        std::thread helper([&] { compileRange(half, n, second); });
        compileRange(0, half, first);
        helper.join();
        first.append(std::move(second));
    } else {
        compileRange(0, n, first);
    }
    // With no families, an empty first text part is still written.
    if (n == 0) {
        put(search::TextPartFileName(1), "");
    }
    // The failure index is a family number; order_ maps it back to the source family for the
    // message.
    if (first.firstFailure != SIZE_MAX) {
        return fail("familles.tsv : « " + utf8(str(s_.families[order_[first.firstFailure]].name)) +
                    " » : une abréviation figure telle quelle dans ses textes");
    }
    // Posting lists of words are filled per family in family order, but a
    // word seen twice in one family must count once: WordIndex::post skips it.
    if (first.mottoWords.size() > static_cast<size_t>(search::kBase129 * search::kBase129)) {
        return fail("familles.tsv : trop de mots de devises (16641 au plus)");
    }
    // The range outputs are complete and in family order only after the join, so these files are
    // written here and not by the threads.
    put("SQR102", first.sqr102.take());
    put("nSQR103", first.names.take());
    put("SQR106", first.blazons.take());
    put("SQR108", first.crests.take());
    put("SQR109", first.supporters.take());
    put("SQR110", first.places.take());
    // Kept in the compiler for the bundle and word writers that run next.
    blazonPostings_ = std::move(first.blazonPostings);
    crestPostings_ = std::move(first.crestPostings);
    supporterPostings_ = std::move(first.supporterPostings);
    mottoWords_ = std::move(first.mottoWords);
    nameWords_ = std::move(first.nameWords);
    commentWords_ = std::move(first.commentWords);
    return true;
}

// Compiles families numbered from..to-1. Both threads share the read-only compiler state and write
// only to out and to the sink.
void Compiler::compileRange(std::size_t from, std::size_t to, FamilyRange& out) {
    const size_t count = to - from;
    // Reserve sizes are per-family estimates; they only reduce reallocation.
    out.sqr102.reserve(count * 5);
    out.names.reserve(count * 12);
    out.blazons.reserve(count * 14);
    out.crests.reserve(count * 3);
    out.supporters.reserve(count * 3);
    out.places.reserve(count * 5);
    out.blazonPostings.assign(termCode_.size(), {});
    out.crestPostings.assign(termCode_.size(), {});
    out.supporterPostings.assign(termCode_.size(), {});
    // Reads the coded description as consecutive two-character codes and posts the family once per
    // term. Codes that map to no term, such as count codes, are ignored.
    const auto post = [&](std::string_view coded, std::vector<std::vector<FamilyNumber>>& postings,
                          FamilyNumber f) {
        for (size_t i = 0; i + 1 < coded.size(); i += 2) {
            const int t = termOfCode_[search::CodeAt(coded, i / 2)];
            if (t >= 0) {
                auto& list = postings[static_cast<size_t>(t)];
                if (list.empty() || list.back() != f) {
                    list.push_back(f);
                }
            }
        }
    };
    std::string coded, text, shortened, word;
    FileText part;
    // f is both the position in order_ and the family number given to the family.
    for (size_t f = from; f < to; ++f) {
        // Families are visited in name order, far from their order in memory:
        // their offsets are asked for some steps ahead, their bytes a few steps
        // ahead once the offsets are in cache, to hide the cache misses.
        if (f + 12 < to) {
            s_.families.prefetchOffsets(order_[f + 12]);
        }
        if (f + 4 < to) {
            s_.families.prefetchBytes(order_[f + 4]);
        }
        const FamilyView family = s_.families[order_[f]];
        const auto number = static_cast<FamilyNumber>(f);
        // SQR102 holds one line per family: armorial code followed by the volume character.
        out.sqr102.part(family.armorial);
        out.sqr102.part(family.volume);
        out.sqr102.end();
        out.names.line(family.name);
        coder_.code(family.blazon, coded);
        out.blazons.line(coded);
        post(coded, out.blazonPostings, number);
        coder_.code(family.crest, coded);
        out.crests.line(coded);
        post(coded, out.crestPostings, number);
        coder_.code(family.supporters, coded);
        out.supporters.line(coded);
        post(coded, out.supporterPostings, number);
        // Place codes are written end to end on one line per family.
        ForEachPlace(family.places, [&](std::string_view code) { out.places.part(code); });
        out.places.end();

        // For example, a blazon B with crest C and motto M gives "B$Cimier : C Devise : M"; empty
        // parts are left out along with their labels.
        text.clear();
        text += family.blazon;
        text += '$';
        bool firstText = true;
        // The first non-empty part has no leading space, so a text with only a comment is "B$"
        // followed by the comment.
        const auto add = [&](const char* label, std::string_view value) {
            if (value.empty()) {
                return;
            }
            text += firstText ? "" : " ";
            text += label;
            text += value;
            firstText = false;
        };
        add("Cimier : ", family.crest);
        add("Supports : ", family.supporters);
        add("Devise : ", family.motto);
        add("", family.comment);
        // Stops this range at the first family whose text cannot be shortened and restored. Files
        // already put stay in the sink, and the caller reports the failure.
        if (!shortenText(text, shortened)) {
            out.firstFailure = f;
            return;
        }
        // The shortened text is re-encoded with the swapped alphabet before it goes into the text
        // store part.
        part.line(common::SwapAlphabet(shortened, common::SwapDirection::Encode));
        // Family f goes to part f / P + 1, counted from one. A part is written when its last
        // family is done, or at the final family of the whole source.
        if ((f + 1) % search::kFamiliesPerTextPart == 0 || f + 1 == order_.size()) {
            put(search::TextPartFileName(static_cast<int>(f / search::kFamiliesPerTextPart + 1)),
                part.take());
        }

        // Motto and name words are indexed in capitals; comment words, below, in small letters.
        forEachTextWord(family.motto, [&](std::string_view w) {
            search::ToCapitalsInto(w, word);
            out.mottoWords.post(out.mottoWords.id(word), number);
        });
        forEachTextWord(family.name, [&](std::string_view w) {
            search::ToCapitalsInto(w, word);
            out.nameWords.post(out.nameWords.id(word), number);
        });
        forEachTextWord(family.comment, [&](std::string_view w) {
            search::ToSmallInto(w, word);
            out.commentWords.post(out.commentWords.id(word), number);
        });
    }
}

// Numbers words in sorted order with three base-129 digits, and writes each word's line and
// postings line with the same code.
void Compiler::writeWordFiles(const WordIndex& index, const char* wordsFile, const char* postingsFile) {
    FileText words, postings;
    std::uint64_t code = 0;
    for (const int id : index.sortedIds()) {
        const std::string c = search::Encode129(code++, 3);
        words.line(c + index.word(id));
        postings.line(c + search::EncodePostings(index.postings(id)));
    }
    put(wordsFile, words.take());
    put(postingsFile, postings.take());
}

// Returns false on the first failed check or sink write, with the message in the error string
// given to the constructor.
bool Compiler::run() {
    // Collects the first character of each abbreviation, which shortenText uses to decide when the
    // round trip must be checked.
    for (const auto& a : s_.abbreviations) {
        abbreviations_.push_back({a.abbreviation, a.expansion});
        abbreviationStarts_ += a.abbreviation.front();
    }
    // Computed once for the whole source: if any expansion contains such a character, every text
    // is checked.
    for (const auto& a : s_.abbreviations) {
        abbreviationsMayClash_ =
            abbreviationsMayClash_ || a.expansion.find_first_of(abbreviationStarts_) != std::string::npos;
    }
    // assignTermCodes must come first because run() checks class words against termByForm_, and
    // checkFamilies needs the armorials checked before it.
    if (!assignTermCodes() || !checkArmorials() || !checkPlaces() || !checkFamilies()) {
        return false;
    }
    for (const auto& c : s_.classes) {
        if (c.name.find(kFieldMark) != std::string::npos) {
            return fail("classes.tsv : « " + utf8(c.name) + " » : le caractère ¤ est réservé");
        }
        for (const auto& w : c.words) {
            if (!termByForm_.count(search::ToSmall(w))) {
                return fail("classes.tsv : « " + utf8(c.name) + " » : terme « " + utf8(w) +
                            " » absent de termes.tsv");
            }
        }
    }
    // Refused before sorting, so that family numbers fit their type.
    if (s_.families.size() > kMaxFamilies) {
        return fail(TooManyFamiliesText());
    }
    sortFamilies();
    if (!compileFamilies()) {
        return false;
    }
    // The word lists are sorted before the writers share them; the word
    // files are written on a second thread beside the two bundles.
    mottoWords_.sortedIds();
    nameWords_.sortedIds();
    commentWords_.sortedIds();
    // The word files depend only on the word indexes, so they are written beside the two bundles.
    std::thread wordWriter([&] {
        writeWordFiles(nameWords_, "nSQR111", "SQR112");
        writeWordFiles(commentWords_, "nSQR114", "SQR115");
        // These files are written empty so that the folder has every expected file.
        for (const char* unused : {"SQR117", "SQR118", "SQR119"}) {
            put(unused, "");
        }
    });
    writeMainBundle();
    writeSecondBundle();
    wordWriter.join();
    // The bundle writers ignore put()'s result, so any sink failure is reported here.
    return !putFailed_;
}

// A folder written beside the target, then swapped in by renames: a reader or
// an interrupted build never sees a mix of old and new files, and the
// previous database stays whole until the new one is complete.
class StagedFolder {
public:
    // A path ending in a separator has no filename, so its parent is used; "db/" stages into
    // "db.tmp" plus the process id beside "db".
    explicit StagedFolder(const std::filesystem::path& folder)
        : target_(folder.has_filename() ? folder : folder.parent_path()),
          staging_(target_.string() + ".tmp" + std::to_string(::getpid())),
          previous_(target_.string() + ".old" + std::to_string(::getpid())) {}
    // An uncommitted build leaves nothing behind: the staging folder is removed and the target is
    // not touched.
    ~StagedFolder() {
        if (!committed_) {
            std::error_code ec;
            std::filesystem::remove_all(staging_, ec);
        }
    }
    // Clears staging left by an earlier run of a process with the same id before creating it
    // again.
    bool open(std::string& error) {
        std::error_code ec;
        std::filesystem::remove_all(staging_, ec);
        std::filesystem::create_directories(staging_, ec);
        if (ec) {
            error = staging_.string() + " : " + ec.message();
            return false;
        }
        return true;
    }
    // May be called from several threads at once, for different files.
    bool write(const std::string& name, const std::string& bytes, std::string& error) const {
        // Each call opens its own stream, so threads writing different names share no state.
        std::ofstream out(staging_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            error = (staging_ / name).string() + " : écriture impossible";
            return false;
        }
        return true;
    }
    // Moves the old folder aside, moves the staging folder in and only then deletes the old one.
    bool commit(std::string& error) {
        namespace fs = std::filesystem;
        std::error_code ec;
        // If the target does not exist, the staging folder is renamed in directly.
        const bool hadTarget = fs::exists(target_, ec);
        if (hadTarget) {
            fs::rename(target_, previous_, ec);
            if (ec) {
                error = target_.string() + " : " + ec.message();
                return false;
            }
        }
        // If this rename fails the old folder is moved back, so the target still holds the
        // previous database.
        fs::rename(staging_, target_, ec);
        if (ec) {
            if (hadTarget) {
                std::error_code back;
                fs::rename(previous_, target_, back);
            }
            error = target_.string() + " : " + ec.message();
            return false;
        }
        committed_ = true;
        // Errors removing the old folder are ignored; the new database is already in place.
        fs::remove_all(previous_, ec);
        return true;
    }

private:
    std::filesystem::path target_, staging_, previous_;
    bool committed_ = false;
};

// Each file is written into the staging folder as soon as it is complete,
// and its bytes released.
class FolderSink : public FileSink {
public:
    // Holds a reference, so the StagedFolder must outlive the sink and the compilation.
    explicit FolderSink(const StagedFolder& folder) : folder_(folder) {}
    bool put(const std::string& name, std::string bytes, std::string& error) override {
        return folder_.write(name, bytes, error);
    }

private:
    const StagedFolder& folder_;
};

} // namespace

// Compiles with every file kept in memory under its name, and returns nothing when any step fails.
std::optional<ServerFiles> CompileArmorialDatabase(const ArmorialSource& source, std::string& error) {
    MemorySink sink;
    if (!Compiler(source, sink, error).run()) {
        return std::nullopt;
    }
    return std::move(sink.files);
}

// commit runs only when compilation succeeded; otherwise the StagedFolder destructor removes the
// partial staging folder.
bool BuildArmorialDatabase(const ArmorialSource& source, const std::filesystem::path& folder,
                           std::string& error) {
    StagedFolder staged(folder);
    if (!staged.open(error)) {
        return false;
    }
    FolderSink sink(staged);
    return Compiler(source, sink, error).run() && staged.commit(error);
}

// Stops at the first file that cannot be written, leaving the target untouched.
bool WriteServerFiles(const ServerFiles& files, const std::filesystem::path& folder, std::string& error) {
    StagedFolder staged(folder);
    if (!staged.open(error)) {
        return false;
    }
    for (const auto& [name, bytes] : files) {
        if (!staged.write(name, bytes, error)) {
            return false;
        }
    }
    return staged.commit(error);
}

} // namespace sqrbuild
