#include "engine/core/StaticReset.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::function<void()>>& Registry() {
    static std::vector<std::function<void()>> fns;
    return fns;
}
}  // namespace

void StaticResetRegistry::Add(std::function<void()> fn) { Registry().push_back(std::move(fn)); }

void StaticResetRegistry::ResetAll() {
    // Index loop: a reset function may register another one.
    auto& fns = Registry();
    for (std::size_t i = 0; i < fns.size(); ++i) fns[i]();
}

}  // namespace eng
