#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/CursorPositionMemory.h"

namespace eng {
class Text;
}

namespace game {

class OwnedCharacter;

// What the party-member screens use to step from one member of the formation to the next (wrapping), to show
// one indicator per formation member with the current one highlighted, and to remember cursor positions per
// member and per member and sub-list (CursorPositionMemory). A deriving screen redraws its pages in
// Refresh, which runs after every member change and before the callback. Main thread only.
class MemberSwitcher : public eng::MonoBehaviour {
public:
    // Prefab settings: the indicator labels, in formation order; only as many as the formation has show.
    std::vector<eng::Ref<eng::Text>> indicators;
    eng::Ref<eng::GameObject> indicatorRoot;

    std::function<void(std::int32_t)> onMemberChanged;
    // The current member: its slot in the party formation.
    std::int32_t member = 0;

    void NextMember();
    void PreviousMember();
    // One indicator per formation member shown, the current member's highlighted and the others in the
    // normal colour; colours stay as they were while the member is not in the formation.
    void RefreshIndicator();
    void SetShown(bool shown);

    std::int32_t GetRememberedIndex(std::int32_t key, bool force) const { return memory_.Get(key, force); }
    std::int32_t GetRememberedSubIndex(std::int32_t key, std::int32_t subKey, bool force) const {
        return memory_.GetSub(key, subKey, force);
    }
    void RememberIndex(std::int32_t key, std::int32_t position) { memory_.Remember(key, position); }
    void RememberSubIndex(std::int32_t key, std::int32_t subKey, std::int32_t position) {
        memory_.RememberSub(key, subKey, position);
    }
    static std::shared_ptr<OwnedCharacter> GetPartyCharacter(std::int32_t position);

    std::string TypeName() const override { return "MemberSwitcher"; }

protected:
    virtual void Refresh() {}

private:
    void Changed();

    CursorPositionMemory memory_;
};

}  // namespace game
