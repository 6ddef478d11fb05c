#pragma once
// Loading of RegisterIndex from the data server through the injected fetch,
// one progress step per file.

#include "common/fetch_file.h"
#include "registers/index/register_index.h"

#include <functional>
#include <string>
#include <vector>

namespace registers {

// Called once each file has been read (or has failed), in load order.
using IndexProgress = std::function<void(IndexFile done)>;

// A file that could not be read, was refused, or had lines left out, and why
// (French, Windows-1252).
struct IndexLoadIssue {
    std::string file; // "aN3.txt"
    std::string reason;
    bool operator==(const IndexLoadIssue&) const = default;
};

// "aN3.txt : fichier introuvable", as a window or a tool shows it.
std::string IndexLoadIssueText(const IndexLoadIssue& issue);

struct IndexLoad {
    RegisterIndex index;
    std::vector<IndexLoadIssue> issues; // in load order; empty when every line of every file was read
};

// Fetches the seven files (aN1 … aL2, or zaN1 … zaL2 for the plain copy) and
// fills the index. A file that cannot be fetched, or that is refused for its
// size, leaves its lists empty; malformed lines are left out and counted.
IndexLoad LoadRegisterIndex(const common::FetchFile& fetch, IndexVariant variant,
                            const IndexProgress& progress = {});

} // namespace registers
