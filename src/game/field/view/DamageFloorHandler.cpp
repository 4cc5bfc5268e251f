/*
 * Turns the cell an actor steps on into losses and conditions for the party, and afterwards into a
 * sound and a colour flash. Load must come first: it stores one grid of floor ids per map layer
 * and caches the effect of each id found there. Check finds the grid by the actor's depth, the id
 * by the cell and the effect by the id, changes the party and keeps the effect in pending_. Apply
 * reads only pending_, so it presents the outcome of the latest Check.
 */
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

// A member without parameters counts as unprotected and so takes the floor's loss.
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

// The flash is made once and shared with the flash player at each Apply, so the colour index is
// fixed for the handler's lifetime.
DamageFloorHandler::DamageFloorHandler(std::int32_t colourIndex)
    : flash_(std::make_shared<ColorFlash>(colourIndex)) {}

void DamageFloorHandler::Load(const std::vector<std::shared_ptr<MapCellLayer>>& layers, std::int32_t width,
                              std::int32_t height) {
    for (const std::shared_ptr<MapCellLayer>& layer : layers) {
        if (layer == nullptr)
            continue;
        // Map layers 9 to 12 become indices 0 to 3, the same numbering LayerIndexOfDepth gives;
        // the two must agree or Check finds no grid.
        const std::int32_t index = SortingLayerUtil::NameToLayer(layer->name.c_str()) - kFirstMapLayer;
        if (index < 0 || index > 3)
            continue;
        EnsureFloorEffects(layer->cells);
        // The grid takes its own copy of the cells. A second layer with the same index replaces
        // the first one's grid, while the effects loaded for both stay.
        grids_[index] = view::DamageAreaGrid(layer->cells, width, height);
    }
}

// An id without a row is stored too, as an empty optional, so that a map full of such cells looks
// the id up once and not per cell.
void DamageFloorHandler::EnsureFloorEffects(const std::vector<std::int32_t>& cells) {
    for (const std::int32_t id : cells)
        if (!floorEffects_.contains(id))
            floorEffects_.emplace(id, BuildInfo(id));
}

std::optional<view::DamageInfo> DamageFloorHandler::BuildInfo(std::int32_t id) {
    const Table64Record* row = RecordLookup::Find<Table64Record>(id);
    if (row == nullptr)
        return std::nullopt;
    return view::DamageInfo(row->GetId(), row->GetInt01(),
                            RecordLookup::Find<ConditionRecord>(row->GetInt02()),
                            RecordLookup::Find<Table42Record>(row->GetInt03()));
}

std::int32_t DamageFloorHandler::LayerIndexOfDepth(float z) {
    // The fraction is cut off before the lookup, so a depth of 349.9 counts as 349.
    return SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(std::trunc(z))) - kFirstMapLayer;
}

std::optional<std::int32_t> DamageFloorHandler::FloorIdAt(std::int32_t layer, std::int32_t cellX,
                                                          std::int32_t cellY) const {
    const auto grid = grids_.find(layer);
    if (grid == grids_.end())
        return std::nullopt;
    // Each axis on its own: a column past the width must not read the next row's cell.
    const view::DamageAreaGrid& cells = grid->second;
    if (cellX < 0 || cellY < 0 || cellX >= cells.GetWidth() || cellY >= cells.GetHeight())
        return std::nullopt;
    // Row-major index: in a grid 10 wide, cell (3, 2) is 3 + 2 * 10 = 23. The factors are widened
    // before they are multiplied, so the product is not computed in 32-bit signed arithmetic.
    const std::size_t index = static_cast<std::size_t>(cellX) +
                              static_cast<std::size_t>(cellY) * static_cast<std::size_t>(cells.GetWidth());
    // The size is set apart from the cells, so a cell within width and height can still lie past
    // the end of the list; it then counts as having no floor.
    if (index >= cells.GetCells().size())
        return std::nullopt;
    return cells.GetCells()[index];
}

bool DamageFloorHandler::IsCovered(std::int32_t cellX, std::int32_t cellY) const {
    for (const eng::Ref<FieldActor>& cover : coverObjects_) {
        if (!cover)
            continue;
        const auto* covered = dynamic_cast<const CoveredTilesData*>(cover->GetEntityData().get());
        if (covered == nullptr)
            continue;
        // Only a live cover that is switched off is passed over; a hidden or disabled one still covers.
        if (covered->switchedOff && cover->isActiveAndEnabled())
            continue;
        for (const eng::Vector2& tile : covered->tiles)
            if (static_cast<std::int32_t>(tile.x) == cellX && static_cast<std::int32_t>(tile.y) == cellY)
                return true;
    }
    return false;
}

bool DamageFloorHandler::Check(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX,
                               std::int32_t cellY) {
    // Dropped before any early return, so that an Apply after a failed Check does not replay the
    // floor of an earlier step.
    pending_.reset();
    const std::int32_t layer = LayerIndexOfDepth(actor.transform()->position().z);
    std::optional<std::int32_t> id = FloorIdAt(layer, cellX, cellY);
    if (!id.has_value())
        return false;
    // Covering is tested only where a grid cell exists. Id 0 then goes through the same lookup as
    // any other id, and does nothing unless an effect was loaded for it.
    if (IsCovered(cellX, cellY))
        id = 0;
    const auto found = floorEffects_.find(*id);
    if (found == floorEffects_.end() || !found->second.has_value())
        return false;
    const view::DamageInfo& effect = *found->second;

    const auto& party = sink.GetParty();
    // Protection is decided for the whole party before anything is applied, so a condition given
    // below cannot change who is spared in this step.
    protected_.clear();
    for (const auto& member : party)
        if (member != nullptr && IsProtected(*member))
            protected_.push_back(member.get());
    // An empty party also ends here, since 0 >= 0.
    if (protected_.size() >= party.size())
        return false;
    const auto isProtected = [this](const OwnedCharacter* member) {
        return std::find(protected_.begin(), protected_.end(), member) != protected_.end();
    };

    const FieldStepRule& rules = ServiceHub::Instance().GetSideHook<FieldStepRule>();
    // The loss is worked out per member from the effect's value, so the same floor can cost
    // members different amounts.
    for (const auto& member : party)
        if (member != nullptr && !isProtected(member.get()))
            sink.ApplyMemberLoss(member->GetId(), rules.GetFloorLoss(*member, effect.GetValue()));
    if (effect.GetConditionData() != nullptr)
        for (const auto& member : party)
            if (member != nullptr && !isProtected(member.get()))
                sink.ApplyMemberRecord(member->GetId(), effect.GetConditionData()->GetId());
    // A copy, so Apply does not depend on the cached entry. It stays after Apply, until the next
    // Check, Initialize, Clear or Dispose.
    pending_ = effect;
    return true;
}

bool DamageFloorHandler::Apply(PartyEffectSink& sink, FieldActor& actor) {
    // Without a floor effect the answer is true, and the rules are not asked.
    if (!pending_.has_value())
        return true;
    if (pending_->GetLinkedData() != nullptr)
        sink.PlaySound(pending_->GetLinkedData()->GetId());
    if (flashPlayer_ != nullptr && flash_ != nullptr) {
        // The materials are taken from the stepping actor each time, not remembered between steps.
        flashPlayer_->SetMaterials(ColorFlashPlayer::MaterialsOf(actor));
        flashPlayer_->Start(flash_);
    }
    return ServiceHub::Instance().GetSideHook<FieldStepRule>().ContinuesAfterFloorDamage();
}

// Ends the current step state and forgets the covers, but keeps the grids, the cached effects and
// the flash, so Check still works without another Load.
void DamageFloorHandler::Clear() {
    pending_.reset();
    protected_.clear();
    coverObjects_.clear();
}

// With the grids gone, FloorIdAt finds nothing and Check answers false until Load runs again. The
// flash and its player are dropped as well and Load does not restore them.
void DamageFloorHandler::Dispose() {
    for (auto& [id, info] : floorEffects_)
        if (info.has_value())
            info->Clear();
    for (auto& [layer, grid] : grids_)
        grid.Clear();
    floorEffects_.clear();
    grids_.clear();
    pending_.reset();
    flash_ = nullptr;
    flashPlayer_ = nullptr;
    protected_.clear();
    coverObjects_.clear();
}

}  // namespace game
