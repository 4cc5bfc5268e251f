#pragma once

#include <any>
#include <array>

namespace game {

// Two objects and a pair of two further objects, held together by the texture and sprite helpers.
struct ObjectPairHolder {
    std::any first;
    std::any second;
    std::array<std::any, 2> pair;

    ObjectPairHolder(std::any a, std::any b, std::any c, std::any d)
        : first(std::move(a)), second(std::move(b)), pair{std::move(c), std::move(d)} {}
};

}  // namespace game
