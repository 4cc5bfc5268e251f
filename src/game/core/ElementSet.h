#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/SetElement.h"

namespace game {

// The elements an owner shows together (map objects, windows), with the callback told which one of a type
// is shown first.
class ElementSet {
public:
    // Shows exactly the elements of type T (or derived from it) and hides the others, in array order, then
    // hands the first element of type T (null when there is none) to the callback when it is set.
    template <class T>
    static void ShowOnlyType(ElementSet& set) {
        SetElement* first = nullptr;
        for (SetElement* element : set.elements) {
            if (element == nullptr)
                continue;
            const bool ofType = dynamic_cast<T*>(element) != nullptr;
            element->SetShown(ofType);
            if (ofType && first == nullptr)
                first = element;
        }
        if (set.onShown)
            set.onShown(first);
    }

    // The set's kind, as the field's rules read it (none: the rules take 1).
    std::optional<std::int32_t> kind;
    std::vector<SetElement*> elements;
    std::function<void(SetElement*)> onShown;
};

}  // namespace game
