#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::items {

class ParameterComparisonPanel;

// The right page of the equipment screen: the description of the highlighted candidate (or its extra text;
// a toggle with a rotating arrow switches) and the parameter comparison of the member with the candidate in
// the selected slot; the item already in the slot shows current values only. Main thread only.
class EquipmentItemDetail : public eng::MonoBehaviour {
public:
    static constexpr const char* kPanelKey = "ParameterComparisonPanel";
    static constexpr std::int32_t kToggleSe = 2;

    // Prefab settings.
    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Button> toggleButton;
    eng::Ref<eng::GameObject> toggleArrow;
    // Made by Init under the container (part key kPanelKey) when not set.
    eng::Ref<ParameterComparisonPanel> comparisonPanel;

    void Init();
    // The candidate (kind, id) for the member index in the slot; (0, 0) is no candidate: the description is
    // emptied and the rows keep their values. Nothing changes without a character.
    void Show(std::int32_t memberIndex, std::int32_t kind, std::int32_t itemId, std::int32_t slot);
    void ShowDescription(const OwnedItem& item, bool showExtraText);
    void SetArrow(bool showExtraText);
    void OnToggleClicked();

    bool showExtraText() const { return showExtraText_; }
    const std::shared_ptr<OwnedItem>& item() const { return item_; }

    std::string TypeName() const override { return "items::EquipmentItemDetail"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::shared_ptr<OwnedItem> item_;
    bool showExtraText_ = true;
};

}  // namespace game::items
