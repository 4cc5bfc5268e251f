#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/menu/title/TitleCommandTable.h"

namespace game {

class MenuCursor;

// One command of the grouped title menu: a label on a button that reports its command type on a click
// (submit) and on the pointer entering it (select). A press lock shared by every title command button lets
// one click through at a time: it is held until the pointer is let go (or the holder is disabled, or the list
// enables all its buttons again), so two clicks in one frame fire once. A disabled button still reports its
// click, then plays the refusal sound. Main thread only.
class TitleCommandButton : public eng::MonoBehaviour {
public:
    using TypeAction = std::function<void(std::int32_t)>;

    static constexpr std::int32_t kRefusalSound = 4;
    static constexpr const char* kMarkedParameter = "Marked";
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> highlight;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> cursorAnchor;
    // Its pointer-enter entry reports the select.
    eng::Ref<eng::EventTrigger> relay;
    // Normal label in the dark colour (colour-table entry 1) instead of entry 0.
    bool darkLabel = false;

    // Unmarked, the label reset, its own cursor made hidden at the anchor, the label in its normal colour.
    void Initialize();
    // Keeps the entry and both actions, shows the entry's label (an empty one keeps the designed text),
    // hides its own cursor and binds the click and the pointer entering (once, however often it runs).
    void Setup(const title::TitleCommandRecord& entry, TypeAction selectAction, TypeAction submitAction);
    void AddListeners();
    void OnPointerEnter();
    void OnClick();
    void ReleaseLock();
    void SetMarked(bool marked);
    void ApplyMarked();
    void SetSelected(bool selected);
    void SetComponentEnabled(bool enabled);
    void SetInteractable(bool interactable);
    // The disabled colour when false, else the normal (or dark) one.
    void ApplyEnabledColor(bool enabled);
    eng::GameObject* GetCursorAnchor() const { return cursorAnchor.get(); }
    // Waits for the next frame and then until the pointer is let go, then runs the action.
    static eng::Routine CreateReleaseRoutine(std::function<void()> action);

    std::int32_t commandType() const { return commandType_; }
    bool enabledFlag() const { return enabled_; }
    void set_enabledFlag(bool enabled) { enabled_ = enabled; }
    bool marked() const { return marked_; }
    bool holdsLock() const { return holdsLock_; }
    static bool IsLocked();
    // Clears the shared lock; no button holds it afterwards.
    static void ClearLock();
    std::uint32_t NormalColor() const;

    std::string TypeName() const override { return "TitleCommandButton"; }

protected:
    void OnDisable() override;
    virtual void PlaySe(std::int32_t id);

private:
    std::int32_t commandType_ = 0;
    bool enabled_ = true;
    TypeAction selectAction_;
    TypeAction submitAction_;
    bool marked_ = false;
    title::TitleCommandRecord entry_;
    eng::Ref<MenuCursor> cursor_;
    bool holdsLock_ = false;
    bool listening_ = false;
};

}  // namespace game
