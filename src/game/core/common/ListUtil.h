#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

// The two list conversions of the field's map builder.
class ListUtil {
public:
    ListUtil() = delete;

    // A new array as long as the list, each element tested as a B: null stays null, an element that is not a
    // B is an InvalidCastException naming both types.
    template <class B, class A>
    static std::vector<B*> ToArrayOf(const std::vector<A*>& list) {
        std::vector<B*> result;
        result.reserve(list.size());
        for (A* element : list) {
            if (element == nullptr) {
                result.push_back(nullptr);
                continue;
            }
            B* typed = dynamic_cast<B*>(element);
            if (typed == nullptr)
                throw eng::InvalidCastException("ListUtil: an element of type " +
                                                eng::detail::DemangledName(typeid(*element)) + " is not a " +
                                                eng::detail::DemangledName(typeid(B)));
            result.push_back(typed);
        }
        return result;
    }

    // Each element converted to B by the one conversion kept for the pair of types; none for a missing or
    // empty list.
    template <class B, class A>
    static std::optional<std::vector<B>> ProjectAll(const std::vector<A>* list) {
        static const std::function<B(const A&)> conversion = [](const A& element) { return B(element); };
        if (list == nullptr || list->empty())
            return std::nullopt;
        std::vector<B> result;
        result.reserve(list->size());
        for (const A& element : *list)
            result.push_back(conversion(element));
        return result;
    }
};

}  // namespace game
