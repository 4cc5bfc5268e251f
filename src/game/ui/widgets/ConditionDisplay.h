#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

class ConditionRecord;
class OwnedCharacter;

// A party character's conditions in a menu panel: either its portrait, whose picture follows the conditions
// (the detailed form), or its animated sprite with up to three condition markers over it (the row form).
// Each Show reads the character afresh; the display keeps nothing but its two parts. Main thread only.
class ConditionDisplay : public eng::MonoBehaviour {
public:
    // The row's set names: the default (also the portrait's default name), the alternate shown for kinds 4,
    // 10, 11 and 204, and the one of kind 5.
    static constexpr const char* kDefaultSetName = SpriteAnimationRow::kDefaultKey;
    static constexpr const char* kAlternateSetName = SpriteAnimationRow::kPoseAKey;
    static constexpr const char* kKind5SetName = SpriteAnimationRow::kPoseBKey;
    static constexpr const char* kDefaultPortraitName = kDefaultSetName;

    eng::Ref<SpriteAnimationRow> row;
    eng::Ref<eng::Image> portrait;

    SpriteAnimationRow* GetRow() const { return row.get(); }
    eng::Image* GetPortrait() const { return portrait.get(); }

    void Show(const OwnedCharacter& character, bool detailed);
    // The row reset, then the row and the portrait hidden (the portrait keeps its sprite).
    void Hide();

    // The portrait of the character's dominant condition: 601, 402, 401, 403, else the normal one.
    void ShowPortrait(const OwnedCharacter& character);
    void SetPortraitNormal(const OwnedCharacter& character);
    void SetPortraitForCondition601();
    void SetPortraitForCondition402(const OwnedCharacter& character);
    void SetPortraitForCondition401(const OwnedCharacter& character);
    void SetPortraitForCondition403(const OwnedCharacter& character);

    // The offset of one extra marker (kind 9, 10 or 204) from the marker placement table; (0, 0) when the
    // table has no row for it.
    static std::pair<float, float> GetMarkerOffset(const OwnedCharacter& character,
                                                   const std::string& setName, std::int32_t kind,
                                                   const std::vector<std::int32_t>& orderedIds);
    // 0 for kind 11, 1 for kind 34, 2 for any other: the order in which conditions colour the sprite.
    static std::int32_t GetPriorityClass(std::int32_t kind);
    static std::int32_t ConditionSortKey(const ConditionRecord& record);
    // The row's set name for the character's conditions: kind 5's, else the alternate for kinds 11, 4, 10
    // or 204, else the default.
    static std::string ChooseSetName(const OwnedCharacter& character);
    // The character's condition kinds that the display lists, in the list's order.
    static std::vector<std::int32_t> OrderedConditionKinds(const OwnedCharacter& character);

    void ResetRowToDefaultSet();
    void RestartRow();
    void TickRow(bool advanceNext);

    std::string TypeName() const override { return "ConditionDisplay"; }

private:
    void SetPortrait(const std::string& group, const std::string& name);
};

}  // namespace game
