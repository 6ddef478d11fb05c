#pragma once
// Chief header of the common services.
#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/file_names.h"
#include "common/key_filters.h"
#include "common/number_text.h"
#include "common/rgb.h"
#include "common/rounding.h"
#include "common/swap_alphabet.h"
#include "common/text_fields.h"
