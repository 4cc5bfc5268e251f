#pragma once

#include <cstdint>

#include <vector>

#include "engine/core/Object.h"
#include "game/battle/core/BattleFormation.h"

namespace game {

class BattleUnit;
class BattleUnitManager;
class BattleUnitView;
class EnemyBattleUnit;
class EnemyRecord;
class FormationEntry;
class MasterRecord;
class OwnedCharacter;
class PartyBattleUnit;

// The unit manager's view side: it makes the battle's units with their views, parameters and controllers, and
// keeps a party unit's weapon looks and equipment effects in step with its state. The manager (battle/core)
// owns the units made and reaches the party tick's look step through BattleLoopSeams::tickPartyLook, which
// Register installs. Main thread only.
class BattleUnitAssembly {
public:
    // The unit types' behaviour id of the look-changing condition and the item column (int 3) and value that
    // keep a hand from showing a weapon.
    static constexpr std::int32_t kHiddenWeaponColumn = 3;
    static constexpr std::int32_t kHiddenWeaponValue = 13;
    static constexpr std::int32_t kPartyLookVariant = 6;

    // Also installs the battle set-up's unit creation (BattleStageSeams): CreateStageParty and
    // CreateStageFoes under the controller's party and enemy roots.
    static void Register();

    // The party's units at the battle's set-up: for each saved party entry whose character is stored and at
    // least level 1, a party view under the root (inactive until the battlefield shows) and its unit.
    static void CreateStageParty(BattleUnitManager& manager, const eng::Ref<eng::Object>& root);
    // The foes of the spawner's formation, in slot order: an enemy view under the root (active when the
    // monster record's int 3 is 1) and its unit at the slot's place.
    static void CreateStageFoes(BattleUnitManager& manager, const eng::Ref<eng::Object>& root);

    // A party unit of the character at the slot index of the saved party entries: its view, parameters and
    // controller, placed at the slot's position, its weapon looks (an override goes to the first hand only; a
    // hand without a weapon is left as it is) and equipment effects, then added to the roster (ordered by
    // slot). A slot outside the saved entries is an IndexOutOfRangeException naming the character, before
    // anything is registered.
    static PartyBattleUnit& CreatePartyUnit(BattleUnitManager& manager, BattleUnitView& view,
                                            OwnedCharacter& character, const FormationEntry& entry,
                                            std::int32_t slotIndex);
    // A foe of the slot's monster: its view placed at the slot, a status from the monster record, its
    // controller, its look (an enemy view's animator gets the record; in build variant 6 another view shows
    // the enemy-look list's weapon, 1 without an entry), appended to the roster's foes.
    static EnemyBattleUnit& CreateEnemyUnit(BattleUnitManager& manager, BattleUnitView& view,
                                            const FormationSlot& slot);

    // A battle script's additions while the battle runs (BattleStageSeams): the character as a party unit
    // at the slot index of the saved party entries (null for an index outside them), and the monster as a
    // foe on the slot (at the formation's place of the slot), each under the parent.
    static BattleUnit* SpawnPartyMember(OwnedCharacter& character, std::int32_t slotIndex,
                                        const eng::Ref<eng::Object>& parent);
    static BattleUnit* SpawnEnemy(const EnemyRecord& monster, std::int32_t slot,
                                  const eng::Ref<eng::Object>& parent);
    // One party unit's look outside the frame tick: weapon looks (0 for none), equipment effect ids, then the
    // weapon sprites' loading. A view that is not a PartyUnitView is an InvalidCastException naming the unit.
    static void RefreshPartyUnitLook(BattleUnit& unit);
    // The weapon look a party unit's condition or own fields force on both hands; 0 for none (and for null).
    // A look-changing condition decides alone: its look's entry in the look list, 0 without one.
    static std::int32_t GetWeaponOverrideId(const BattleUnit* unit);
    // The non-zero effect set ids (int 20) of the equipment records of the unit's equipped items, in slot
    // order.
    static std::vector<std::int32_t> GetEquipmentEffectIds(const BattleUnit& unit);
};

}  // namespace game
