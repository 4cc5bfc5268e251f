#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/render/FieldNpcProxy.h"

namespace game {

// The actor of a transport the party rides. It is a map character whose steps the field's movement
// controllers drive: they queue copies of the player's path points at a fixed speed kind, may give every step
// its duration, keep it in time with the actor it accompanies and freeze it while it is parked. Collision
// shapes never block it, and a diagonal step the character collision would turn into a slide is refused.
class FieldTransportActor : public FieldNpcProxy {
public:
    using StepRefusedHandler = std::function<void(FieldTransportActor&, const eng::Vector2& offset)>;
    using StepStartedHandler = std::function<void(FieldTransportActor&)>;
    using StepDurationProvider =
        std::function<float(const eng::Vector2& offset, std::optional<std::int32_t> speedKind)>;

    // The speed kind the movement controllers walk a transport at.
    static constexpr std::int32_t kControllerSpeedKind = 2;
    // The character's aux value a placed transport takes.
    static constexpr float kPlacedAuxValue = 0.25f;

    std::string TypeName() const override { return "FieldTransportActor"; }
    bool IsTransport() const override { return true; }

    // While non-zero the per-frame update does nothing: no step advances and the collider stays.
    void SetUpdatesSuspended(std::int32_t value) { updatesSuspended_ = value; }
    std::int32_t GetUpdatesSuspended() const { return updatesSuspended_; }
    void SetSpeedKind(std::optional<std::int32_t> kind) { speedKind_ = kind; }
    std::optional<std::int32_t> GetSpeedKind() const { return speedKind_; }

    // The character's placement (remembered as home), then the aux value 0.25.
    void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) override;
    // The character's resolution, except that a diagonal step it changed is refused (from is returned).
    eng::Vector3 ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& target) override;
    void Update() override;
    // After every move request: a started step takes the provider's duration and is reported; a refused one
    // is reported with the requested offset.
    void FollowUpMove(const eng::Vector3& target, std::optional<std::int32_t> speedKind) override;

    // Appends the points to the path; an idle actor starts on them from its next update.
    void QueuePoints(const std::vector<eng::Vector3>& points);
    // Drops the first queued point when it is exactly this one.
    void DropFirstIfAt(const eng::Vector3& point);
    // Drops the contact listener and the step duration provider.
    void ClearHandlers();
    // Only while stepping: the step takes the duration the other actor's current step would take at this
    // actor's speed kind and the other's speed scale (longer by the square root of 2 when the other steps
    // diagonally), its fraction done kept; then the other's speed scale is taken.
    void MatchStepTiming(const FieldActor& other);

    const StepRefusedHandler& GetOnStepRefused() const { return onStepRefused_; }
    void SetOnStepRefused(StepRefusedHandler handler) { onStepRefused_ = std::move(handler); }
    const StepStartedHandler& GetOnStepStarted() const { return onStepStarted_; }
    void SetOnStepStarted(StepStartedHandler handler) { onStepStarted_ = std::move(handler); }
    const StepDurationProvider& GetStepDurationProvider() const { return stepDurationProvider_; }
    void SetStepDurationProvider(StepDurationProvider provider) {
        stepDurationProvider_ = std::move(provider);
    }

private:
    std::int32_t updatesSuspended_ = 0;
    StepRefusedHandler onStepRefused_;
    StepStartedHandler onStepStarted_;
    StepDurationProvider stepDurationProvider_;
};

}  // namespace game
