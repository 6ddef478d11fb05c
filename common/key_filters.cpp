#include "common/key_filters.h"

namespace common {

char DigitKeyFilter(char key) {
    if ((key >= '0' && key <= '9') || key == 8 || key == 13) {
        return key;
    }
    return '\0';
}

} // namespace common
