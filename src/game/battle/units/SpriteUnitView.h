#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/units/BattleUnitView.h"

namespace game {

// The view of a unit drawn from an animated sprite set (party members, and the foes build variant 6 places
// as sprite units): the spawner rebuilds its set for the look its conditions give, and every frame the clip's
// per-frame part offsets (the battle data's clip offsets) move the body animator's two parts while the view
// has part layers (condition 607 in build variant 6, which also shows the follower sprite).
class SpriteUnitView : public BattleUnitView {
public:
    using ConditionList = std::vector<const ConditionRecord*>;
    using OffsetList = std::vector<eng::Vector2>;
    static constexpr std::int32_t kPartLayerCondition = 607;
    static constexpr std::int32_t kPartLayerVariant = 6;
    static constexpr std::int32_t kHalfFormationKind = 2;
    // The conditions that ask for the effect set's own effect.
    static constexpr std::int32_t kEffectSetConditions[] = {621, 684};

    // The look the conditions give (BattleUtility::GetLookId, the default look without a list) rebuilds the
    // sprite set (BattleObjectSpawner::SetUnitSprites at the formation position), then the view's unit effect
    // set takes the conditions, the look and EffectFlagOf and places its effects again; in build variant 6 a
    // list holding condition 607 turns the part layers on (once) and shows the follower sprite.
    void RefreshLook(const ConditionList* conditions, std::int32_t defaultLook);
    // The body's quad of the size with its anchor and offset (the base set-up) with the effect set linked to
    // it; in a formation of kind 2 the body draws in display mode 0.
    void SetUpSize(std::int32_t width, std::int32_t height, eng::Vector2 anchor, eng::Vector2 offset);
    // The sprite set handed to the view's animation (a playing clip goes on on the new set); the body
    // animator, when the view has one, loads its animations from the set's sprites.
    void SetSpriteSet(UnitSpriteAnimation::SpriteSet set);
    // The run's body animations on the body animator, their frames taken from the sprite set's loaded
    // sprites by part name (nothing without an animator). A frame the set lacks is an error line naming the
    // view's place and the frame; the animator then keeps what it had.
    void LoadBodyAnimations();
    // Whether the conditions hold 621 or 684 (false without a list).
    static bool EffectFlagOf(const ConditionList* conditions);
    // Empties clipOffsets and fills it from the battle data's clip offsets, one entry per clip name.
    void ReloadClipOffsets();
    // Without part layers both part offsets are (0, 0). Otherwise, when the animator's clip or frame moved
    // on, each part takes its list's offset of the frame (a frame beyond a list leaves that part's offset).
    void SyncPartOffsets();
    // The effect set's object and the body's objects shown or hidden (only when the state changes).
    void Show();
    void Hide();

    void Update() override;

    // Where the spawner placed the view: (group id, id) and the formation slot.
    std::int32_t formationGroupId = 0;
    std::int32_t formationId = 0;
    std::int32_t formationSlot = 0;
    std::map<std::string, std::pair<OffsetList, OffsetList>> clipOffsets;
    std::string shownClip;
    std::int32_t shownFrame = -1;
    std::string TypeName() const override { return "SpriteUnitView"; }

protected:
    void OnBeforeSetup() override;

private:
    // The view's follower (a child following the body), made hidden the first time the view needs it.
    void EnsureFollower();

    bool shown_ = true;
};

}  // namespace game
