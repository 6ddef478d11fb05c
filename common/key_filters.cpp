/*
 * Filters typed keys for number fields. Digits, backspace (8) and Enter (13) always pass; the
 * signed decimal filter also lets "-" through and turns "," into ".".
 */
#include "common/key_filters.h"

namespace common {

char NumberFieldKey(char key, bool decimalPoint, char other) {
    if ((key >= '0' && key <= '9') || key == 8 || key == 13 || (decimalPoint && key == '.')) {
        return key;
    }
    return other;
}

char DigitKeyFilter(char key) {
    return NumberFieldKey(key, false, '\0');
}

char SignedDecimalKeyFilter(char key) {
    if (key == '-') {
        return key;
    }
    return key == ',' ? '.' : NumberFieldKey(key, true, '\0');
}

} // namespace common
