#pragma once

#include <any>
#include <span>
#include <vector>

namespace game {

// A list of references that takes no empty one.
struct ObjectListHolder {
    std::vector<std::any> items;

    void Add(std::any object) {
        if (object.has_value())
            items.push_back(std::move(object));
    }
    // Each reference that is not empty, in order.
    void AddAll(std::span<const std::any> objects) {
        for (const std::any& object : objects)
            Add(object);
    }
};

}  // namespace game
