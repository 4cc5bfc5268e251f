#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace eng {

class MonoBehaviour;

namespace detail {

// A copy of an object's behaviour list to walk while the calls it makes may change the list (a behaviour
// added, removed or destroyed by the one called before it). Most objects hold a few behaviours, which it
// keeps without allocating.
class BehaviourSnapshot {
public:
    explicit BehaviourSnapshot(const std::vector<MonoBehaviour*>& list) : size_(list.size()) {
        if (size_ <= kKept)
            std::copy(list.begin(), list.end(), kept_.begin());
        else
            more_ = list;
    }
    MonoBehaviour* const* begin() const { return size_ <= kKept ? kept_.data() : more_.data(); }
    MonoBehaviour* const* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kKept = 4;
    std::size_t size_;
    std::array<MonoBehaviour*, kKept> kept_{};
    std::vector<MonoBehaviour*> more_;
};

}  // namespace detail
}  // namespace eng
