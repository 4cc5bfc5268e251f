#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/battle/time/ReactionSpriteSet.h"

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BattleUnit;

// The component on a unit's view that shows a small reaction sprite at the unit (a guarded blow, a blow with
// no effect) and plays the reaction's sound. It holds three tables of reaction marks, each mark with its
// sprite set: the no-effect marks (from a party member's equipment; one is picked at random), and the first
// and second marks that battle-wide effects and condition behaviours set and action tasks name. Setting a
// table starts its sprite loads, which Update polls until they finish; until then sounds play but no sprite
// shows.
class UnitReactionPlayer : public eng::MonoBehaviour {
public:
    // The four properties of the battle sprite material the flash tint sets.
    static constexpr const char* kTintColorA = "_FlashColorA";
    static constexpr const char* kTintColorB = "_FlashColorB";
    static constexpr const char* kTintAmountA = "_FlashAmountA";
    static constexpr const char* kTintAmountB = "_FlashAmountB";

    // The reaction player on the unit's view object; null when the unit has no view or the view none.
    static UnitReactionPlayer* Of(const BattleUnit& unit);

    // Replace a table, unless the marks equal the stored ones element by element (then the loaded sets
    // stay).
    void SetNoEffectMarks(const std::vector<std::int32_t>& marks);
    void SetFirstMarks(const std::vector<std::int32_t>& marks);
    void SetSecondMarks(const std::vector<std::int32_t>& marks);
    bool NoEffectMarksDiffer(const std::vector<std::int32_t>& marks) const { return marks != noEffectMarks; }
    bool FirstMarksDiffer(const std::vector<std::int32_t>& marks) const { return marks != firstMarks; }
    bool SecondMarksDiffer(const std::vector<std::int32_t>& marks) const { return marks != secondMarks; }

    // Hide the sprite, then choose a mark (at random, or the first equal to the mark; none: stop) and play
    // its sound.
    void PlayNoEffect();
    void PlayFirst(std::int32_t mark);
    void PlaySecond(std::int32_t mark);
    // Show the chosen mark's sprite at its placement (1; the alternate form placement 2 and sprite 1).
    void ShowNoEffect(std::int32_t flashMark);
    void ShowNoEffectAlternate(std::int32_t flashMark);
    void ShowFirst();
    void ShowSecond();

    // Shows the sprite (none for null) and sets the flash tint of the mark (cleared for 0; the battle's
    // flash-colour entries listing the mark, the later winning).
    void ApplySprite(eng::Sprite* sprite, std::int32_t flashMark);
    void Place(const ReactionPlacement& placement);

    void Update() override;

    std::vector<ReactionSpriteSet> noEffectSets;
    std::vector<ReactionSpriteSet> firstSets;
    std::vector<ReactionSpriteSet> secondSets;
    // The renderer that shows the sprite; a missing one is a NullReferenceException when a sprite is applied.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<std::int32_t> noEffectMarks;
    std::int32_t noEffectIndex = 0;
    std::vector<std::int32_t> firstMarks;
    std::int32_t firstIndex = 0;
    std::vector<std::int32_t> secondMarks;
    std::int32_t secondIndex = 0;
    // The rotation Place gave the component, in degrees about the view axis (transforms keep no rotation).
    std::int32_t placedRotation = 0;

private:
    static void SetMarks(std::vector<std::int32_t>& stored, std::vector<ReactionSpriteSet>& sets,
                         const std::vector<std::int32_t>& marks);
    void PlayMark(const std::vector<std::int32_t>& marks, const std::vector<ReactionSpriteSet>& sets,
                  std::int32_t mark, std::int32_t& index);
    void Show(const std::vector<std::int32_t>& marks, const std::vector<ReactionSpriteSet>& sets,
              std::int32_t index, std::int32_t placement, std::int32_t sprite, std::int32_t flashMark);
    static void PlaySound(const ReactionSpriteSet& set);
};

}  // namespace game
