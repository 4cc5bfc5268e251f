#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/menu/controllers/MemberRowController.h"

namespace eng {
class GameObject;
}

namespace game {

class FormationMemberCardView;
class OwnedCharacter;

// One party member's card on the formation screen: the member's record texts, its kind's title (shown while
// the hub's CharacterRecordRule allows it for the member), the MP gauge by the member filter, and its place
// in one of the formation's two groups (1 and 2): the card's element (its condition display's portrait) sits
// in that group's area, and the group and selection marks follow the group. A card without a member is empty:
// every mark hidden. The formation screen brings cards home after their moves. Main thread only.
class FormationMemberCard : public MemberRowController {
public:
    // The base's view as the card's parts (none when it is another view).
    FormationMemberCardView* CardView() const;

    // The view reset, the conditions hidden, the icons cleared; home := the moving object's local position
    // (zero without one).
    void ResetAndRememberHome();
    void RestoreHome();
    void SetCharacter(std::shared_ptr<OwnedCharacter> character);
    // Group 1 or 2 moves the element into its area at local zero; any group is stored.
    void SetGroup(std::int32_t group);
    void MoveToGroup1Area();
    void MoveToGroup2Area();
    void ShowGroupMark();
    void ShowSelectionMark(bool visible);
    void HideMarks();
    void SetExtraVisible(bool visible);
    void SetPairState(bool first);
    // The base's four slides on the moving object, each run to its end.
    eng::Routine PlayMoveA(std::function<void()> done);
    eng::Routine PlayMoveB(std::function<void()> done);
    eng::Routine PlayMoveC(std::function<void()> done);
    eng::Routine PlayMoveD(std::function<void()> done);

    std::int32_t group() const { return group_; }
    const eng::Vector3& home() const { return home_; }
    eng::GameObject* Element() const;

    std::string TypeName() const override { return "FormationMemberCard"; }

private:
    void MoveElementUnder(eng::GameObject* area);
    eng::GameObject* MovingObject() const;

    eng::Vector3 home_{0.0f, 0.0f, 0.0f};
    std::int32_t group_ = 1;
};

}  // namespace game
