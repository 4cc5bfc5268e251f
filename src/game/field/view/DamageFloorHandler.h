#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/DamageAreaValues.h"
#include "game/field/view/FieldStepHandler.h"

namespace game {

class MapCellLayer;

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

    explicit DamageFloorHandler(std::int32_t colourIndex = kDefaultColourIndex);

    void SetFlashPlayer(ColorFlashPlayer* player) override { flashPlayer_ = player; }
    // Field actors whose covered tiles hide the floor under them (a covered cell acts as id 0).
    void SetCoverObjects(std::vector<eng::Ref<FieldActor>> objects) { coverObjects_ = std::move(objects); }
    // Registers each floor layer (by the map layer its name gives: ground/floor0 to top/floor3) as a grid of
    // the bounds' size, and loads the floor effects of its cell ids. A layer of another name is skipped.
    void Load(const std::vector<std::shared_ptr<MapCellLayer>>& layers, std::int32_t width,
              std::int32_t height);
    // Builds the floor data of each cell id not yet looked up (none for an id without a row).
    void EnsureFloorEffects(const std::vector<std::int32_t>& cells);

    void Initialize() override { pending_.reset(); }
    std::int32_t GetKind() const override { return 0; }
    bool Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY) override;
    bool Apply(PartyEffectSink& sink, FieldActor& actor) override;
    void Clear() override;
    // Clears every floor's data and every grid, then drops them all.
    void Dispose();

    // The layer index (0 to 3) of an actor's world z (349, 249, 149, 49); -9 for any other z.
    static std::int32_t LayerIndexOfDepth(float z);
    // The floor data of the id (its damage area row, with the condition and effect rows it names, null for
    // a named id without a row); none when the id has no row.
    static std::optional<view::DamageInfo> BuildInfo(std::int32_t id);
    // The floor id at the cell of the layer's grid; none outside the grid or without a grid.
    std::optional<std::int32_t> FloorIdAt(std::int32_t layer, std::int32_t cellX, std::int32_t cellY) const;
    const std::optional<view::DamageInfo>& GetPending() const { return pending_; }
    bool HasGrid(std::int32_t layer) const { return grids_.contains(layer); }

private:
    bool IsCovered(std::int32_t cellX, std::int32_t cellY) const;

    std::map<std::int32_t, std::optional<view::DamageInfo>> floorEffects_;
    std::map<std::int32_t, view::DamageAreaGrid> grids_;
    std::optional<view::DamageInfo> pending_;
    std::shared_ptr<ColorFlash> flash_;
    ColorFlashPlayer* flashPlayer_ = nullptr;
    std::vector<OwnedCharacter*> protected_;
    std::vector<eng::Ref<FieldActor>> coverObjects_;
};

}  // namespace game
