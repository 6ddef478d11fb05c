#pragma once
// Runs independent pieces of work on the processor's cores.

#include <cstddef>
#include <functional>

namespace editor {

// Calls work(i) for every i in [0, count), spread over up to one thread per
// core (the calling thread among them); returns when all are done. The first
// exception a call raises is raised again here.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace editor
