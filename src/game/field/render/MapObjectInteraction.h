#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/field/render/FieldObjectRoutines.h"
#include "game/field/render/MapObjectInteractionView.h"

namespace game {

class FieldActor;
class FieldAreaActor;

// The map-object interaction of an interactive map object (a still or frame-animated map object whose
// record names a trigger kind), attached by the map builder. Acting on the object plays InteractRoutine
// over it: the player's step ends first, the view's blocking queries and the map's rule decide whether the
// object's state byte is kept and whether the user record's capped counter (limit: the game constant
// kLimitKey) is raised, the object flashes (Begin, waited for), then its own trigger starts (Execute) and
// the object hears the view's query 32 (while no event it started runs, the field music is set again).
// Its trigger areas are the map's field areas whose partner it is. Main thread only.
class MapObjectInteraction final : public eng::MonoBehaviour,
                                   public IMapObjectInteractionOwner,
                                   public IInteractiveMapObject {
public:
    // The counter is the one the field's steps raise, so it shares their cap.
    static constexpr const char* kLimitKey = "StepCountCap";
    // The flash's counter rises by this each frame (so it ends after 30 frames, at 180).
    static constexpr std::int32_t kFlashStep = 6;
    static constexpr const char* kColorProperty = "_Color";
    // The float the flash's end or cancel sets to 1 on each material.
    static constexpr const char* kFlashProperty = "_FlashScale";

    // Starts the routine for the player, run by this component; false while one runs, without a view or an
    // object, or when the component's object is inactive.
    bool Interact(FieldActor& player, std::function<void(bool)> onDone = {});
    bool IsRunning() const { return running_; }
    std::int32_t GetFlashCounter() const { return flashCounter_; }
    bool IsFlashing() const { return flashing_; }

    void Update() override;
    void OnDestroy() override;

    // IMapObjectInteractionOwner.
    IInteractiveMapObject* GetInteractiveTarget() override { return this; }
    bool IsViewBlockedA() const override;
    bool IsViewBlockedB() const override;
    std::int32_t GetBlockingQuery() const override { return IMapObjectInteractionView::kQueryEventRunning; }
    bool IsInteractionAllowed() const override;
    bool AnyTriggerAreaContains(const eng::Vector3& position) const override;
    std::int32_t GetInteractionCount() const override;
    void SetInteractionCount(std::int32_t value) override;
    std::int32_t GetInteractionLimit() const override;
    // Starts the flash over the object's materials; true when it has any (the routine waits for it).
    bool Begin(FieldActor& actor, bool& tried) override;
    bool Execute(FieldActor& actor, bool& tried) override;
    // No flash runs, or its counter reached 180.
    bool IsEffectFinished() const override;
    // The saved colours back, the flash float 1, the flash dropped.
    void CancelEffect() override;
    void ClearPending() override { pending.clear(); }

    // IInteractiveMapObject: the object's state byte; it has data while its actor carries an entity record.
    std::uint8_t GetState() const override { return state_; }
    void SetState(std::uint8_t value) override { state_ = value; }
    bool HasData() const override;
    // The view's answer to the query: while it is false the field music is set again.
    void Notify(std::int32_t query) override;

    std::string TypeName() const override { return "MapObjectInteraction"; }

    eng::Ref<FieldActor> object;
    IMapObjectInteractionView* view = nullptr;
    std::vector<eng::Ref<FieldAreaActor>> triggerAreas;
    std::vector<std::int32_t> pending;
    std::int32_t noticeCount = 0;

private:
    struct SavedColor {
        eng::Ref<eng::Material> material;
        eng::Color color;
    };
    void EndFlash();

    bool running_ = false;
    std::uint8_t state_ = 0;
    bool flashing_ = false;
    std::int32_t flashCounter_ = 0;
    std::vector<SavedColor> saved_;
};

}  // namespace game
