#pragma once

#include <memory>

namespace drova {

/// Points upward or sideways at a node without owning it, and reads as null once the node is gone.
template <class T>
class Link {
public:
    Link() = default;
    Link(T& target) : target_(&target), lifetime_(target.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace drova
