// Spreads independent pieces of work over every core for the duration of one call.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(i) once for every i in [0, count), on the calling thread and on as many
// more threads as there are further cores, and returns when all calls have returned.
// The calls may run in any order and at the same time; work must not throw.
// The further threads are kept for later calls; while one call runs, another (from a
// second thread, or from inside work) runs on its own thread alone.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

// Caps the threads ParallelFor uses, the calling one included (1: the caller alone), for
// comparing against one-thread runs. The limit at start is one thread per core.
inline constexpr unsigned kOneThreadPerCore = 0;
void SetParallelThreadLimit(unsigned threads);
