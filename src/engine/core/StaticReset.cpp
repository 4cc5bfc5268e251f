#include "engine/core/StaticReset.h"

#include <mutex>
#include <vector>

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> fns;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

// First use of a static may happen on a worker thread, so registration takes the lock.
void StaticResetRegistry::Add(std::function<void()> fn) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.fns.push_back(std::move(fn));
}

void StaticResetRegistry::ResetAll() {
    // Index loop without holding the lock across calls: a reset function may register another one.
    Registry& r = TheRegistry();
    for (std::size_t i = 0;; ++i) {
        std::function<void()> fn;
        {
            std::lock_guard lock(r.mutex);
            if (i >= r.fns.size())
                break;
            fn = r.fns[i];
        }
        fn();
    }
}

}  // namespace eng
