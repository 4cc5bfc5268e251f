#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The parts of the transfer count popup: the two captions with their numbers (the count being chosen and the
// amount held), three fixed captions, the item's name on an icon label and the minus and plus arrows.
// Missing parts are skipped. Main thread only.
class TransferCountPopupView : public eng::MonoBehaviour {
public:
    // The fixed captions' places in the message key table.
    static constexpr std::int32_t kFixedKeyA = 32;
    static constexpr std::int32_t kFixedKeyB = 190;
    static constexpr std::int32_t kFixedKeyC = 195;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> fixedLabelA;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> fixedLabelB;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> fixedLabelC;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> heldLabel;
    eng::Ref<eng::GameObject> minusArrow;
    eng::Ref<eng::GameObject> plusArrow;

    // Reset, then the seven labels shown and the three fixed captions filled.
    void Initialize();
    // Every label hidden and emptied in its colour (caption A, fixed C and the count in the normal text's,
    // the held amount highlighted, the rest as captions), the name cleared and both arrows hidden.
    void Reset();
    void Show();
    void Hide();

    std::string TypeName() const override { return "TransferCountPopupView"; }
};

}  // namespace game
