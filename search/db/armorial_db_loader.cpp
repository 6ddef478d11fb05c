/*
 * Builds an ArmorialDb from the collection's files. Loader::run fetches the record files nSQR104
 * and nSQR107 and splits each into payloads keyed by their two-character kind. It then fills the
 * tables stage by stage, reads the family columns, and finally reads the word files. Every fetch
 * goes through fetchFile, which applies the byte limit and turns a missing, refused or throwing
 * fetch into an empty text plus a LoadFailure. Loading therefore goes on and returns the database
 * built so far together with its failures. The order matters: RM abbreviations come before the
 * blazon text store is reset with them, TM/PM before the tinctures, and RH/PX before SQR105, PA
 * and the family count that the decoded postings depend on.
 */
#include "search/db/armorial_db_loader.h"

#include "common/cp1252.h"
#include "common/text_lines.h"
#include "search/db/fixed_tables.h"
#include "search/db/record_parsers.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <string_view>
#include <unordered_map>

namespace search {
namespace {

// A literal that cannot be converted to CP1252 gives an empty message rather than an error.
std::string cp(const char* utf8) {
    return common::Utf8ToCp1252(utf8).value_or(std::string());
}

// The payloads of the records of one file, by kind, in file order.
struct Records {
    std::map<std::string, std::vector<std::string>> byKind;
    // Unlike std::map::operator[], this never inserts: an absent kind yields a shared empty
    // vector, so byKind.count still tells which kinds the file held.
    const std::vector<std::string>& operator[](const std::string& kind) const {
        static const std::vector<std::string> none;
        const auto it = byKind.find(kind);
        return it == byKind.end() ? none : it->second;
    }
};

class Loader {
public:
    // fetch, progress and limit are kept by reference and must outlive the Loader; LoadArmorialDb
    // builds and runs it in a single expression.
    Loader(const FetchFile& fetch, const LoadProgress& progress, const common::FileByteLimit& limit)
        : fetch_(fetch), progress_(progress), limit_(limit), db_(std::make_unique<ArmorialDb>()) {}

    ArmorialLoad run();

private:
    // The file's bytes, or "" after recording why it could not be had or
    // was refused: a file over its bound is dropped before any table is built.
    std::string fetchFile(const std::string& name) {
        Fetched fetched;
        // Any exception from the fetch or the limit becomes a failure for this file. Out-of-memory
        // gets its own reason.
        try {
            if (fetch_) {
                const std::string path = std::string(kBasesFolder) + name;
                fetched = fetch_(path);
                // The limit is asked per path; RefuseLargerThan turns an oversized file into a
                // failure before any parsing.
                if (limit_) {
                    fetched = common::RefuseLargerThan(std::move(fetched), limit_(path));
                }
            }
        } catch (const std::bad_alloc&) {
            fetched = Fetched::Failure(cp("mémoire insuffisante"));
        } catch (...) {
            fetched = Fetched::Failure(cp("erreur de téléchargement"));
        }
        if (!fetched.bytes) {
            // A failure that carries no error text is reported with the generic not-found reason.
            fail(name, fetched.error.empty() ? cp("fichier introuvable ou inaccessible") : fetched.error);
            return {};
        }
        return std::move(*fetched.bytes);
    }
    void fail(const std::string& file, std::string reason) { failures_.push_back({file, std::move(reason)}); }
    void step(int entry) {
        if (progress_) {
            progress_(entry);
        }
    }
    Records splitRecords(const std::string& text, bool skipFirst);
    // The records of a file that must hold at least one of `kinds`.
    Records recordFile(const std::string& name, bool skipFirst,
                       std::initializer_list<std::string_view> kinds);
    void readPrefixIndexes(const Records& r);
    void readArmorials(const Records& r);
    void readCountWords(const Records& r);
    void readBlazonTerms(const Records& r);
    void readPlaces(const Records& r);
    void readClasses(const Records& r);
    void readCountedWords(const std::vector<std::string>& records, WordList& list);
    void readPostings(const std::vector<std::string>& records,
                      std::unordered_map<std::string, std::string>& out, size_t codeLength);
    void readFamilies();
    void readWordFiles();
    void buildTinctures();

    const FetchFile& fetch_;
    const LoadProgress& progress_;
    const common::FileByteLimit& limit_;
    std::unique_ptr<ArmorialDb> db_;
    std::vector<LoadFailure> failures_;
};

Records Loader::recordFile(const std::string& name, bool skipFirst,
                           std::initializer_list<std::string_view> kinds) {
    // Failures are counted beforehand so that a file fetchFile already named is not reported a
    // second time as damaged.
    const size_t failuresBefore = failures_.size();
    Records records = splitRecords(fetchFile(name), skipFirst);
    // A file that arrived but holds none of the records read from it is
    // damaged: it is named, not loaded as empty tables.
    const bool known = std::any_of(kinds.begin(), kinds.end(), [&](std::string_view kind) {
        return records.byKind.count(std::string(kind)) > 0;
    });
    // For example, nSQR107 arriving with only unknown kinds leaves known false and adds no fetch
    // failure, so it is named as damaged. Its records are still returned.
    if (!known && failures_.size() == failuresBefore) {
        fail(name, cp("aucun enregistrement reconnu (fichier endommagé)"));
    }
    return records;
}

Records Loader::splitRecords(const std::string& text, bool skipFirst) {
    Records r;
    size_t lineNumber = 0;
    common::ForEachLine(text, [&](std::string_view line) {
        if (lineNumber % 1000 == 0) {
            step(kLoadStepSplit);
        }
        const bool skip = skipFirst && lineNumber == 0;
        ++lineNumber;
        // A line under two characters has no kind and is dropped. A line of exactly two characters
        // stores an empty payload.
        if (skip || line.size() < 2) {
            return;
        }
        // The first two characters are the kind and the rest is the payload: "ARxyz" appends "xyz"
        // to the AR list.
        r.byKind[std::string(line.substr(0, 2))].emplace_back(line.substr(2));
    });
    return r;
}

void Loader::readPrefixIndexes(const Records& r) {
    // Record i gives entry i. With three records reading 5, 9 and 12, entries 0 to 2 are 5, 9 and
    // 12, and every later entry repeats 12. With no records, the index is left as it was.
    const auto read = [](const std::vector<std::string>& records, PrefixIndex& index) {
        if (records.empty()) {
            return;
        }
        // Entries beyond the 17576 of the three-letter alphabet are ignored;
        // missing ones repeat the last number so ranges stay empty.
        index.numbers.assign(kPrefixEntries, -1);
        std::int32_t last = -1;
        for (size_t i = 0; i < static_cast<size_t>(kPrefixEntries); ++i) {
            if (i < records.size()) {
                last = ParsePrefixNumber(records[i]);
            }
            index.numbers[i] = last;
        }
    };
    read(r["AF"], db_->familyNameIndex);
    // RC is read only when the file has RN records.
    if (!r["RN"].empty()) {
        read(r["RN"], db_->nameWordIndex);
        read(r["RC"], db_->commentWordIndex);
    }
}

void Loader::readArmorials(const Records& r) {
    std::vector<Armorial> armorials;
    for (const auto& payload : r["AR"]) {
        if (auto a = ParseArmorialRecord(payload)) {
            armorials.push_back(std::move(*a));
        }
    }
    // The sort is stable, so works with equal author and title keep their file order. That order
    // decides which work claims a shared code below.
    std::stable_sort(armorials.begin(), armorials.end(), [](const Armorial& a, const Armorial& b) {
        return a.author != b.author ? a.author < b.author : a.title < b.title;
    });
    const std::string familiesSuffix = " familles)"; // entry 146
    for (const auto& a : armorials) {
        // Works past kMaxArmorials are dropped entirely: no row, no code entry, no volume key.
        if (db_->armorials.size() >= kMaxArmorials) {
            break;
        }
        ArmorialRow row;
        row.author = a.author;
        row.count = a.familyCount;
        // Title "T", complement "C" and count "12" give the label "T - C - (12 familles)"; an
        // empty complement drops " - C".
        row.label = a.title + (a.complement.empty() ? "" : " - " + a.complement) + " - (" + a.familyCount +
                    familiesSuffix;
        row.title = a.title;
        row.reference = a.reference;
        const TermCode code = MakeTermCode(a.code);
        const auto index = static_cast<std::int16_t>(db_->armorials.size());
        // The first work with a code keeps it in armorialByCode. Later works with the same code
        // still get rows, and their volume keys overwrite equal keys in volumeKeys.
        if (db_->armorialByCode[code] < 0) {
            db_->armorialByCode[code] = index;
        }
        if (a.volumeNames.empty()) {
            // The key "00" matches what familyVolumeKey builds for a volume character outside 'A'
            // to 'Z'.
            db_->volumeKeys[a.code + "00"] = VolumeRef{index, 0};
        }
        // The record parser keeps at most 99 volumes, so the number has two digits.
        for (size_t v = 0; v < a.volumeNames.size(); ++v) {
            const int n = static_cast<int>(v) + 1;
            // Volume 12 of a work coded "XY" gets the key "XY12".
            const std::string key =
                a.code + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
            db_->volumeKeys[key] = VolumeRef{index, static_cast<std::int8_t>(n)};
        }
        db_->references.push_back(a.reference);
        db_->armorialRows.push_back(std::move(row));
        db_->armorials.push_back(a);
    }
    step(kLoadStepArmorials);
    // The references are sorted only after all are pushed, so their order no longer follows
    // armorials or armorialRows.
    std::sort(db_->references.begin(), db_->references.end());
}

void Loader::readCountWords(const Records& r) {
    for (const auto& payload : r["NB"]) {
        if (auto c = ParseCountWord(payload)) {
            db_->countWords.push_back(std::move(*c));
        }
    }
    step(kLoadStepIndexes);
}

void Loader::readBlazonTerms(const Records& r) {
    const auto counted = [&](const std::vector<std::string>& records, std::vector<CountedTerm>& terms,
                             std::vector<std::int32_t>& byCode) {
        for (const auto& payload : records) {
            if (auto t = ParseCountedTerm(payload)) {
                // The first record with a code is indexed. Later ones with the same code are still
                // stored, but blazonTerm never reaches them.
                if (byCode[t->code] < 0) {
                    byCode[t->code] = static_cast<std::int32_t>(terms.size());
                }
                terms.push_back(std::move(*t));
            }
        }
        step(kLoadStepTables);
    };
    const auto dictionary = [&](const std::vector<std::string>& records,
                                std::unordered_map<std::string, TermCode>& terms) {
        for (const auto& payload : records) {
            if (auto t = ParseCodedText(payload)) {
                // emplace keeps the first code for a text; later duplicates are ignored.
                terms.emplace(t->text, MakeTermCode(t->code));
            }
        }
        step(kLoadStepTables);
    };
    counted(r["RH"], db_->singleTerms, db_->singleTermByCode);
    counted(r["PX"], db_->expressions, db_->expressionByCode);
    dictionary(r["TM"], db_->secondLevelTerms);
    const auto& pa = r["PA"];
    // PA records are paired with parsed PX records by position. Surplus PA records are ignored,
    // and expressions beyond them keep empty postings.
    for (size_t k = 0; k < pa.size() && k < db_->expressions.size(); ++k) {
        db_->expressions[k].postings = pa[k];
    }
    step(kLoadStepTables);
    dictionary(r["PM"], db_->firstLevelTerms);
    for (const auto& payload : r["LS"]) {
        if (auto t = ParseCodedText(payload)) {
            // The three vectors are pushed together so that index i refers to the same entry in
            // each.
            db_->blazonWords.typeAhead.push_back(FoldedCapitals(t->text));
            db_->blazonWords.words.push_back(std::move(t->text));
            db_->blazonWords.codes.push_back(std::move(t->code));
        }
    }
    step(kLoadStepTables);
}

void Loader::readPlaces(const Records& r) {
    for (const auto& payload : r["PY"]) {
        if (auto p = ParseCountry(payload)) {
            db_->countries.push_back(std::move(*p));
        }
    }
    for (const auto& payload : r["RG"]) {
        if (auto g = ParseRegion(payload)) {
            db_->regions.push_back(std::move(*g));
        }
    }
    // A region belongs to every country whose name it lists. Countries are
    // found by name through a hash map; countries sharing a name are chained.
    const auto& countries = db_->countries;
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::unordered_map<std::string_view, std::uint32_t> firstByName;
    std::vector<std::uint32_t> nextSameName(countries.size(), kNone);
    // The walk runs backwards so that the chain for a name runs in ascending order. If countries 2
    // and 5 share a name, firstByName holds 2 and nextSameName[2] is 5. The string_view keys point
    // into db_->countries, which stays unchanged for the rest of this function.
    for (size_t c = countries.size(); c-- > 0;) {
        auto [it, added] = firstByName.try_emplace(countries[c].name, static_cast<std::uint32_t>(c));
        if (!added) {
            nextSameName[c] = it->second;
            it->second = static_cast<std::uint32_t>(c);
        }
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
    for (size_t g = 0; g < db_->regions.size(); ++g) {
        for (const auto& name : db_->regions[g].countryNames) {
            const auto it = firstByName.find(name);
            // A listed name with no matching country adds no link.
            for (std::uint32_t c = it == firstByName.end() ? kNone : it->second; c != kNone;
                 c = nextSameName[c]) {
                // At the cap, the failure is recorded against nSQR107 and the grid is built from
                // the links gathered so far.
                if (links.size() >= kMaxCountryRegionLinks) {
                    fail("nSQR107", cp("plus de ") + std::to_string(kMaxCountryRegionLinks) +
                                        cp(" liens entre pays et régions"));
                    db_->grid = CountryRegionGrid(countries.size(), db_->regions.size(), std::move(links));
                    return;
                }
                links.emplace_back(c, static_cast<std::uint32_t>(g));
            }
        }
    }
    db_->grid = CountryRegionGrid(countries.size(), db_->regions.size(), std::move(links));
}

void Loader::readClasses(const Records& r) {
    int number = 0;
    for (const auto& payload : r["PC"]) {
        // At most 99 classes are read, numbered 1 to 99 in record order.
        if (number >= 99) {
            break; // class numbers have two digits
        }
        db_->classes.push_back(ParseWordClass(payload, ++number));
    }
    step(kLoadStepIndexes);
}

void Loader::readCountedWords(const std::vector<std::string>& records, WordList& list) {
    for (const auto& payload : records) {
        // A record that fails to parse is skipped, so the four lists stay parallel.
        if (auto t = ParseCountedTerm(payload)) {
            list.codes.push_back(TermCodeText(t->code));
            list.counts.push_back(t->count);
            list.typeAhead.push_back(FoldedCapitals(t->text));
            list.words.push_back(std::move(t->text));
        }
    }
}

void Loader::readPostings(const std::vector<std::string>& records,
                          std::unordered_map<std::string, std::string>& out, size_t codeLength) {
    for (const auto& payload : records) {
        // The code is the first codeLength characters. emplace keeps the first postings for a
        // code.
        if (auto t = ParseCodedText(payload, codeLength)) {
            out.emplace(std::move(t->code), std::move(t->text));
        }
    }
}

void Loader::buildTinctures() {
    // Only tincture names found in TM are kept, then "au naturel" from PM. Both dictionaries must
    // already be loaded.
    for (const auto& name : TinctureNames()) {
        if (const auto it = db_->secondLevelTerms.find(name); it != db_->secondLevelTerms.end()) {
            db_->tinctureCodes.push_back(it->second);
        }
    }
    if (const auto it = db_->firstLevelTerms.find(AuNaturel()); it != db_->firstLevelTerms.end()) {
        db_->tinctureCodes.push_back(it->second);
    }
    for (const TermCode c : db_->tinctureCodes) {
        db_->isTincture[c] = true;
    }
}

void Loader::readFamilies() {
    // Each fetchFile failure leaves an empty column and loading continues.
    db_->places = StringColumn::FromText(fetchFile("SQR110"));
    step(kLoadStepTables);
    {
        const std::string postings = fetchFile("SQR105");
        size_t k = 0;
        // Line k of SQR105 holds the postings of the k-th RH term by position; extra lines are
        // ignored.
        common::ForEachLine(postings, [&](std::string_view line) {
            if (k < db_->singleTerms.size()) {
                db_->singleTerms[k].postings = std::string(line);
            }
            ++k;
        });
    }
    step(kLoadStepTables);
    {
        const std::string families = fetchFile("SQR102");
        common::ForEachLine(families, [&](std::string_view line) {
            // Every line becomes a family, its index being the FamilyNumber. A line shorter than
            // three characters gets volume '0', which familyVolumeKey turns into "00".
            db_->familyArmorialCode.push_back(MakeTermCode(line));
            db_->familyVolume.push_back(line.size() >= 3 ? line[2] : '0');
        });
    }
    step(kLoadStepTables);
    // The blazon postings are decoded once, now that the family count bounds
    // them: every search of a word then starts from its list as it stands.
    for (auto* terms : {&db_->singleTerms, &db_->expressions}) {
        for (CountedTerm& t : *terms) {
            t.families = DecodePostings(t.postings, db_->familyCount());
            t.postings = std::string();
        }
    }
    // The flag stays true only if each family's code has an armorial; with no families it stays
    // true.
    db_->everyFamilyRegistered = true;
    for (const TermCode code : db_->familyArmorialCode) {
        db_->everyFamilyRegistered = db_->everyFamilyRegistered && db_->armorialByCode[code] >= 0;
    }
    db_->names = StringColumn::FromText(fetchFile("nSQR103"));
    step(kLoadStepTables);
    // The store receives the abbreviations read in run, plus fetch and limit. Only part 1 is
    // fetched now, and it is stored only when non-empty.
    db_->blazonTexts.reset(fetch_, db_->abbreviations, limit_);
    if (const std::string part1 = fetchFile(TextPartFileName(1)); !part1.empty()) {
        db_->blazonTexts.storePart(1, part1);
    }
    step(kLoadStepTables);
    db_->codedBlazons = StringColumn::FromText(fetchFile("SQR106"));
    step(kLoadStepTables);
    buildTinctures();
    db_->codedCrests = StringColumn::FromText(fetchFile("SQR108"));
    step(kLoadStepTables);
    db_->codedSupporters = StringColumn::FromText(fetchFile("SQR109"));
    step(kLoadStepTables);
    // These files are fetched and their bytes discarded. A failure is still recorded for each, and
    // each still reports a step.
    for (const char* unused : {"SQR117", "SQR118", "SQR119"}) {
        fetchFile(unused);
        step(kLoadStepTables);
    }
}

void Loader::readWordFiles() {
    // Codes are three characters long here. Only the comment list gets a capitalised type-ahead
    // copy, so nameWords.typeAhead stays empty.
    const auto words = [&](const std::string& file, WordList& list, bool capitalCopy) {
        common::ForEachLine(fetchFile(file), [&](std::string_view line) {
            if (auto t = ParseCodedText(line, 3)) {
                if (capitalCopy) {
                    list.typeAhead.push_back(ToCapitals(t->text));
                }
                list.words.push_back(std::move(t->text));
                list.codes.push_back(std::move(t->code));
            }
        });
    };
    const auto postings = [&](const std::string& file, std::unordered_map<std::string, std::string>& out) {
        std::vector<std::string> lines = common::TextLines(fetchFile(file));
        readPostings(lines, out, 3);
    };
    words("nSQR111", db_->nameWords, false);
    postings("SQR112", db_->namePostings);
    words("nSQR114", db_->commentWords, true);
    postings("SQR115", db_->commentPostings);
}

ArmorialLoad Loader::run() {
    // Only nSQR104 has a first line that is skipped before the records.
    const Records main =
        recordFile("nSQR104", true, {"AF", "AR", "LS", "NB", "PA", "PM", "PX", "RH", "RM", "TM"});
    readPrefixIndexes(main);
    const Records second =
        recordFile("nSQR107", false, {"CA", "CX", "DC", "DM", "PC", "PY", "RG", "SA", "SX"});
    // Abbreviations must be read before readFamilies resets the blazon text store with them.
    for (const auto& payload : main["RM"]) {
        if (auto pair = ParseAbbreviation(payload)) {
            db_->abbreviations.push_back(std::move(*pair));
        }
    }
    readArmorials(main);
    readCountWords(main);
    readBlazonTerms(main);
    readPlaces(second);
    readClasses(second);
    readCountedWords(second["CX"], db_->crestWords);
    readCountedWords(second["SX"], db_->supporterWords);
    for (const auto& payload : second["DM"]) {
        if (auto t = ParseCodedText(payload)) {
            db_->mottoWords.typeAhead.push_back(FoldedCapitals(t->text));
            db_->mottoWords.words.push_back(std::move(t->text));
            db_->mottoWords.codes.push_back(std::move(t->code));
        }
    }
    readPostings(second["DC"], db_->mottoPostings, 2);
    readPostings(second["CA"], db_->crestPostings, 2);
    readPostings(second["SA"], db_->supporterPostings, 2);
    readFamilies();
    // The family lists fill their first pages from the loaded tables on demand.
    step(kLoadStepLists);
    step(kLoadStepLists);
    readWordFiles();
    // Seven more table steps are reported without further reading.
    for (int i = 0; i < 7; ++i) {
        step(kLoadStepTables);
    }
    // The database is returned even when failures were recorded; the caller receives both.
    return {std::move(db_), std::move(failures_)};
}

} // namespace

// A failure for file "SQR110" with reason r reads "Impossible de lire SQR110 : r".
std::string LoadFailureText(const LoadFailure& failure) {
    return "Impossible de lire " + failure.file + " : " + failure.reason;
}

ArmorialLoad LoadArmorialDb(const FetchFile& fetch, const LoadProgress& progress,
                            const common::FileByteLimit& limit) {
    return Loader(fetch, progress, limit).run();
}

} // namespace search
