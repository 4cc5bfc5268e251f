#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class LabeledButton;
class PlayRecordRow;

// The pointer menus' small panel of the player's play record: one row per counter under a close button.
// Opening refreshes every row and makes the close button close the panel; an owner that wants another
// close sets its own action after opening. The close button always plays the cancel sound. Main thread
// only.
class RecordListPopup : public eng::MonoBehaviour {
public:
    enum State : std::int32_t { kClosed = 0, kOpen = 1 };
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings.
    eng::Ref<LabeledButton> closeButton;
    std::vector<eng::Ref<PlayRecordRow>> rows;

    // Once: the close caption, the states, every row cleared, the close button bound (one handler).
    void Initialize();
    void BuildStates();
    void Open();
    void Close();
    // The current state's update, then the requested state entered when it differs.
    void Tick();
    void OnCloseButton();
    void RefreshCloseCaption();

    bool isOpen() const { return open_; }
    void set_isOpen(bool open) { open_ = open; }
    const std::function<void()>& closeAction() const { return closeAction_; }
    void set_closeAction(std::function<void()> action) { closeAction_ = std::move(action); }
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : kClosed; }

    std::string TypeName() const override { return "RecordListPopup"; }

protected:
    void Start() override { Initialize(); }
    void Update() override { Tick(); }
    virtual void PlaySe(std::int32_t id);

private:
    void ChangeTo(std::int32_t state);

    bool open_ = false;
    std::function<void()> closeAction_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = kClosed;
};

}  // namespace game
