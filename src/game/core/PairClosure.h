#pragma once

#include <utility>

namespace game {

// What a later callback needs: its owner and the one value it was made with (a copy, so a change to the
// source after the closure is made does not reach the callback). The owner outlives the closure.
template <class Owner, class Value>
struct PairClosure {
    Owner* owner = nullptr;
    Value value{};

    PairClosure() = default;
    PairClosure(Owner* newOwner, Value newValue) : owner(newOwner), value(std::move(newValue)) {}
};

}  // namespace game
