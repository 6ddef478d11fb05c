/*
 * Keeps the save and print panels' size fields in proportion, working directly on the fields'
 * texts. Each Sizes function parses the texts it needs, computes the other fields with truncation,
 * and writes them back; the height and width versions write only when every result fits in an int,
 * while a bad percentage text resets the fields to 100 %. The key filters and FieldTextOnLeaving
 * give each field its rules for typing and for being left.
 */
#include "common/output_size_fields.h"

#include "common/key_filters.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>
#include <optional>

namespace common {

namespace {

std::optional<double> number(const std::string& text) {
    const auto v = common::ParseDecimal(text);
    if (!v || !std::isfinite(*v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<int> whole(const std::string& text) {
    const auto v = common::ParseInt32(text);
    return v ? std::optional<int>(*v) : std::nullopt;
}

// A truncated result that is a real number; nothing for a division by zero
// or an overflow, which the panel ignores.
std::optional<int> truncated(double v) {
    // NaN and infinities come from a zero divisor; values beyond 2147483647 in size would not fit
    // an int.
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0) {
        return std::nullopt;
    }
    return common::Truncate(v);
}

} // namespace

const std::vector<int>& SavePercentages() {
    static const std::vector<int> list{10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                       150, 160, 170, 180, 190, 200, 225, 250, 275, 300, 350, 400, 500};
    return list;
}

const std::vector<int>& PrintPercentages() {
    static const std::vector<int> list{10,  20,  30,  40,  50,  60,  70,  80,  90,
                                       100, 120, 140, 160, 200, 250, 300, 350, 400};
    return list;
}

SizeFields SizesForPicture(int width, int height, int percent) {
    SizeFields f;
    f.tl = std::to_string(width);
    f.th = std::to_string(height);
    SizesFromPercentChoice(f, percent);
    return f;
}

bool SizesFromPercentChoice(SizeFields& f, int percent) {
    const auto tl = whole(f.tl), th = whole(f.th);
    if (!tl || !th) {
        return false;
    }
    // Percent 50 with TL 801 gives 400.5, truncated to 400.
    f.sl = std::to_string(common::Truncate(percent * double(*tl) / 100));
    f.sh = std::to_string(common::Truncate(percent * double(*th) / 100));
    f.pc = std::to_string(percent);
    return true;
}

bool SizesFromHeight(SizeFields& f) {
    const auto tl = whole(f.tl), th = whole(f.th), sh = whole(f.sh);
    // An empty SH counts as no input rather than an error; TH = 0 would divide by zero.
    if (f.sh.empty() || !tl || !th || !sh || *th == 0) {
        return false;
    }
    // TL 1000, TH 500, SH 250: SL = 2 x 250 = 500, then PC = 250 / 500 x 100 = 50.
    const auto sl = truncated(double(*tl) / *th * *sh);
    const auto pc = truncated(double(*sh) / *th * 100);
    if (!sl || !pc) {
        return false;
    }
    f.sl = std::to_string(*sl);
    f.pc = std::to_string(*pc);
    return true;
}

bool SizesFromWidth(SizeFields& f) {
    const auto tl = whole(f.tl), th = whole(f.th), sl = whole(f.sl);
    // TL = 0 would make the ratio zero and the division below infinite.
    if (f.sl.empty() || !tl || !th || !sl || *th == 0 || *tl == 0) {
        return false;
    }
    // TL 1000, TH 500, SL 500: SH = 500 / 2 = 250, then PC = 50.
    const auto sh = truncated(*sl / (double(*tl) / *th));
    if (!sh) {
        return false;
    }
    const auto pc = truncated(double(*sh) / *th * 100);
    if (!pc) {
        return false;
    }
    f.sh = std::to_string(*sh);
    f.pc = std::to_string(*pc);
    return true;
}

PercentEdit SizesFromPercentText(SizeFields& f) {
    if (f.pc.empty()) {
        return PercentEdit::Unchanged;
    }
    // Parsed with ParseDecimal, so "12,5" is accepted: with TL 800 it gives SL 100.
    const auto pc = number(f.pc);
    const auto tl = whole(f.tl), th = whole(f.th);
    std::optional<int> sl, sh;
    if (pc && tl && th) {
        sl = truncated(*pc * *tl / 100);
        sh = truncated(*pc * *th / 100);
    }
    // PC not a number, a rendered size not an integer, or an overflow all reset the fields.
    if (!sl || !sh) {
        f.pc = "100";
        f.sl = f.tl;
        f.sh = f.th;
        return PercentEdit::InputError;
    }
    f.sl = std::to_string(*sl);
    f.sh = std::to_string(*sh);
    return PercentEdit::Applied;
}

char SizeFieldKey(char key) {
    return common::NumberFieldKey(key, false, '0');
}

char PercentFieldKey(char key) {
    return common::NumberFieldKey(key, true, '1');
}

char ImageNameKey(char key) {
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    const bool digit = key >= '0' && key <= '9';
    // Backspace and Enter pass so the field can still be edited and confirmed.
    if (key == 8 || key == 13 || key == ' ' || key == '-' || key == '.' || letter || digit) {
        return key;
    }
    return 0;
}

std::string FieldTextOnLeaving(FieldKind kind, const std::string& text) {
    if (!text.empty()) {
        return text;
    }
    switch (kind) {
    case FieldKind::OutputSize:
        return "10";
    case FieldKind::Percent:
        return "1";
    case FieldKind::Margin:
        return "0";
    }
    // Reached only for a value outside the three enumerators; the text is returned unchanged.
    return text;
}

} // namespace common
