#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class AbilityRecord;
class EquipmentRecord;
class OwnedCharacter;
class ShopMemberRowView;
class SpriteAnimationRow;
class Table11Record;

// One member row of the pointer shop's detail panel: the member's walking sprite and, for the goods entry
// under the cursor, whether the member can use it (the sprite cheers), whether it would raise (up mark) or
// lower (down mark) the member's value, and whether the member has it already (equipped mark). The marks
// come from the shops' shared preview (GearPreview). A row without a member or record changes nothing.
// Main thread only.
class ShopMemberRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ShopMemberRowView> view;
    eng::Ref<SpriteAnimationRow> sprite;

    // The view cleared and the sprite reset (also used by the list screens that show member rows).
    void Clear();
    // The member shown; its sprite from the member's character and progress ids, standing.
    void SetCharacter(std::shared_ptr<OwnedCharacter> character);
    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    // The sprite's animations: cheering (can use), leaving (before the panel slides), standing.
    void PlayCheer();
    void PlayLeave();
    // Standing, the up and down marks hidden; ResetMarks hides the equipped mark as well.
    void HideMarks();
    void ResetMarks();
    void ShowUpMark();
    void ShowDownMark();
    void ClearCompareMarks();

    // A weapon (kind 2), armour (kind 3) or ability (kind 4) goods entry under the cursor.
    void ShowKindTwoFit(std::int32_t goodsId, const EquipmentRecord* record);
    void ShowKindThreeFit(std::int32_t goodsId, const Table11Record* record);
    void ShowKindFourFit(std::int32_t goodsId, const AbilityRecord* record);

    void Update() override;

    std::string TypeName() const override { return "ShopMemberRow"; }

private:
    void ShowGearFit(std::int32_t goodsId, std::int32_t groupId, std::int32_t slotSetId, bool weapon);
    void SetEquippedMark(bool shown);

    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
