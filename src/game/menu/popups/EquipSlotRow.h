#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game::popups {

class EquipSlotRowView;

// One slot line of the pointer shop's member comparison: whose slot it is, its number in the member's slot
// table and the item it holds now (0 for none), and the look and click of its view. A missing view makes
// every call do nothing. Main thread only.
class EquipSlotRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kClickSound = 2;
    // The animator's two flags.
    static constexpr const char* kSelectedParameter = "Selected";
    static constexpr const char* kSecondParameter = "Marked";

    // Set by the comparison row.
    std::int32_t characterId = 0;
    std::int32_t slotNumber = 1;
    std::int32_t equippedItemId = 0;
    // Prefab settings.
    eng::Ref<EquipSlotRowView> view;

    // The label cleared and the button's click wired (the decide sound, then the callback with this row).
    void Setup(std::function<void(EquipSlotRow&)> onClicked);
    void SetInteractable(bool on);
    void SetSelected(bool on);
    void SetSecondFlag(bool on);
    void SetText(const std::string& text);
    void SetIcon(eng::Sprite* sprite);
    void SetColor(std::uint32_t packedColour);
    void SetIconColor(std::uint32_t packedColour);
    // The anchor the cursor takes (the button), or null.
    eng::GameObject* CursorAnchor() const;

    std::string TypeName() const override { return "popups::EquipSlotRow"; }

protected:
    virtual void PlaySe(std::int32_t id);
};

}  // namespace game::popups
