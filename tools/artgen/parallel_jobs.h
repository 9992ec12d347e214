// Independent pieces of the art generator's work spread over the platform's parallel loop.
#pragma once

#include <cstddef>
#include <functional>

// Calls job(i) once for every i in [0, count), as many at once as the parallel loop's
// thread limit allows, and once all have returned rethrows the exception of the first
// job (by index) that threw. Jobs must not depend on one another's order.
void RunJobs(size_t count, const std::function<void(size_t)>& job);
