#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class Image;
class PositionConstraint;
class Sprite;
}  // namespace eng

namespace game {

// The selection cursor beside the selected row of a list, grid or command menu: a component on the root of
// the cursor prefab, whose picture (`graphic`) follows its target through a position constraint. It also
// keeps its screen's selection index and the rules for stepping it, so every screen stops or wraps at the
// ends in the same way. Main thread only.
class MenuCursor : public eng::MonoBehaviour {
public:
    static constexpr const char* kTriggerA = "Pulse";
    static constexpr const char* kTriggerB = "Refuse";
    static constexpr float kDimmedScale = 0.8f;

    // Called with the new index after every index operation, moved or not.
    using OnMoved = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::Image> graphic;
    eng::Ref<eng::PositionConstraint> constraint;
    // Kept for the cursor's users; the cursor never reads it.
    eng::Ref<eng::Object> payload;
    eng::Ref<eng::Animator> animator;
    // Set by the cursor's screen: the cursor follows a row's alternate anchor instead of its main one.
    bool useAlternateAnchor = false;

    // A new cursor from the cursor prefab (the alternate one when asked) of the asset-name table, under the
    // parent, listed in Instances. Null for a missing parent; NullReferenceException when the prefab is not
    // loaded or has no cursor.
    static MenuCursor* Create(eng::GameObject* parent, bool alternate);
    // The registry group and asset name of the cursor prefab (the alternate one when asked).
    static std::pair<std::string, std::string> PrefabOf(bool alternate);
    // Every cursor Create made, in creation order (destroyed ones read as null).
    static const std::vector<eng::Ref<MenuCursor>>& Instances();

    // Makes the cursor track the target from now on (its one constraint source); a missing target is ignored.
    void Follow(eng::GameObject* target);
    void StopFollow();
    // Re-parents the cursor under the target keeping its world place; with the flag, then at the target's
    // origin. NullReferenceException for a missing target.
    void AttachTo(eng::GameObject* target, bool resetPosition);

    // The dimmed look: scale 0.8 and grey. Dimming clears every listed cursor's repeat timer and gives every
    // dimmed one the look again; clearing restores scale 1 and white on this cursor only.
    void SetDimmed(bool dimmed);
    bool IsDimmed() const { return dimmed_; }
    // The flag alone.
    void set_dimmed(bool dimmed) { dimmed_ = dimmed; }
    void SetGraphicScale(float scale);
    void SetGrey(bool grey);
    void SetSprite(eng::Sprite* sprite);
    void SetGraphicActive(bool active);
    bool IsGraphicShown() const;
    void PlayTriggerA();
    void PlayTriggerB();

    std::int32_t Index() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }
    // One row on or back; past an end: the other end with wrap, else the end itself.
    void Next(const OnMoved& onMoved, std::int32_t count, bool wrap);
    void Prev(const OnMoved& onMoved, std::int32_t count, bool wrap);
    // A page on or back; past an end: the end with clamp, else once round with wrap, else no move.
    void PageDown(const OnMoved& onMoved, std::int32_t count, std::int32_t step, bool clamp, bool wrap);
    void PageUp(const OnMoved& onMoved, std::int32_t count, std::int32_t step, bool clamp, bool wrap);

    RepeatTimer& repeatTimer() { return repeatTimer_; }

    std::string TypeName() const override { return "MenuCursor"; }

private:
    void Moved(const OnMoved& onMoved) const;

    std::int32_t index_ = 0;
    RepeatTimer repeatTimer_;
    bool dimmed_ = false;
};

}  // namespace game
