#pragma once

#include <any>

namespace game {

// Three held references.
struct TripleRef {
    std::any first;
    std::any second;
    std::any third;

    void Clear() {
        first.reset();
        second.reset();
        third.reset();
    }
};

}  // namespace game
