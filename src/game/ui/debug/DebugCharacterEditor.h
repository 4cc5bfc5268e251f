#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Dropdown;
}

namespace game {

class OwnedCharacter;

// The debug menu's character editor as far as it is built: the drop-down of every owned character, the
// character it shows, and the id chains its level change walks (the run context's id links: a link leads
// from its second id to its first). Reachable only while the developer settings switch the debug tools on.
// Main thread only.
class DebugCharacterEditor : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Dropdown> characterList;

    // The drop-down lists the names of every owned character (inactive ones too), listens to its changes,
    // and shows the first.
    void FillCharacterList();
    // Shows the character at the drop-down's index.
    void OnCharacterChanged();
    const OwnedCharacter* GetShown() const { return shown_.get(); }

    // Follows the links from the id until none leads on; the last id reached that is not 0.
    static std::int32_t FollowChain(std::int32_t id);
    // Exactly `steps` attempts along the links; an attempt that finds no link keeps the id.
    static std::int32_t AdvanceChain(std::int32_t id, std::int32_t steps);
    std::string TypeName() const override { return "DebugCharacterEditor"; }

private:
    std::vector<std::shared_ptr<OwnedCharacter>> characters_;
    std::shared_ptr<OwnedCharacter> shown_;
};

}  // namespace game
