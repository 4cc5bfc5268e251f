#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/MenuFramePage.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {

class SaveSlotDialog;
class SaveSlotList;

// The save page of the pointer-driven field menu (page kind 9): slots 1 to 20 in the save slot list; a
// decided slot that holds a save asks in the slot popup before it is overwritten, an empty one is saved at
// once; the popup then shows the result. States: 0 idle, 1 entering the list, 2 selecting, 3 asking, 4
// saving. Hidden means off-screen at alpha 0; hiding keeps the state. Main thread only.
class SaveScreen : public eng::MonoBehaviour, public items::MenuFramePage {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kEnterList = 1;
    static constexpr std::int32_t kSelect = 2;
    static constexpr std::int32_t kConfirm = 3;
    static constexpr std::int32_t kSave = 4;
    static constexpr float kOffScreen = 10000.0f;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<SaveSlotList> slotList;
    eng::Ref<SaveSlotDialog> popup;
    eng::Ref<eng::GameObject> overlay;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // The list opened in save mode and shown, the popup reset, the owner kept, state 0.
    void Open(items::MenuFrame* owner);
    // Shown: from state 0 on to the list; the frame's side part shown; on-screen at alpha 1. Hidden:
    // off-screen at alpha 0, the state kept.
    void SetVisible(bool shown);
    // The state machine, then the requested state when it differs (or there is none).
    void Update() override;
    void RequestState(std::int32_t state) { requested_ = state; }
    void ReopenList();
    void ResetPopup();
    // The overlay and the prefab factory's blocker together.
    void ShowBlocker(bool shown);

    // The page-group operations.
    void SetupWithFrame(items::MenuFrame* frame) override { Open(frame); }
    void SetOpen(bool open) override { SetVisible(open); }
    void SetFocus(bool on) override { SetVisible(on); }
    // The slot list's cursor reset (to the newest save unless the cursor-memory option is on).
    void Highlight() override;
    bool IsActive() const override;
    void Reset() override { ResetPopup(); }
    // Raises the back request with nothing and answers false, so the group's fallback runs.
    bool Decide() override;
    // The page takes a back request while its popup is up.
    bool IsHandlingBack() const override;

    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requested_; }
    bool firstEntry() const { return firstEntry_; }
    items::MenuFrame* owner() const { return owner_; }

    std::string TypeName() const override { return "SaveScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildStates();
    void EnterList();
    void EnterSelect();
    void EnterConfirm();
    void EnterSave();
    void OnRowDecided();
    // The popup under the prefab factory's panel layer at the origin, the factory's blocker and the popup
    // shown.
    void RaisePopup();
    // The popup and the factory's blocker hidden, the sound, then the state.
    void ClosePopup(std::int32_t sound, std::int32_t state);

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requested_ = kIdle;
    items::MenuFrame* owner_ = nullptr;
    bool firstEntry_ = true;
};

}  // namespace game
