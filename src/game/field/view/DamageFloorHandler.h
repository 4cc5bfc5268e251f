#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/field/view/FieldStepHandler.h"
#include "game/field/view/FlashRunner.h"

namespace game {

class ConditionRecord;
class MapCellLayer;
class Table42Record;

// The damage floors of one map: the floor cell under the player carries a floor effect id; a step onto a
// cell whose id has a floor effect costs every unprotected member the field rules' floor loss and gives it
// the effect's condition, then plays the effect's sound and flashes the player. A member that carries a
// condition of id 409 is protected; a party of protected members takes nothing and sees nothing. The map
// builder makes one per map with floor layers; the field map controller registers it with the step
// controller. Main thread only.
class DamageFloorHandler final : public FieldStepHandler {
public:
    // The condition id that protects a member.
    static constexpr std::int32_t kProtectingConditionId = 409;
    // The flash colour the map builder gives a floor.
    static constexpr std::int32_t kDefaultColourIndex = 1;

    struct FloorEffect {
        std::int32_t id = 0;
        std::int32_t floorValue = 0;
        const ConditionRecord* condition = nullptr;
        const Table42Record* effect = nullptr;
    };
    struct LayerGrid {
        std::vector<std::int32_t> cells;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    explicit DamageFloorHandler(std::int32_t colourIndex = kDefaultColourIndex);

    void SetFlashRunner(FlashRunner* runner) override { flashRunner_ = runner; }
    // Field actors whose covered tiles hide the floor under them (a covered cell acts as id 0).
    void SetCoverObjects(std::vector<eng::Ref<FieldActor>> objects) { coverObjects_ = std::move(objects); }
    // Registers each floor layer (by the map layer its name gives: ground/floor0 to top/floor3) as a grid of
    // the bounds' size, and loads the floor effects of its cell ids. A layer of another name is skipped.
    void Load(const std::vector<std::shared_ptr<MapCellLayer>>& layers, std::int32_t width,
              std::int32_t height);
    // Loads the floor effect of each cell id not yet looked up (none for an id without a row).
    void EnsureFloorEffects(const std::vector<std::int32_t>& cells);

    void Initialize() override { pending_.reset(); }
    std::int32_t GetKind() const override { return 0; }
    bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) override;
    bool Apply(PartyEffectSink& sink, FieldActor& actor) override;
    void Clear() override;
    void Dispose();

    // The layer index (0 to 3) of an actor's world z (349, 249, 149, 49); -9 for any other z.
    static std::int32_t LayerIndexOfDepth(float z);
    // The floor effect of the id; none without a row.
    static std::optional<FloorEffect> LoadFloorEffect(std::int32_t id);
    // The floor id at the cell of the layer's grid; none outside the grid or without a grid.
    std::optional<std::int32_t> FloorIdAt(std::int32_t layer, std::int32_t cellX, std::int32_t cellY) const;
    const std::optional<FloorEffect>& GetPending() const { return pending_; }
    bool HasGrid(std::int32_t layer) const { return grids_.contains(layer); }

private:
    bool IsCovered(std::int32_t cellX, std::int32_t cellY) const;

    std::map<std::int32_t, std::optional<FloorEffect>> floorEffects_;
    std::map<std::int32_t, LayerGrid> grids_;
    std::optional<FloorEffect> pending_;
    std::optional<ColorPulse> flashColour_;
    FlashRunner* flashRunner_ = nullptr;
    std::vector<OwnedCharacter*> protected_;
    std::vector<eng::Ref<FieldActor>> coverObjects_;
};

}  // namespace game
