/*
 * Runs work(i) for each index in [0, count) on at most eight threads, the caller included. All
 * threads take indexes from one shared atomic counter, so a slow or missing thread only shifts
 * work to the others. An exception is stored and the remaining indexes still run; once every
 * helper is joined, the first stored exception is raised again.
 */
#include "common/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace common {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr unsigned kMostThreads = 8;
    // hardware_concurrency may return 0, hence the max with 1; count 3 on 16 cores runs 3 threads.
    const std::size_t threads =
        std::min<std::size_t>({count, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto run = [&] {
        // next++ is atomic, so each index goes to exactly one thread; a thread stops once it draws
        // an index past count.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error&) {
            break; // no thread to be had: the threads already running share the work
        }
    }
    // The caller takes indexes too rather than waiting idle for the helpers.
    run();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace common
