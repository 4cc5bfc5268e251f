#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class AnimatedButton;

// The parts of one row of the pointer shop's goods list: the price, the owned count, the second (equipped)
// count, the value of a taught ability, the anchor the cursor follows, the row's button with its animator,
// and the owned mark with its caption. Missing parts are skipped. Main thread only.
class ShopGoodsRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> priceLabel;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> secondCountLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<AnimatedButton> button;
    eng::Ref<eng::GameObject> ownedMark;
    eng::Ref<eng::Text> ownedLabel;

    // The four value labels hidden, empty and in the normal colour; the owned label hidden with its caption,
    // the owned mark hidden.
    void Clear();
    // Clear, then the price and both counts shown.
    void Reset();
    void ShowCounts();

    std::string TypeName() const override { return "ShopGoodsRowView"; }
};

}  // namespace game
