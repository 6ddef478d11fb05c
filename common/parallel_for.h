#pragma once
// Runs independent pieces of work on the processor's cores.

#include <cstddef>
#include <functional>

namespace common {

// Calls work(i) for every i in [0, count), spread over up to one thread per
// core (the calling thread among them); returns when all are done. The first
// exception a call raises is raised again here. Each thread takes the next
// index not yet taken, so a thread that starts late, or not at all when the
// system has none to give, leaves its share to the others.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace common
