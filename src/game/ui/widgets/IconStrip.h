#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// A strip of small icons: each icon object shows one icon number; a shown icon can be marked (the first
// of a shown range gets the first mark). Icons are objects of the prefab, in order. Main thread only.
class IconStrip : public eng::MonoBehaviour {
public:
    struct Icon {
        eng::Ref<eng::GameObject> object;
        // The first and the further mark of a range.
        eng::Ref<eng::GameObject> firstMark;
        eng::Ref<eng::GameObject> mark;
        std::int32_t number = 0;
        // Set while the icon carries a number.
        bool flag = false;
        // The extra part a low icon number (below kExtraPartBelow) shows beside its icon; optional.
        eng::Ref<eng::GameObject> extra;
    };

    // Icon numbers below this one show their icon's extra part.
    static constexpr std::int32_t kExtraPartBelow = 8;

    std::vector<Icon> icons;

    // Every icon hidden, unmarked, without its extra part and without a number.
    void Clear();
    // Clears the strip, then shows one icon per number (as many as there are icons), with its extra part
    // for a number below kExtraPartBelow; gives the count shown.
    std::int32_t SetIcons(const std::vector<std::int32_t>& numbers);
    // Hides and unmarks every icon, then walks count icons from start (inside the strip): each one carrying
    // a number is marked (the one at start with the first mark) and shown.
    void ShowRange(std::int32_t start, std::int32_t count);

    std::string TypeName() const override { return "IconStrip"; }

private:
    static void SetMarks(Icon& icon, bool first, bool further);
};

}  // namespace game
