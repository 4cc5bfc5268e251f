#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class QuantityPopupView;

// The pointer shop's count popup: how many units to buy or sell, or the confirmation of one purchase. It
// shows the product, the count with its arrows and the total (unit price x count through the price hook,
// the plain product for a sale, never above the money cap), and answers through its two buttons: the
// first cancels, the second decides with the count. The count moves through the hold areas over the
// arrows: one step on the press, then faster and faster while held. The maximum is never below 0 and the
// count opens at 1, or at 0 when nothing may be traded; a decide outside 1 to the maximum is refused with
// the refusal sound and the popup stays. The owner shows it through Open and hides it. Main thread only.
class QuantityPopup : public eng::MonoBehaviour {
public:
    using DecideAction = std::function<void(std::int32_t count)>;
    using CancelAction = std::function<void()>;

    static constexpr std::int32_t kStepSound = 2;
    static constexpr std::int32_t kRefusalSound = 4;
    static constexpr float kRepeatStart = 0.23f;
    // The build variant whose maximum grows as far as the purchase hook accepts.
    static constexpr std::int32_t kGrowingMaximumVariant = 3;

    // Prefab settings.
    eng::Ref<QuantityPopupView> view;

    // The labels readied and the arrows, hold areas and answers wired (once).
    void Initialize();
    void Open(const std::string& name, std::int32_t unitPrice, std::int32_t maximum, std::int32_t value,
              bool sell, const std::string& promptKey, const std::string& firstCaptionKey,
              const std::string& secondCaptionKey, DecideAction decide, CancelAction cancel,
              std::int32_t ownedCount, std::int32_t stackCap);
    // One count up within the maximum (in the growing-maximum variant, as far as the purchase hook allows).
    void Increment();
    void StepUp();
    void StepDown();
    void DecrementQuietly();
    // The down arrow usable above 1, the up arrow below the maximum.
    void RefreshArrows();
    std::int32_t GetTotal() const;

    void ArmRepeat() { firstStep_ = true; }
    void HoldUp();
    void HoldDown();
    // What the answers run: the cancel, and the decide with the count shown (refused outside 1 to the
    // maximum).
    void Cancel();
    void Decide();

    std::int32_t count() const { return count_; }
    std::int32_t maximum() const { return maximum_; }
    std::int32_t unitPrice() const { return unitPrice_; }

    std::string TypeName() const override { return "QuantityPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void WriteCounts();
    void Hold(bool up);

    CancelAction cancel_;
    DecideAction decide_;
    std::int32_t unitPrice_ = 0;
    std::int32_t count_ = 0;
    std::int32_t maximum_ = 0;
    RepeatTimer repeatTimer_;
    bool firstStep_ = false;
    bool sell_ = false;
    std::int32_t ownedCount_ = 0;
    std::int32_t stackCap_ = 0;
};

}  // namespace game
