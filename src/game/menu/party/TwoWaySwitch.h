#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class Button;
class GameObject;
}  // namespace eng

namespace game {

// A two-option switch: the left option is worth 1, the right 0, chosen with Left and Right (with key repeat)
// or by clicking an option; each option's look is set by an animator trigger. States: 0 hidden, 1 shown.
// Choosing the value already chosen changes nothing and plays nothing. Main thread only.
class TwoWaySwitch : public eng::MonoBehaviour {
public:
    // The triggers of the selected and the unselected look.
    static constexpr const char* kSelectedTrigger = "Selected";
    static constexpr const char* kUnselectedTrigger = "Unselected";

    eng::Ref<eng::GameObject> view;
    eng::Ref<eng::Animator> leftLook;
    eng::Ref<eng::Animator> rightLook;
    eng::Ref<eng::Button> leftButton;
    eng::Ref<eng::Button> rightButton;
    // The key path and the click path; Reset points both at SetChoice.
    std::function<void(std::int32_t)> onChoose;
    std::function<void(std::int32_t)> onClickChoose;

    // The two option buttons' clicks (left 1, right 0) through onClickChoose, bound afresh.
    void BindClicks();
    // The option clicks bound, the states built, hidden.
    void Init();
    void Show();
    void Hide();
    // Choice 0 (right), both paths choosing, the right option's look.
    void Reset();
    void ClearCallbacks();
    // The owner's per-frame call: Left chooses 1, Right 0, repeating while held.
    void Tick();
    void SetChoice(std::int32_t value);
    // 1: the left option selected; 0: the right; other values nothing.
    void ApplyLook(std::int32_t value);

    std::int32_t GetChoice() const { return choice_; }
    std::int32_t shown() const { return shown_; }
    std::int32_t state() const { return states_.CurrentKey(); }

    std::string TypeName() const override { return "TwoWaySwitch"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override { states_.ClearStates(); }

private:
    void OnRepeat();

    StateMachine<std::int32_t> states_;
    RepeatTimer repeat_;
    std::int32_t choice_ = 0;
    std::int32_t shown_ = 0;
    bool built_ = false;
};

}  // namespace game
