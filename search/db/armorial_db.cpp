/*
 * Answers queries on the loaded armorial tables. A family's armorial code and volume letter lead
 * to a work and its volume labels. A blazon code is resolved through the per-code index vectors to
 * a PX expression or an RH single term. Words are looked up in the term dictionaries and the count
 * words. The code-indexed vectors hold -1 for a code with no record, and the lookups turn that
 * into -1, null or nothing.
 */
#include "search/db/armorial_db.h"

#include "common/number_text.h"

namespace search {

// Linear scan that returns the index of the first equal word, or -1 when none matches.
int WordList::find(std::string_view word) const {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ArmorialDb::familyArmorial(FamilyNumber f) const {
    // A family number past the loaded families gives -1; a family whose code has no armorial also
    // gives -1, through armorialByCode.
    if (f >= familyArmorialCode.size()) {
        return -1;
    }
    return armorialByCode[familyArmorialCode[f]];
}

std::string ArmorialDb::familyVolumeKey(FamilyNumber f) const {
    if (f >= familyArmorialCode.size()) {
        return {};
    }
    const char v = familyVolume[f];
    // A volume letter 'A' to 'Z' becomes 1 to 26; any other character becomes 0. For example 'C'
    // gives 3, written "03", so the key is the code text followed by "03".
    const int number = v >= 'A' && v <= 'Z' ? v - 'A' + 1 : 0;
    const char digits[2] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    return TermCodeText(familyArmorialCode[f]) + std::string(digits, 2);
}

std::optional<VolumeLabels> ArmorialDb::familyVolumeLabels(FamilyNumber f) const {
    // The key is empty for an unknown family, which finds nothing unless the map holds an empty
    // key.
    const auto it = volumeKeys.find(familyVolumeKey(f));
    return it == volumeKeys.end() ? std::nullopt : volumeLabels(it->second);
}

std::optional<VolumeLabels> ArmorialDb::volumeLabels(const VolumeRef& ref) const {
    if (ref.armorial < 0 || static_cast<size_t>(ref.armorial) >= armorials.size()) {
        return std::nullopt;
    }
    const Armorial& a = armorials[static_cast<size_t>(ref.armorial)];
    const size_t v = static_cast<size_t>(ref.volume);
    // A volume of 0, or one past the work's names, gives no volume name. The labels then omit the
    // volume part: "Title - Author" instead of "Title - Author - Volume".
    const std::string volume = v >= 1 && v <= a.volumeNames.size() ? a.volumeNames[v - 1] : std::string();
    VolumeLabels labels;
    labels.longLabel = a.title + " - " + a.author + (volume.empty() ? "" : " - " + volume);
    labels.shortReference = a.reference + (volume.empty() ? "" : " - " + volume);
    return labels;
}

const CountedTerm* ArmorialDb::blazonTerm(TermCode code) const {
    // Expressions are checked first, so a code present in both PX and RH resolves to its PX
    // record.
    if (const int px = expressionByCode[code]; px >= 0) {
        return &expressions[static_cast<size_t>(px)];
    }
    if (const int rh = singleTermByCode[code]; rh >= 0) {
        return &singleTerms[static_cast<size_t>(rh)];
    }
    return nullptr;
}

// As in blazonTerm, the code indexes the vector directly; it must be below kTermCodeCount.
bool ArmorialDb::isExpression(TermCode code) const {
    return expressionByCode[code] >= 0;
}

std::int64_t ArmorialDb::blazonCount(TermCode code) const {
    const CountedTerm* t = blazonTerm(code);
    return t ? t->count : 0;
}

std::optional<TermCode> ArmorialDb::lookupTerm(const std::string& word) const {
    if (const auto it = firstLevelTerms.find(word); it != firstLevelTerms.end()) {
        return it->second;
    }
    if (const auto it = secondLevelTerms.find(word); it != secondLevelTerms.end()) {
        return it->second;
    }
    return std::nullopt;
}

const CountWord* ArmorialDb::lookupCountWord(const std::string& word) const {
    for (const auto& c : countWords) {
        if (c.value == word || c.word == word) {
            return &c;
        }
    }
    return nullptr;
}

std::int64_t SelectedFamilyCount(const std::vector<ArmorialRow>& rows) {
    std::int64_t sum = 0;
    for (const auto& r : rows) {
        // Only selected rows count. A count that does not parse as a 32-bit integer adds 0.
        if (r.state == "A") {
            sum += common::ParseInt32(r.count).value_or(0);
        }
    }
    return sum;
}

std::string FamilyCountText(std::int64_t count) {
    // Only a count of exactly 0 takes the singular form.
    return std::to_string(count) + (count == 0 ? " famille" : " familles");
}

} // namespace search
