#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class OwnedCharacter;

namespace owned {
class MemberPanel;
}

// One party character's row of the party target picker: the member panel of the item screen (values,
// conditions, use effects) with the row's click number and the anchor the cursor sits on. Main thread only.
class PartyMemberRow : public eng::MonoBehaviour {
public:
    eng::Ref<owned::MemberPanel> panel;
    eng::Ref<eng::GameObject> anchor;
    std::int32_t clickIndex = 0;
    std::function<void(PartyMemberRow&)> onClick;

    // The character shown (null clears the panel).
    void SetCharacter(std::shared_ptr<OwnedCharacter> character);
    void Reset();
    // The character's conditions in the row's condition display.
    void ShowConditions(const std::shared_ptr<OwnedCharacter>& character);
    // The condition display's animation started afresh.
    void UpdateConditionView();
    // The change effect over the row (`revived` marks a character that was downed before the use); ends
    // when it has played.
    eng::Routine PlayChangeEffect(bool revived);
    void Click() {
        if (onClick)
            onClick(*this);
    }

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "PartyMemberRow"; }

private:
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
