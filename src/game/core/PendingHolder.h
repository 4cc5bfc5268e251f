#pragma once

#include <any>
#include <utility>

namespace game {

// Two references set on construction and a pending one, empty until something is put there.
struct PendingHolder {
    std::any first;
    std::any second;
    std::any pending;

    PendingHolder(std::any a, std::any b) : first(std::move(a)), second(std::move(b)) {}
    bool HasPending() const { return pending.has_value(); }
};

}  // namespace game
