#include "game/field/view/DamageFloorHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/FieldStepRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// The first map layer; a floor's index is its map layer minus this.
constexpr std::int32_t kFirstMapLayer = 9;

bool IsProtected(OwnedCharacter& member) {
    PartyMemberStatus* status = member.GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->GetConditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* condition) {
        return condition != nullptr &&
               condition->GetConditionId() == DamageFloorHandler::kProtectingConditionId;
    });
}

}  // namespace

DamageFloorHandler::DamageFloorHandler(std::int32_t colourIndex) : flashColour_(ColorPulse(colourIndex)) {}

void DamageFloorHandler::Load(const std::vector<std::shared_ptr<MapCellLayer>>& layers, std::int32_t width,
                              std::int32_t height) {
    for (const std::shared_ptr<MapCellLayer>& layer : layers) {
        if (layer == nullptr)
            continue;
        const std::int32_t index = SortingLayerUtil::NameToLayer(layer->name.c_str()) - kFirstMapLayer;
        if (index < 0 || index > 3)
            continue;
        EnsureFloorEffects(layer->cells);
        grids_[index] = LayerGrid{layer->cells, width, height};
    }
}

void DamageFloorHandler::EnsureFloorEffects(const std::vector<std::int32_t>& cells) {
    for (const std::int32_t id : cells)
        if (!floorEffects_.contains(id))
            floorEffects_.emplace(id, LoadFloorEffect(id));
}

std::optional<DamageFloorHandler::FloorEffect> DamageFloorHandler::LoadFloorEffect(std::int32_t id) {
    const Table64Record* row = RecordLookup::Find<Table64Record>(id);
    if (row == nullptr)
        return std::nullopt;
    return FloorEffect{id, row->GetInt01(), RecordLookup::Find<ConditionRecord>(row->GetInt02()),
                       RecordLookup::Find<Table42Record>(row->GetInt03())};
}

std::int32_t DamageFloorHandler::LayerIndexOfDepth(float z) {
    return SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(std::trunc(z))) - kFirstMapLayer;
}

std::optional<std::int32_t> DamageFloorHandler::FloorIdAt(std::int32_t layer, std::int32_t cellX,
                                                          std::int32_t cellY) const {
    const auto grid = grids_.find(layer);
    if (grid == grids_.end())
        return std::nullopt;
    // Each axis on its own: a column past the width must not read the next row's cell.
    const LayerGrid& cells = grid->second;
    if (cellX < 0 || cellY < 0 || cellX >= cells.width || cellY >= cells.height)
        return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(cellX) + static_cast<std::size_t>(cellY) * cells.width;
    if (index >= cells.cells.size())
        return std::nullopt;
    return cells.cells[index];
}

bool DamageFloorHandler::IsCovered(std::int32_t cellX, std::int32_t cellY) const {
    for (const eng::Ref<FieldActor>& cover : coverObjects_) {
        if (!cover || !cover->gameObject()->activeInHierarchy())
            continue;
        const auto* covered = dynamic_cast<const CoveredTilesData*>(cover->GetEntityData().get());
        if (covered == nullptr)
            continue;
        for (const eng::Vector2& tile : covered->tiles)
            if (static_cast<std::int32_t>(tile.x) == cellX && static_cast<std::int32_t>(tile.y) == cellY)
                return true;
    }
    return false;
}

bool DamageFloorHandler::Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX,
                               std::int32_t cellY) {
    pending_.reset();
    const std::int32_t layer = LayerIndexOfDepth(actor.transform()->position().z);
    std::optional<std::int32_t> id = FloorIdAt(layer, cellX, cellY);
    if (!id.has_value())
        return false;
    if (IsCovered(cellX, cellY))
        id = 0;
    const auto found = floorEffects_.find(*id);
    if (found == floorEffects_.end() || !found->second.has_value())
        return false;
    const FloorEffect& effect = *found->second;

    const auto& party = sink.GetParty();
    protected_.clear();
    for (const auto& member : party)
        if (member != nullptr && IsProtected(*member))
            protected_.push_back(member.get());
    if (protected_.size() >= party.size())
        return false;
    const auto isProtected = [this](const OwnedCharacter* member) {
        return std::find(protected_.begin(), protected_.end(), member) != protected_.end();
    };

    const FieldStepRule& rules = ServiceHub::Instance().GetSideHook<FieldStepRule>();
    for (const auto& member : party)
        if (member != nullptr && !isProtected(member.get()))
            sink.ApplyMemberLoss(member->GetId(), rules.GetFloorLoss(*member, effect.floorValue));
    if (effect.condition != nullptr)
        for (const auto& member : party)
            if (member != nullptr && !isProtected(member.get()))
                sink.ApplyMemberRecord(member->GetId(), effect.condition->GetId());
    pending_ = effect;
    return true;
}

bool DamageFloorHandler::Apply(PartyEffectSink& sink, FieldActor& actor) {
    if (!pending_.has_value())
        return true;
    if (pending_->effect != nullptr)
        sink.PlaySound(pending_->effect->GetId());
    if (flashRunner_ != nullptr && flashColour_.has_value()) {
        flashRunner_->SetTargets(actor);
        flashRunner_->Start(*flashColour_);
    }
    return ServiceHub::Instance().GetSideHook<FieldStepRule>().ContinuesAfterFloorDamage();
}

void DamageFloorHandler::Clear() {
    pending_.reset();
    protected_.clear();
    coverObjects_.clear();
}

void DamageFloorHandler::Dispose() {
    floorEffects_.clear();
    grids_.clear();
    flashColour_.reset();
    flashRunner_ = nullptr;
    protected_.clear();
    coverObjects_.clear();
}

}  // namespace game
