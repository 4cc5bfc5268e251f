#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace eng {
class Renderer;
class Sprite;
}  // namespace eng

namespace game {

class BattleUnit;

// A small number drawn in world space above a battle unit, one sprite renderer per digit: the remaining count
// of a countdown condition. The digit slots are the component's children (child 0 holds the ones digit);
// digitSprites holds one sprite per character, named kDigitSpritePrefix followed by the character. The
// countdown behaviours own one each: they show the count when it changes, clear it and remove it at the end.
class UnitCountdownDigits : public eng::MonoBehaviour {
public:
    static constexpr const char* kDigitSpritePrefix = "countdown_";

    // Writes the value's digits into the slots, ones first, and stands the group above the unit's body (an
    // enemy's one digit height higher), centred on the digits used. Digits beyond the slots are not written;
    // a shorter number leaves the slots above it as they were until Clear.
    void Show(const BattleUnit& unit, std::int32_t value);
    // Every sprite renderer under the component loses its sprite; answers how many there were.
    std::int32_t Clear();
    void Remove();
    void RaiseByDigitHeight();
    // The renderer's material takes the UI colour table's opaque green (entry 6).
    static void SetHealColour(eng::Renderer& renderer);
    // Under a mirrored parent (a negative world x scale) the group turns back, so the digits read left to
    // right; a group that reads so already stays as it is.
    void FixMirror();

    // The number text of a value, ones digit first; the magnitude is taken in 64 bits, so the lowest value
    // has its digits too.
    static std::string ReversedText(std::int32_t value);
    // The first sprite named kDigitSpritePrefix followed by the character; null when none is.
    eng::Sprite* FindDigitSprite(char character) const;

    std::vector<eng::Sprite*> digitSprites;

    std::string TypeName() const override { return "UnitCountdownDigits"; }

private:
    float DigitWidth() const;
    float DigitHeight() const;
};

}  // namespace game
