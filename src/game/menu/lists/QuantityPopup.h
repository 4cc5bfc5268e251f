#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/QuantityCounter.h"

namespace eng {
class Button;
}

namespace game::lists {

class QuantityPopupView;

// The count popup of the key-driven lists, pointer-driven: a title, a caption, the count and the maximum,
// plus and minus buttons that step the count (at once on a press, then again after 0.23 s and faster by
// 0.007 s a frame down to every 0.0125 s while held), and a decide and a cancel button whose places follow
// the language (language 1: A cancels and B decides; any other: A decides and B cancels). The count opens at
// its limit, the most a plus step reaches; the plus button is usable while the count is not the maximum
// shown, the minus button while it is above 1. Main thread only.
class QuantityPopup : public QuantityCounter {
public:
    static constexpr std::int32_t kStepSound = 2;
    static constexpr float kRepeatStart = 0.23f;
    static constexpr float kRepeatShrink = 0.007f;
    static constexpr float kRepeatFloor = 0.0125f;
    // The answer buttons' message keys.
    static constexpr int kCancelKey = 209;
    static constexpr int kDecideKey = 215;

    // Prefab setting.
    eng::Ref<QuantityPopupView> view;

    // The view reset and shown, the buttons' events bound.
    void Initialize();
    void Open(const std::string& title, const std::string& captionKey, const std::string& secondKey,
              std::int32_t startCount, std::int32_t shownMaximum, std::function<void(std::int32_t)> decide,
              std::function<void()> cancel);
    void Hide();
    // Every listener of the step buttons and their press parts replaced by the popup's own.
    void BindEvents();
    void RefreshButtons();
    void StepUp();
    void StepDown();

    std::int32_t shownMaximum() const { return shownMaximum_; }
    RepeatTimer& repeatTimer() { return repeat_; }

    std::string TypeName() const override { return "lists::QuantityPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    QuantityPopupView& View() const;
    void HoldStep(eng::Button* button, bool down, void (QuantityPopup::*stepFn)());

    std::function<void(std::int32_t)> onDecide_;
    std::function<void()> onCancel_;
    std::function<void()> firstButtonAction_;
    std::function<void()> secondButtonAction_;
    RepeatTimer repeat_;
    bool firstPress_ = false;
    std::int32_t shownMaximum_ = 0;
};

}  // namespace game::lists
