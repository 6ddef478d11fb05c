#pragma once
// A deterministic synthetic armorial source for benchmarks: families whose
// blazons follow the real grammar (field or partition, ordinary, counted
// charges with tinctures and attributes), with crests, supporters, mottos,
// places and comments.

#include <filesystem>
#include <string>

namespace sqrsynth {

// Writes the seven UTF-8 tables of an armorial source of `families` families
// into `folder`; the same count always gives the same bytes.
bool WriteSyntheticSource(std::size_t families, const std::filesystem::path& folder, std::string& error);

} // namespace sqrsynth
