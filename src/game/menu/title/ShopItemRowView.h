#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::title {

// The parts of one shop list row: price, owned count, equipped count, the value of a kind-4 article, a
// further part, the two places of the list cursor (the second while it is parked), the owned mark and the
// status label. Main thread only.
class ShopItemRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> ownedText;
    eng::Ref<eng::Text> equippedText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::GameObject> extraPart;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::GameObject> parkedAnchor;
    eng::Ref<eng::GameObject> ownedMark;
    eng::Ref<eng::Text> statusLabel;

    // The four texts in the normal colour, the value text hidden, the owned mark hidden, the status label
    // reset and given its "owned" text.
    void Reset();
    // Reset, then the price shown.
    void ResetAndShow();

    std::string TypeName() const override { return "title::ShopItemRowView"; }
};

}  // namespace game::title
