#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {
class ConditionRecord;
class MasterRecord;
class OwnedCharacter;
}  // namespace game

namespace game::owned {

// The pieces a member panel is made of: the display of a member's conditions, the row of condition icons and
// the effect played over the panel when an item is used. Main thread only.

// A member's conditions: a row of markers (one per condition the member has, the rest hidden) and an animated
// part whose frame the owner steps: its image shows the animation's sprites in turn, one every
// `ticksPerFrame` steps, wrapping after the last.
class ConditionDisplay : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> markerRow;
    eng::Ref<eng::GameObject> animatedPart;
    std::vector<eng::Ref<eng::Text>> markers;
    eng::Ref<eng::Image> animatedImage;
    std::vector<eng::Ref<eng::Sprite>> animationFrames;
    std::int32_t ticksPerFrame = 8;

    // Shows the member's conditions by their panel texts; the detailed form also shows the animated part.
    void Show(const OwnedCharacter& character, bool detailed, bool animated);
    // Empties the markers, rewinds the animation and hides both parts.
    void Hide();
    // Back to the first sprite, shown at once.
    void RestartAnimation();
    // Back to the first sprite.
    void ResetAnimation();
    // Advances the animation by some steps (none for a count of 0 or below).
    void StepAnimation(std::int32_t ticks);
    // The steps into the current round of the animation, and the sprite shown (its index in the frames).
    std::int32_t frame() const { return frame_; }
    std::int32_t spriteIndex() const { return spriteIndex_; }
    std::int32_t shownCount() const { return shown_; }

    std::string TypeName() const override { return "owned::ConditionDisplay"; }

private:
    void ShowSprite(std::int32_t index);

    std::int32_t frame_ = 0;
    std::int32_t spriteIndex_ = 0;
    std::int32_t shown_ = 0;
};

// A condition display on OBJECT with the parts a screen's builder gives it: the marker row ("Markers", with
// `kBuiltMarkers` text markers) and the animated part ("Animation", holding the animated image).
inline constexpr std::size_t kBuiltMarkers = 3;
ConditionDisplay* AddConditionDisplay(eng::GameObject* object);

// The member's conditions shown as icons (CharacterIconList): int 22 set and int 2 at 1, in the member's
// order.
std::vector<const MasterRecord*> ConditionIconRecords(const OwnedCharacter& character);

// An effect object of two animators, played over a member panel.
class AnimatedEffect : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Animator> first;
    eng::Ref<eng::Animator> second;

    // Activates both animators.
    void Show();
    // Deactivates both.
    void Hide();
    // True while neither animator has finished its animation; an inactive or missing animator counts as done.
    bool IsPlaying() const;

    std::string TypeName() const override { return "owned::AnimatedEffect"; }
};

// Writes a member's name and values into the panel labels: the first pair is hit points (current, maximum),
// the second magic points; a missing label is skipped.
class MemberValueText {
public:
    struct Labels {
        eng::Text* name = nullptr;
        eng::Text* firstA = nullptr;
        eng::Text* firstB = nullptr;
        eng::Text* secondA = nullptr;
        eng::Text* secondB = nullptr;
    };
    static void Fill(const OwnedCharacter& character, const Labels& labels);
    // The name of the member's job record (the record its progress id names); empty without master data,
    // message tables or such a record.
    static std::string RecordName(const OwnedCharacter& character);
};

}  // namespace game::owned
