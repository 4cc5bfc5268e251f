#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Two arrays of objects and two integers the field code keeps together (it passes 10 as the first integer).
struct FieldEntryHolder {
    using Objects = std::vector<std::any>;

    std::shared_ptr<Objects> first;
    std::shared_ptr<Objects> second;
    std::int32_t firstNumber = 0;
    std::int32_t secondNumber = 0;

    FieldEntryHolder(std::shared_ptr<Objects> a, std::shared_ptr<Objects> b, std::int32_t x, std::int32_t y)
        : first(std::move(a)), second(std::move(b)), firstNumber(x), secondNumber(y) {}

    // Forgets the first array, empties every element of the second (whoever else holds it sees that), then
    // forgets the second; an array already forgotten is left alone, so a second call does nothing.
    void Clear() {
        first = nullptr;
        if (second != nullptr) {
            for (std::any& element : *second)
                element.reset();
            second = nullptr;
        }
    }
};

}  // namespace game
