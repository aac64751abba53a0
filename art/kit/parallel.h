#pragma once

#include <cstddef>
#include <functional>

namespace art {

/// Calls `body` for 0 to `count` - 1 on all cores and waits. The first exception stops the rest and is rethrown.
/// A call from inside a body runs on its caller's thread.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

}  // namespace art
