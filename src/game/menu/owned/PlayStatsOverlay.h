#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/IPlayStatsView.h"

namespace game {

class KeyGuideBar;
class PlayRecordRow;

// The small overlay of the running game's statistics: rows of a caption and a number under a key guide
// that offers Cancel. Opening refreshes every row; Cancel closes it, but only once the screen is visible
// again after its fade (a press while the fade runs is ignored). Its host loads it once, opens it, steps it
// while it is open and may close it directly. Main thread only.
class PlayStatsOverlay : public eng::MonoBehaviour, public IPlayStatsView {
public:
    enum State : std::int32_t { kClosed = 0, kOpen = 1 };
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings.
    eng::Ref<KeyGuideBar> keyGuide;
    std::vector<eng::Ref<PlayRecordRow>> rows;

    void Init() override;
    void Open() override;
    void Close() override;
    void Tick() override;
    bool IsOpen() const override { return isOpen_; }

    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : kClosed; }
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    const std::function<void()>& onClose() const { return onClose_; }
    void SetOnClose(std::function<void()> action) { onClose_ = std::move(action); }

    std::string TypeName() const override { return "PlayStatsOverlay"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void ShowGuide();
    void UpdateOpen();
    void ChangeTo(std::int32_t state);

    bool isOpen_ = false;
    std::function<void()> onClose_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = kClosed;
};

}  // namespace game
