/*
 * Runs a search as a chain of steps over family numbers held in an optional running set. Groups,
 * word, crest and blazon steps build their own list, which apply intersects with the running set;
 * armorials, places and the two exclusion steps replace it by filtering the domain, which is the
 * running set or, before any step, every family. run refuses a blazon whose excluded words share a
 * code with its wanted words, runs the steps in a fixed order and skips the rest once the set is
 * empty. Families with a negative armorial number are then dropped unless the database marks every
 * family registered. ValidateAndSearch checks the criteria first, and AssistantMessages turns the
 * outcome into messages.
 */
#include "search/engine/search.h"

#include "search/engine/family_tests.h"
#include "search/query/validation.h"
#include "search/query/word_parsers.h"

#include "common/parallel_for.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace search {
namespace {

// Holds the database, criteria, active codes and progress callback by reference, so it must not
// outlive the call that builds it; running_ and classItems_ carry state from one step to the next.
class SearchRun {
public:
    SearchRun(const ArmorialDb& db, const SearchCriteria& c, const std::vector<std::string>& activeCodes,
              const SearchProgress& progress)
        : db_(db), c_(c), activeCodes_(activeCodes), progress_(progress) {}

    SearchOutcome run();

private:
    // An empty running set means no later step can add a family; before any step there is no set
    // and nothing is stopped.
    bool stopped() const { return running_ && running_->empty(); }
    // The first list is taken as it is; each later one is intersected with the running set.
    void apply(FamilySet list) { running_ = running_ ? IntersectSampled(list, *running_) : std::move(list); }
    void tick(size_t position, size_t total) {
        // Progress is reported at positions 0, 4096, 8192 and so on, to keep callback calls rare.
        if (progress_ && (position & 4095) == 0) {
            progress_(position, total);
        }
    }
    FamilySet postings(const std::string* encoded) const {
        // A code with no postings gives an empty set, which then empties any intersection.
        return encoded ? DecodePostings(*encoded, db_.familyCount()) : FamilySet{};
    }
    // The decoded postings of a blazon code, held by the database.
    const FamilySet& blazonPostings(TermCode code) const {
        // The static empty set lets an unknown code still be returned by reference.
        static const FamilySet none;
        const CountedTerm* t = db_.blazonTerm(code);
        return t ? t->families : none;
    }
    static const std::string* find(const std::unordered_map<std::string, std::string>& map,
                                   const std::string& code) {
        const auto it = map.find(code);
        return it == map.end() ? nullptr : &it->second;
    }
    // Every family of the running set, or every family when none has started.
    FamilySet domain() const {
        if (running_) {
            return *running_;
        }
        // Every family number from 0 to familyCount − 1, in increasing order.
        FamilySet all(db_.familyCount());
        for (FamilyNumber f = 0; f < all.size(); ++f) {
            all[f] = f;
        }
        return all;
    }
    // The families `keep` accepts, in their order. When it reads a column,
    // the column's lines are asked for ahead of the test, so that the misses
    // of families far apart overlap; and a long list is cut in two halves
    // tested on two threads, whose results are joined in order, since most of
    // the time goes in waiting for the memory. Such a `keep` must be safe to
    // call from both threads at once.
    template <typename Keep>
    FamilySet filter(const FamilySet& families, Keep keep, const StringColumn* column = nullptr) {
        constexpr size_t kWorthTwoThreads = 16384;
        // Two threads only with a column to prefetch, at least 16384 families and two hardware
        // threads; anything else runs on the caller's thread.
        if (!column || families.size() < kWorthTwoThreads || std::thread::hardware_concurrency() < 2) {
            return filterPart(families, 0, families.size(), keep, column, true);
        }
        const size_t half = families.size() / 2;
        FamilySet halves[2];
        common::ParallelFor(2, [&](std::size_t h) {
            // Only the first half reports progress, so the callback is never called from two
            // threads at once; its total is the half, not the whole list.
            halves[h] = h == 0 ? filterPart(families, 0, half, keep, column, true)
                               : filterPart(families, half, families.size(), keep, column, false);
        });
        // The second half is appended after the first, keeping the input order, which later merges
        // over sorted lists rely on.
        halves[0].insert(halves[0].end(), halves[1].begin(), halves[1].end());
        return std::move(halves[0]);
    }
    template <typename Keep>
    FamilySet filterPart(const FamilySet& families, size_t begin, size_t end, Keep& keep,
                         const StringColumn* column, bool reportsProgress) {
        constexpr size_t kOffsetsAhead = 64, kLinesAhead = 24;
        FamilySet out;
        // A quarter of the range is only a first guess; the vector grows past it when more pass.
        out.reserve((end - begin) / 4);
        for (size_t i = begin; i < end; ++i) {
            if (reportsProgress) {
                tick(i, end);
            }
            if (column) {
                if (i + kOffsetsAhead < end) {
                    column->prefetchOffset(families[i + kOffsetsAhead]);
                }
                if (i + kLinesAhead < end) {
                    column->prefetchLine(families[i + kLinesAhead]);
                }
            }
            if (keep(families[i])) {
                out.push_back(families[i]);
            }
        }
        return out;
    }

    FamilySet classUnion(const std::vector<WordClass>& classes, int number) const;
    void groups();
    void wordKind(const std::string& text, const WordList& list, const std::vector<std::string>& matchWords,
                  const std::unordered_map<std::string, std::string>& postingsByCode);
    void crestKind(const std::string& text, const WordList& list,
                   const std::unordered_map<std::string, std::string>& postingsByCode,
                   const StringColumn& column);
    // The candidates of a blazon search: every query word occurs in a family
    // that passes, so the postings of the rarest are narrowed by those of the
    // other words (merges over sorted lists) before any description is read.
    // A list many times longer than the candidates, or holding a quarter of
    // the families or more (it would set few aside), is left to the test.
    FamilySet narrowed(const FamilySet& rarestPostings, const CodedQuery& query, TermCode rarest) const {
        // The rarest code is skipped by value, so a word repeated with that code is not
        // intersected again.
        std::vector<const FamilySet*> others;
        for (const auto& w : query.words) {
            if (w.code != rarest) {
                others.push_back(&blazonPostings(w.code));
            }
        }
        // Smallest lists first, so the candidates shrink early and later lists are judged against
        // a smaller count.
        std::sort(others.begin(), others.end(),
                  [](const FamilySet* a, const FamilySet* b) { return a->size() < b->size(); });
        FamilySet candidates = rarestPostings;
        for (const FamilySet* other : others) {
            // E.g. 100 candidates among 10000 families: a list of 700 is merged (700 ≤ 800 and 700
            // ≤ 2500), a list of 900 is left to the description test.
            if (other->size() <= 8 * candidates.size() && other->size() <= db_.familyCount() / 4) {
                candidates = IntersectSampled(candidates, *other);
            }
        }
        return candidates;
    }
    void blazon();
    void armorials();
    void places();
    void excludedWords();
    void excludedGroups();

    const ArmorialDb& db_;
    const SearchCriteria& c_;
    const std::vector<std::string>& activeCodes_;
    const SearchProgress& progress_;
    std::optional<FamilySet> running_;
    bool overflow_ = false;
    int classItems_ = 0;
};

FamilySet SearchRun::classUnion(const std::vector<WordClass>& classes, int number) const {
    std::vector<const FamilySet*> lists;
    for (const auto& cls : classes) {
        if (cls.number != number) {
            continue;
        }
        for (const auto& e : cls.entries) {
            if (e.selected) {
                // Only the selected entries of classes with that number contribute their postings.
                lists.push_back(&blazonPostings(e.code));
            }
        }
    }
    return UnionOfLists(lists);
}

void SearchRun::groups() {
    const std::vector<int> items = ParseClassItems(c_.groupsText, c_.includeClasses);
    // classItems_ is read by blazon for the strict count, so this step has to run before the
    // blazon step.
    classItems_ = static_cast<int>(items.size());
    std::optional<FamilySet> list;
    for (const int number : items) {
        FamilySet u = classUnion(c_.includeClasses, number);
        // Unions are intersected across class numbers: a family must match one selected entry of
        // each class item.
        list = list ? IntersectSampled(u, *list) : std::move(u);
    }
    if (list) {
        // With no parsed item, the running set is left unchanged.
        apply(std::move(*list));
    }
}

void SearchRun::wordKind(const std::string& text, const WordList& list,
                         const std::vector<std::string>& matchWords,
                         const std::unordered_map<std::string, std::string>& postingsByCode) {
    const Tanaly t = ParseWildcardWords(text, matchWords, list.codes);
    // Once set, overflow stays set for the rest of the run.
    overflow_ = overflow_ || t.overflow;
    std::optional<FamilySet> found;
    for (const auto& w : t.words) {
        FamilySet p = postings(find(postingsByCode, w.code));
        // Every plain word is required, so their postings are intersected.
        found = found ? IntersectSampled(p, *found) : std::move(p);
    }
    // OR groups are skipped once the plain words found nothing, since an intersection cannot bring
    // families back.
    if (!found || !found->empty()) {
        for (const auto& group : t.orGroups) {
            std::vector<FamilySet> lists;
            for (const auto& alt : group) {
                lists.push_back(postings(find(postingsByCode, alt.code)));
            }
            FamilySet u = UnionOfAll(std::move(lists));
            found = found ? IntersectSampled(u, *found) : std::move(u);
        }
    }
    // Without words or groups there is no list, and the step changes nothing.
    if (found) {
        apply(std::move(*found));
    }
}

void SearchRun::crestKind(const std::string& text, const WordList& list,
                          const std::unordered_map<std::string, std::string>& postingsByCode,
                          const StringColumn& column) {
    const Tanaly t = ParseCrestWords(text, db_, list);
    const CodedQuery query = CodedQuery::From(t, 0);
    std::optional<FamilySet> found;
    if (!t.words.empty()) {
        const auto countOf = [&](const std::string& code) -> std::int64_t {
            for (size_t i = 0; i < list.codes.size() && i < list.counts.size(); ++i) {
                if (list.codes[i] == code) {
                    return list.counts[i];
                }
            }
            // A code missing from the list counts 0, which makes its word the rarest.
            return 0;
        };
        const QueryWord* rarest = &t.words.front();
        std::int64_t fewest = countOf(rarest->code);
        for (const auto& w : t.words) {
            // Strictly fewer only, so of equal counts the earlier word stays the rarest.
            if (const std::int64_t n = countOf(w.code); n < fewest) {
                fewest = n;
                rarest = &w;
            }
        }
        found = filter(
            postings(find(postingsByCode, rarest->code)),
            [&](FamilyNumber f) {
                const std::string_view c = column[f];
                // A family without a description never passes, even when it is in the postings.
                return !c.empty() && CrestTest(c, query);
            },
            &column);
    }
    if (!found || !found->empty()) {
        for (const auto& group : t.orGroups) {
            FamilySet u;
            for (const auto& alt : group) {
                UnionInto(u, postings(find(postingsByCode, alt.code)));
            }
            found = found ? IntersectSampled(u, *found) : std::move(u);
        }
    }
    if (found) {
        apply(std::move(*found));
    }
}

void SearchRun::blazon() {
    const Tanaly t = ParseBlazonWords(c_.blazonText, db_, c_.ignoreTinctures);
    // Class items count toward the strict test only when the groups step is in use.
    const CodedQuery query = CodedQuery::From(t, c_.groupsOn && !c_.groupsText.empty() ? classItems_ : 0);
    const auto passes = [&](FamilyNumber f) {
        thread_local std::string buffer; // one per thread of the filter
        std::string_view c = db_.codedBlazons[f];
        if (c.empty()) {
            return false;
        }
        if (c_.ignoreTinctures) {
            // The strict test wants as many codes as the query: most
            // descriptions are told apart by counting, without a copy.
            if (c_.strict && !HasCodesWithout(c, db_.isTincture, query.expectedCodes)) {
                return false;
            }
            // From here `c` points into this thread's buffer, valid until its next call.
            c = WithoutTinctures(c, db_.isTincture, buffer);
        }
        return c_.strict ? StrictTest(c, query) : PlainTest(c, query);
    };
    std::optional<FamilySet> found;
    if (!t.words.empty()) {
        const CodedWord* rarest = &query.words.front();
        std::int64_t fewest = db_.blazonCount(rarest->code);
        for (const auto& w : query.words) {
            // Rarity comes from the database counts of blazon codes, so the postings scanned are
            // the shortest of the query's words.
            if (const std::int64_t n = db_.blazonCount(w.code); n < fewest) {
                fewest = n;
                rarest = &w;
            }
        }
        // A family passes only when the rarest word occurs in it, so testing
        // that word's postings finds the same families as testing every
        // family; the running set is tested instead when it is the shorter.
        if (running_ && !running_->empty() && static_cast<std::int64_t>(running_->size()) < fewest) {
            found = filter(*running_, passes, &db_.codedBlazons);
        } else {
            const FamilySet& postings = blazonPostings(rarest->code);
            // With a single word without count code, no associated group and no strict count, the
            // plain test only asks that the word occurs, so its postings are taken with no
            // description read.
            const bool impliedByPostings = query.words.size() == 1 && rarest->countCode < 0 &&
                                           query.associatedGroups.empty() && !c_.strict;
            found = impliedByPostings
                        ? postings
                        : filter(narrowed(postings, query, rarest->code), passes, &db_.codedBlazons);
        }
    }
    if (!found || !found->empty()) {
        // An OR group keeps the families holding one of its codes: the union
        // of their postings.
        for (const auto& group : t.orGroups) {
            std::vector<const FamilySet*> lists;
            for (const auto& alt : group) {
                // OR alternatives hold text codes and are turned into term codes here.
                lists.push_back(&blazonPostings(MakeTermCode(alt.code)));
            }
            FamilySet u = UnionOfLists(lists);
            found = found ? IntersectSampled(u, *found) : std::move(u);
        }
    }
    if (found) {
        apply(std::move(*found));
    }
}

void SearchRun::armorials() {
    // Without a running set the filter starts from every family, so that a
    // later exclusion step still searches only the ticked armorials.
    running_ = filter(domain(), [&](FamilyNumber f) {
        const int a = db_.familyArmorial(f);
        return a < 0 || static_cast<size_t>(a) >= c_.armorials.size() ||
               c_.armorials[static_cast<size_t>(a)].state != "P";
    });
}

void SearchRun::places() {
    // With no place tables the step does nothing and the running set is left as it was.
    if (db_.countries.empty() && db_.regions.empty()) {
        return;
    }
    std::vector<bool> active(kTermCodeCount, false);
    for (const auto& code : activeCodes_) {
        // Only a two-character code marks its slot true.
        active[MakeTermCode(code)] = code.size() == 2;
    }
    running_ = filter(
        domain(),
        [&](FamilyNumber f) {
            const std::string_view codes = db_.places[f];
            for (size_t i = 0; i + 1 < codes.size(); i += 2) {
                // The code at byte i is code number i / 2.
                if (active[CodeAt(codes, i / 2)]) {
                    return true;
                }
            }
            return false;
        },
        &db_.places);
}

void SearchRun::excludedWords() {
    const CodedQuery excluded =
        CodedQuery::From(ParseBlazonWords(c_.excludedWordsText, db_, c_.ignoreTinctures), 0);
    // Read before the filter replaces running_, so the lambda sees whether an earlier step had
    // run.
    const bool started = running_.has_value();
    running_ = filter(
        domain(),
        [&](FamilyNumber f) {
            thread_local std::string buffer; // one per thread of the filter
            const std::string_view raw = db_.codedBlazons[f];
            // Before any other step, families without a description are dropped; after one, they
            // are kept, since nothing in them can be excluded.
            if (!started && raw.empty()) {
                return false;
            }
            return c_.ignoreTinctures ? ExclusionTest(WithoutTinctures(raw, db_.isTincture, buffer), excluded)
                                      : ExclusionTest(raw, excluded);
        },
        &db_.codedBlazons);
}

void SearchRun::excludedGroups() {
    std::vector<FamilySet> lists;
    for (const int number : ParseClassItems(c_.excludedGroupsText, c_.excludeClasses)) {
        lists.push_back(classUnion(c_.excludeClasses, number));
    }
    const FamilySet excluded = UnionOfAll(std::move(lists));
    // Families holding any excluded class item are removed from the domain.
    running_ = Difference(domain(), excluded);
}

SearchOutcome SearchRun::run() {
    SearchOutcome out;
    // A step counts only when ticked and its text is not empty; armorials and places pass "on", so
    // they depend on the tick alone.
    const auto used = [](bool on, const std::string& text) { return on && !text.empty(); };
    if (used(c_.blazonOn, c_.blazonText) && used(c_.excludedWordsOn, c_.excludedWordsText)) {
        const Tanaly wanted = ParseBlazonWords(c_.blazonText, db_, c_.ignoreTinctures);
        const Tanaly excluded = ParseBlazonWords(c_.excludedWordsText, db_, c_.ignoreTinctures);
        // Any code shared by an excluded and a wanted word refuses the search before any step
        // runs.
        for (const auto& e : excluded.words) {
            for (const auto& w : wanted.words) {
                if (e.code == w.code) {
                    out.status = SearchOutcome::Status::Refused;
                    return out;
                }
            }
        }
    }
    const auto step = [&](bool on, const std::string& text, auto&& fn) {
        if (!stopped() && used(on, text)) {
            fn();
        }
    };
    // Groups come first because blazon reads classItems_ from this step.
    step(c_.groupsOn, c_.groupsText, [&] { groups(); });
    step(c_.mottoOn, c_.mottoText,
         [&] { wordKind(c_.mottoText, db_.mottoWords, db_.mottoWords.words, db_.mottoPostings); });
    step(c_.namesOn, c_.namesText,
         [&] { wordKind(c_.namesText, db_.nameWords, db_.nameWords.words, db_.namePostings); });
    step(c_.commentsOn, c_.commentsText, [&] {
        wordKind(c_.commentsText, db_.commentWords, db_.commentWords.typeAhead, db_.commentPostings);
    });
    step(c_.crestOn, c_.crestText,
         [&] { crestKind(c_.crestText, db_.crestWords, db_.crestPostings, db_.codedCrests); });
    step(c_.supportersOn, c_.supportersText, [&] {
        crestKind(c_.supportersText, db_.supporterWords, db_.supporterPostings, db_.codedSupporters);
    });
    step(c_.blazonOn, c_.blazonText, [&] { blazon(); });
    step(c_.armorialsOn, "on", [&] { armorials(); });
    step(c_.placesOn, "on", [&] { places(); });
    step(c_.excludedWordsOn, c_.excludedWordsText, [&] { excludedWords(); });
    step(c_.excludedGroupsOn, c_.excludedGroupsText, [&] { excludedGroups(); });

    out.overflow = overflow_;
    // When no step ran at all, the result is empty and the status NothingFound.
    FamilySet found = running_ ? std::move(*running_) : FamilySet{};
    // Counted before unregistered families are dropped, so an empty result can still report how
    // many were found.
    out.countBeforeCheck = found.size();
    if (!db_.everyFamilyRegistered) {
        std::erase_if(found, [&](FamilyNumber f) { return db_.familyArmorial(f) < 0; });
    }
    out.status = found.empty() ? SearchOutcome::Status::NothingFound : SearchOutcome::Status::Found;
    out.results = std::move(found);
    return out;
}

} // namespace

SearchOutcome RunSearch(const ArmorialDb& db, const SearchCriteria& criteria,
                        const std::vector<std::string>& activeCodes, const SearchProgress& progress) {
    return SearchRun(db, criteria, activeCodes, progress).run();
}

AssistantOutcome ValidateAndSearch(const ArmorialDb& db, SearchCriteria& criteria,
                                   const SearchProgress& progress) {
    AssistantOutcome out;
    // Active codes are rebuilt before the check, so the places warning is set even when the search
    // is refused.
    const std::vector<std::string> active = RebuildActiveCodes(criteria, db, out.placesWarning);
    switch (CheckCriteria(criteria)) {
    case Validation::RefusedPlacesOrArmorialsAlone:
        out.refusedAlone = true;
        return out;
    case Validation::NothingTicked:
        out.nothingTicked = true;
        return out;
    case Validation::Run:
        break;
    }
    out.summary = BuildSummary(criteria);
    out.search = RunSearch(db, criteria, active, progress);
    return out;
}

std::vector<SearchMessage> AssistantMessages(const AssistantOutcome& outcome) {
    std::vector<SearchMessage> messages;
    if (outcome.placesWarning) {
        // The places warning comes first, whatever else follows.
        messages.push_back(EntryMessage(kMessageNoPlace));
    }
    if (outcome.refusedAlone) {
        messages.push_back(EntryMessage(kMessagePlacesArmorials));
        return messages;
    }
    if (outcome.nothingTicked) {
        // Nothing ticked gives no message beyond a places warning.
        return messages;
    }
    if (outcome.search.status == SearchOutcome::Status::Refused) {
        messages.push_back(EntryMessage(kMessageSameWord));
        return messages;
    }
    if (outcome.search.results.empty()) {
        // Families were found but all were dropped as unregistered.
        if (outcome.search.countBeforeCheck > 0) {
            messages.push_back(UnregisteredFamiliesMessage(outcome.search.countBeforeCheck));
        }
        messages.push_back(EntryMessage(kMessageNoResult));
    }
    // The wildcard overflow message is added whether or not families were found.
    if (outcome.search.overflow) {
        messages.push_back(WildcardOverflowMessage());
    }
    return messages;
}

} // namespace search
