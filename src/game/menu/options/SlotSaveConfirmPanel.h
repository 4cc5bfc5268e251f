#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuGuideHost;
class SaveSlotPopup;

// The field menu's quick-save page: the save-slot popup asks whether to save into special slot 22 ("no"
// preselected), a yes saves once and shows the result with one closing option. States: 0 closed, 1 the
// question, 2 the save and its result. The menu frame opens it on entering its quick-save state, steps it
// every frame of that state and closes it on leaving; `done` is false while the question or the result is up.
// The popup is made on first use and kept. Main thread only.
class SlotSaveConfirmPanel {
public:
    using Handler = std::function<void()>;

    static constexpr int kClosed = 0;
    static constexpr int kConfirm = 1;
    static constexpr int kSave = 2;
    // The special slot the quick save writes.
    static constexpr std::int32_t kSlot = 22;
    // SaveManager::SaveToSlot's answers.
    static constexpr int kSaved = 1;
    static constexpr int kDiskFull = 500;
    static constexpr std::int32_t kSavedSound = 905;
    static constexpr std::int32_t kFailedSound = 4;
    // The asset-name group and key of the save-slot popup.
    static constexpr const char* kPopupGroup = "ui_common";
    static constexpr const char* kPopupKey = "SaveSlotPopup";

    SlotSaveConfirmPanel() = default;
    virtual ~SlotSaveConfirmPanel() = default;
    SlotSaveConfirmPanel(const SlotSaveConfirmPanel&) = delete;
    SlotSaveConfirmPanel& operator=(const SlotSaveConfirmPanel&) = delete;

    // Keeps the host and the callback, builds the states and enters state 0.
    void Initialize(Handler onClosed, MenuGuideHost* host);
    void RequestOpen() { requestedState_ = kConfirm; }
    void Update();
    void SetRequestedState(int state) { requestedState_ = state; }
    void ConfirmYes() { requestedState_ = kSave; }
    // The frame's forced close: command rows back on, popup hidden, done, callback, state 0.
    void Close();
    void Finish();
    // The "no" option and the result's closing option: the key guide back home, popup hidden, done,
    // callback, state 0.
    void Dismiss();
    void SetVisible(bool visible);
    void SetGuideAttached(bool toLayer);
    void CreatePopup(eng::GameObject* parent);

    bool done() const { return done_; }
    int state() const { return states_->CurrentKey(); }
    SaveSlotPopup* popup() const { return popup_.get(); }

protected:
    virtual void PlaySe(std::int32_t id);
    // A copy of the popup prefab under the parent; null when it is missing.
    virtual eng::GameObject* CopyPopupPrefab(eng::GameObject* parent);

private:
    void BuildStates();
    void EnterConfirm();
    void EnterSave();
    void RefreshPopup();
    void EndInState0(bool runCallback);

    bool done_ = true;
    std::unique_ptr<StateMachine<int>> states_ = std::make_unique<StateMachine<int>>();
    int requestedState_ = kClosed;
    Handler onClosed_;
    eng::Ref<SaveSlotPopup> popup_;
    MenuGuideHost* host_ = nullptr;
};

}  // namespace game
