#pragma once

#include <cstddef>

namespace drova {

/// How often this thread has asked for memory through operator new.
std::size_t allocationsSoFar();

template <class Work>
std::size_t allocationsDuring(Work work) {
    const std::size_t before = allocationsSoFar();
    work();
    return allocationsSoFar() - before;
}

} // namespace drova
