#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// How a pool makes a new instance: a value type by default construction, an owning pointer by allocating
// its target (so the pool hands out objects, never an empty pointer).
template <class T>
struct PoolInstance {
    static T Make() { return T{}; }
};
template <class U>
struct PoolInstance<std::unique_ptr<U>> {
    static std::unique_ptr<U> Make() { return std::make_unique<U>(); }
};

// Borrowed instances of one type: released ones are kept on a stack (the last released comes out first)
// and handed out again, so a caller that borrows one per frame allocates only until the pool holds enough.
// The release action runs on every instance that comes back. No size limit. Main thread only.
template <class T>
class ObjectPool {
public:
    using ReleaseAction = std::function<void(T&)>;

    // Keeps the action (none: one that does nothing) and makes `preload` instances at once.
    explicit ObjectPool(ReleaseAction onRelease = nullptr, int preload = 0)
        : onRelease_(onRelease ? std::move(onRelease) : ReleaseAction([](T&) {})) {
        for (int i = 0; i < preload; ++i)
            free_.push_back(PoolInstance<T>::Make());
    }

    // The most recently released instance, or a new one when none is kept (the pool does not remember it).
    T Get() {
        if (free_.empty())
            return PoolInstance<T>::Make();
        T item = std::move(free_.back());
        free_.pop_back();
        return item;
    }

    // The empty value (a null pointer) is ignored; anything else gets the release action and is kept.
    // Releasing the same instance twice keeps it twice: a borrowed instance comes back once.
    void Release(T item) {
        if (item == T{})
            return;
        onRelease_(item);
        free_.push_back(std::move(item));
    }

    std::size_t CountFree() const { return free_.size(); }

private:
    std::vector<T> free_;
    ReleaseAction onRelease_;
};

}  // namespace game
