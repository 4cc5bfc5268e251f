#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
class AnimatedButton;
class IconLabelView;
}  // namespace game

namespace game::popups {

// The parts of one slot line of the pointer shop's member comparison: the slot's content (a label with an
// icon) and its button with the animator that draws the selection. Missing parts are skipped. Main thread
// only.
class EquipSlotRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<AnimatedButton> button;

    void Clear();
    // Without markup tags (an icon tag becomes the icon).
    void SetText(const std::string& text);
    void SetIcon(eng::Sprite* sprite);
    void SetColor(std::uint32_t packedColour);
    // The icon label's own graphic (its icon) in the colour.
    void SetGraphicColor(std::uint32_t packedColour);

    std::string TypeName() const override { return "popups::EquipSlotRowView"; }
};

}  // namespace game::popups
