#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class OwnedCharacter;
class PartyTargetRowView;

// One party member row of the item use screen: the member's name and condition sprite, a click that reports
// the row's party position, and the selected look (an animator bool). Main thread only.
class PartyTargetRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(std::int32_t)>;
    // The click part's animator bool of the selected look.
    static constexpr const char* kSelected = "Selected";

    // Prefab setting.
    eng::Ref<PartyTargetRowView> view;
    std::int32_t index = 0;

    // The name label reset, the condition display hidden and the click action dropped.
    void Clear();
    // The member's name (empty text for none) and its condition sprite.
    void Show(const std::shared_ptr<OwnedCharacter>& member);
    // Stores the action; the button's run-time listeners are replaced by one that calls it with the index.
    void SetClickAction(ClickAction action);
    void SetSelected(bool on);
    // The object the target cursor sits on: the view's anchor, else the row itself.
    eng::GameObject* Anchor();
    std::string NameText() const;

    bool selected() const { return selected_; }
    bool hasClickAction() const { return static_cast<bool>(onClick_); }

    std::string TypeName() const override { return "PartyTargetRow"; }

private:
    ClickAction onClick_;
    bool selected_ = false;
};

}  // namespace game
