#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Button;
}  // namespace eng

namespace game::title {

class QuantityPickerView;

// The shop's count picker: the article's name, the unit price, the count between 1 and a maximum and the
// total, changed with left and right (an accelerating key repeat) or the minus and plus buttons; decide or
// the decide button hands the count to the host. With a maximum of 0 nothing can be taken: the count stays
// 0, both arrows are hidden and decide is refused. The host opens, sets up, steps and hides it. Main thread
// only.
class QuantityPicker : public eng::MonoBehaviour {
public:
    using DecideHandler = std::function<void(std::int32_t count)>;

    static constexpr std::int32_t kStepSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    // The footer's caption.
    static constexpr std::int32_t kFooterPlace = 15;
    // The build variant whose purchase rules let the maximum grow a step ahead of the count.
    static constexpr std::int32_t kGrowingVariant = 3;

    // Prefab settings.
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Button> minusButton;
    eng::Ref<eng::Button> plusButton;
    eng::Ref<QuantityPickerView> view;

    // The view reset, the fixed captions, count, total and footer shown, the buttons bound.
    void Open();
    // A new count for the article: 1 (0 with a maximum of 0), its texts and arrows, the caption of the key.
    // With plainTotal the total is price x count; else the purchase rules give it.
    void Setup(const std::string& name, std::int32_t unitPrice, std::int32_t maximum,
               std::int32_t footerNumber, std::int32_t captionPlace, bool plainTotal, DecideHandler onDecide,
               bool clearValues, std::int32_t owned, std::int32_t holdingLimit);
    void SetCaption(bool alternative);
    // The input of a frame; without handleMoves only decide.
    void UpdateInput(bool handleMoves);
    void Hide();

    void Increase();
    void Decrease();
    void RefreshArrows();
    // The total of the count, never past the money cap.
    std::int32_t GetTotal() const;

    std::int32_t count() const { return count_; }
    std::int32_t maximum() const { return maximum_; }
    bool mayDecrease() const { return mayDecrease_; }
    bool mayIncrease() const { return mayIncrease_; }

    std::string TypeName() const override { return "title::QuantityPicker"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void MoveCursor();
    void Decide();
    void RefreshTexts();
    void RegisterButtons();

    std::int32_t unitPrice_ = 0;
    std::int32_t count_ = 0;
    std::int32_t maximum_ = 0;
    DecideHandler onDecide_;
    RepeatTimer repeatTimer_;
    bool mayDecrease_ = false;
    bool mayIncrease_ = false;
    bool plainTotal_ = true;
    std::int32_t owned_ = 0;
    std::int32_t holdingLimit_ = 0;
};

}  // namespace game::title
