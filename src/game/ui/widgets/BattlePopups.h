#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Animator;
class Component;
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The number that rises over a battle unit when it takes damage or is healed, or the miss label shown in its
// place. Each popup is its own copy of the prefab, set up with one call: it follows its target every frame,
// plays its animator's bounce once (the popup steps its own animator) and then runs its clean-up and destroys
// itself. The digits are UI images whose sprites are picked by name from `digitSprites`, so any digit style
// draws without a font. A popup without an animator never moves or ends by itself. Main thread only.
class DamageNumberPopup : public eng::MonoBehaviour {
public:
    // A digit sprite's name: the prefix and the digit character.
    static constexpr const char* kDigitSpritePrefix = "popup_digit_";
    // The miss label: the registry group and the name's prefix (the language id follows in decimal).
    static constexpr const char* kMissLabelGroup = "battle_popup_marks";
    static constexpr const char* kMissLabelPrefix = "marks_";
    // Game-constant keys of the clamp of the followed point: int 1 the maximum, int 2 the minimum.
    static constexpr const char* kClampXKey = "PopupClampX";
    static constexpr const char* kClampYKey = "PopupClampY";
    // The language whose popups are drawn smaller, and their scale.
    static constexpr std::int32_t kSmallLanguage = 8;
    static constexpr float kSmallScale = 0.8f;

    // Prefab settings: the target's world x, y taken as they are (no canvas conversion, no offset); the
    // digit sprites; the parent of the digit slots (one child each, with a UI image); the material each
    // digit image gets a copy of; and the state the animator starts in (its prefab's default state).
    bool rawPosition = false;
    std::vector<eng::Ref<eng::Sprite>> digitSprites;
    eng::Ref<eng::GameObject> digitsRoot;
    eng::Ref<eng::Material> digitMaterial;
    std::string entryState;

    // Takes the popup's animator and starts it in its entry state.
    void Awake() override;
    // Language 8 shrinks the popup to 0.8.
    void Start() override;
    // Follows the target and steps the animator; once its layer-0 state has run once, the finish callback
    // (the clean-up) runs once and the popup's object is destroyed.
    void Update() override;

    // The one set-up call: the target, the value (its magnitude is shown, taken in 64 bits), the offset
    // added to the converted position, the heal colour and the miss label.
    void Setup(eng::Transform* target, std::int32_t value, eng::Vector2 offset, bool healColour, bool miss);
    void UpdatePosition();
    // A battle-layer point in the popup canvas: clamped by the clamp keys (none without them), then mapped
    // by the battle's canvas conversion (BattleSeams::popupCanvasPoint) against the popup parent's rectangle
    // where the battle has no window host.
    eng::Vector2 ToCanvas(eng::Vector2 point) const { return ToCanvasOf(transform(), point); }
    // The same conversion for another converted object (its parent's rectangle is the fallback).
    static eng::Vector2 ToCanvasOf(const eng::Transform* converted, eng::Vector2 point);
    // Child 0 shows the miss label of the configured language.
    void ShowMissLabel();
    // Moves the digit row up by half the first digit sprite's height (popups over foes).
    void RaiseByHalfHeight();
    // Gives every digit image back the material it had before its copy, and forgets the animator.
    void Cleanup();

    eng::Transform* target() const { return target_.get(); }
    // The value given to Setup, and the digits shown (its magnitude: "250" for -250).
    std::int32_t value() const { return value_; }
    const std::string& shownText() const { return shownText_; }
    eng::Vector3 offset() const { return offset_; }
    bool healColour() const { return healColour_; }
    bool miss() const { return miss_; }
    eng::Animator* animator() const { return animator_.get(); }
    // The bounce's start: (4 - digits) / 24, so short numbers skip the start of the animation.
    static float BounceStart(std::size_t digits) { return (4.0f - static_cast<float>(digits)) / 24.0f; }
    // The digits of the value's magnitude ("12000" for -12000; the lowest value has its digits too).
    static std::string DigitsOf(std::int32_t value);
    // The first sprite of the list named the digit prefix and the character; null when none is.
    const eng::Sprite* FindDigitSprite(char character) const;

    std::string TypeName() const override { return "DamageNumberPopup"; }

private:
    void PrepareDigits();
    eng::Image* DigitImage(std::int32_t index) const;

    eng::Ref<eng::Transform> target_;
    std::int32_t value_ = 0;
    std::string shownText_;
    eng::Vector3 offset_{};
    bool healColour_ = false;
    bool miss_ = false;
    eng::Ref<eng::Animator> animator_;
    std::vector<eng::Ref<eng::Material>> previousMaterials_;
    std::function<void()> finishCallback_;
};

// How many hits a multi-hit action landed on a unit: a one- or two-digit number of UI image digits and a
// per-language label sprite (one form for a count of 1, another for more), standing beside the target on
// the side of the anchor (the acting unit). The prefab's own animation takes it off the screen. It is handed
// the target's body size, as it sits below the battle's unit views. Main thread only.
class HitCountPopup : public eng::MonoBehaviour {
public:
    static constexpr const char* kDigitSpritePrefix = DamageNumberPopup::kDigitSpritePrefix;
    // The label sprites: the registry group and the names' prefixes (the language id follows in decimal).
    static constexpr const char* kLabelGroup = "battle_popup_marks";
    static constexpr const char* kHitLabelPrefix = "hit_";
    static constexpr const char* kHitsLabelPrefix = "hits_";

    eng::Ref<eng::Transform> countRoot;
    std::vector<eng::Ref<eng::Sprite>> digitSprites;
    eng::Ref<eng::Image> label;
    // Digit slots, slot 0 the ones digit.
    std::vector<eng::Ref<eng::Image>> digitImages;
    eng::Ref<eng::Material> labelMaterial;

    // Place, SetDigits, SetLabel, AdjustForLanguage, CentreGroup and LayoutDigits, in this order. The anchor
    // may be missing (it counts as x = 0).
    void Show(const eng::Component* anchor, const eng::Transform* target, eng::Vector2 bodySize,
              std::int32_t count);
    // Beside the target's body on the anchor's side, half its height up, in the popup canvas.
    void Place(const eng::Component* anchor, const eng::Transform* target, eng::Vector2 bodySize);
    // Slot i shows the digit i places from the right; digits beyond the slots are not written.
    void SetDigits(std::int32_t count);
    void SetLabel(std::int32_t count);
    // The plural label above a count of 1, else the singular, from the loaded popup sprites; null when not
    // loaded.
    eng::Sprite* GetLabelSprite(std::int32_t count) const;
    // The label sprite's name: the plural prefix above a count of 1, else the singular, and the language.
    static std::string LabelName(std::int32_t count, std::int32_t language);
    // Languages 3, 4 and 10 move the label down by 1, 12 left by 1; 11 shrinks it to 0.8.
    void AdjustForLanguage();
    // countRoot's x = (digits width - label right) / 2, truncated toward zero.
    void CentreGroup(std::int32_t count);
    // Slot 0's width, plus slot 1's from a count of 10 (three digits are centred as two), as whole numbers.
    std::int32_t GetDigitsWidth(std::int32_t count) const;
    // The label's local x plus its scale x, each truncated.
    std::int32_t GetLabelRight() const;
    // The digits grow leftwards from x = 0, the ones digit rightmost, up to the first slot without a sprite.
    void LayoutDigits();

    std::string TypeName() const override { return "HitCountPopup"; }
};

// The second popup kind: a value shown between two battle units, placed at the target unit's position.
// Main thread only.
class BattleLabelPopup : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    // The target is required (a missing one is the null-reference error); the first unit may be missing.
    void Setup(eng::Component* first, eng::Component* target, std::int32_t value);

    eng::Component* first() const { return first_.get(); }
    eng::Component* target() const { return target_.get(); }
    std::int32_t value() const { return value_; }

    std::string TypeName() const override { return "BattleLabelPopup"; }

private:
    eng::Ref<eng::Component> first_;
    eng::Ref<eng::Component> target_;
    std::int32_t value_ = 0;
};

// The copiers of the two popups' prefabs (set-up parts only); a second call adds nothing.
void RegisterBattlePopupCopiers();

}  // namespace game
