#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/field/view/ColorFlash.h"
#include "game/field/view/FieldStepHandler.h"

namespace game {

// Every step costs each party member the step losses of the conditions it carries (int 25; the field step
// rules compute it for the computed condition kind); when any of those conditions names a step effect
// (int 26, the last one wins) the effect's sound plays and the player flashes green. The step controller
// owns one. Main thread only.
class ConditionStepHandler final : public FieldStepHandler {
public:
    static constexpr std::int32_t kColourIndex = 2;
    static constexpr std::int32_t kStepLossColumn = 25;
    static constexpr std::int32_t kStepEffectColumn = 26;

    ConditionStepHandler() : flash_(std::make_shared<ColorFlash>(kColourIndex)) {}

    void SetFlashPlayer(ColorFlashPlayer* player) override { flashPlayer_ = player; }
    void Initialize() override { pendingEffect_.reset(); }
    std::int32_t GetKind() const override { return 1; }
    bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) override;
    bool Apply(PartyEffectSink& sink, FieldActor& actor) override;
    void Clear() override { pendingEffect_.reset(); }
    void Dispose();

    const std::optional<std::int32_t>& GetPendingEffect() const { return pendingEffect_; }

private:
    std::optional<std::int32_t> pendingEffect_;
    std::shared_ptr<ColorFlash> flash_;
    ColorFlashPlayer* flashPlayer_ = nullptr;
};

}  // namespace game
