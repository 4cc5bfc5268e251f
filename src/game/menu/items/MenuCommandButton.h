#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MenuCommandEntry.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::items {

class PointerEvents;

// One command of the pointer-driven menu's command bar: a label, a selection mark, a cursor of its own under
// its focus object, pointer events and an animator whose triggers and bools carry every look. The bar drives
// it; the button itself only reports its pointer events and its click. Main thread only.
class MenuCommandButton : public eng::MonoBehaviour {
public:
    // Animator parameters.
    static constexpr const char* kAppear = "Appear";
    static constexpr const char* kOn = "On";
    static constexpr const char* kOff = "Off";
    static constexpr const char* kSelect = "Select";
    static constexpr const char* kTouchSelect = "TouchSelect";
    static constexpr const char* kDim = "Dim";
    static constexpr const char* kFlash = "Flash";
    static constexpr const char* kReset = "Reset";
    static constexpr const char* kDisabled = "Disabled";
    static constexpr const char* kLayout = "Layout";
    // The states a button rests in before it appears, per layout.
    static constexpr const char* kRestState0 = "Rest";
    static constexpr const char* kRestState1 = "RestWide";

    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> mark;
    eng::Ref<eng::GameObject> focus;
    eng::Ref<PointerEvents> pointer;
    eng::Ref<eng::Animator> animator;

    std::function<void(const MenuCommandEntry&)> onClick;

    // Hides the mark, makes the cursor under the focus object and subscribes the pointer events.
    void Setup();
    void SubscribePointer();
    void SetEntry(const MenuCommandEntry& entry);
    const MenuCommandEntry& entry() const { return entry_; }

    void OnPress() { pressed_ = true; }
    void OnRelease() { pressed_ = false; }
    // Runs the click callback when enabled; otherwise the refused sound.
    void OnClick();

    void SetEnabled(bool on);
    void SetSelected(bool on, bool animate);
    void SetSelectedTouch(bool on, bool animate);
    void SetShown(bool on, bool animate);
    // Mark and cursor.
    void ShowMark(bool on);
    void PlayAppearWithLayout();
    void PlayAppear();
    void PlayReset();
    void PlaySelect() { Fire(kSelect); }
    void PlayOn() { Fire(kOn); }
    void PlayOff() { Fire(kOff); }
    void PlayDim() { Fire(kDim); }
    void PlayFlash() { Fire(kFlash); }
    void PlayTouchSelect();
    void ApplyLayoutFlag();
    void SetInputEnabled(bool on);
    bool IsOutsideReferenceState() const;
    eng::GameObject* GetFocusTarget() const;
    MenuCursor* cursor() const { return cursor_.get(); }

    bool IsPressed() const { return pressed_; }
    bool IsSelected() const { return selected_; }
    bool IsShown() const { return shown_; }
    bool IsEnabled() const { return enabled_; }
    void SetShownFlag(bool on) { shown_ = on; }
    void SetEnabledFlag(bool on) { enabled_ = on; }
    void SetSelectedFlag(bool on) { selected_ = on; }

    // The layout option of the options store (false: layout 0).
    static bool LayoutOption();

    std::string TypeName() const override { return "MenuCommandButton"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    bool IsAnimatorActive() const;
    void Fire(const char* trigger);

    MenuCommandEntry entry_;
    eng::Ref<MenuCursor> cursor_;
    bool pressed_ = false;
    bool selected_ = false;
    bool shown_ = false;
    bool enabled_ = true;
};

}  // namespace game::items
