#pragma once

#include <typeinfo>

#include "engine/core/Object.h"

namespace game {

// A typed view of one held engine object: GetAs answers it only while it is alive and of exactly the
// requested type (an object of a type derived from it does not count). Main thread only.
class HeldObjectView {
public:
    HeldObjectView() = default;
    explicit HeldObjectView(eng::Object* held) : held_(held) {}

    void Set(eng::Object* held) { held_ = held; }
    eng::Object* Get() const { return held_.get(); }

    template <class T>
    T* GetAs() const {
        eng::Object* held = held_.get();
        if (held == nullptr || typeid(*held) != typeid(T))
            return nullptr;
        return dynamic_cast<T*>(held);
    }

private:
    eng::Ref<eng::Object> held_;
};

}  // namespace game
