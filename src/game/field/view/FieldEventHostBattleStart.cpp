#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/system/scenes/BattleParameters.h"

namespace game {

namespace {

// The map context as the entry effect's context: it answers the player's actor.
class MapContextTarget : public EffectTarget {
public:
    explicit MapContextTarget(FieldMapContext* context) : context_(context) {}
    FieldActor* GetActor() override { return context_ != nullptr ? context_->GetPlayer() : nullptr; }

private:
    FieldMapContext* context_;
};

const FormationRecord& RequireFormation(std::int32_t formationId) {
    const FormationRecord* formation = RecordLookup::Find<FormationRecord>(formationId);
    if (formation == nullptr)
        throw DataNotFoundException(fmt::format("The battle's formation {} has no record", formationId));
    return *formation;
}

}  // namespace

void FieldEventHost::StartEncounterBattle(std::int32_t formationId, bool entryFlag, std::int32_t background,
                                          std::int32_t transitionId, std::int32_t startValue) {
    RequireFormation(formationId);
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->ClearPrepared();
    if (transitionId == 0 && mapQueries_ != nullptr)
        transitionId = mapQueries_->GetDefaultTransitionId();
    const Table55Record* transition = RecordLookup::Find<Table55Record>(transitionId);
    if (transition == nullptr) {
        eng::Debug::LogErrorFormat("The battle transition {} has no record: the battle does not start",
                                   transitionId);
        return;
    }
    BeginBattle(formationId, *transition, entryFlag, background, 0, startValue);
}

void FieldEventHost::StartFixedBattle(std::int32_t formationId, std::int32_t first, std::int32_t second,
                                      std::int32_t background) {
    RequireFormation(formationId);
    fixedBattleValues_ = {first, second};
    const Table55Record* transition = nullptr;
    if (const auto* records = RecordLookup::All<Table55Record>())
        for (const Table55Record& record : *records)
            if (FieldEffectDirector::IsSpecialName(record.GetString(0))) {
                transition = &record;
                break;
            }
    if (transition == nullptr) {
        eng::Debug::LogError("The fixed battle transition has no record: the battle does not start");
        return;
    }
    BeginBattle(formationId, *transition, false, background, 1, 0);
}

bool FieldEventHost::BeginBattle(std::int32_t formationId, const MasterRecord& transition, bool entryFlag,
                                 std::int32_t background, std::int32_t parameterFlag,
                                 std::int32_t startValue) {
    const FormationRecord& formation = RequireFormation(formationId);
    const float duration = FieldEffectDirector::GetEffectDuration(&transition);
    eng::Texture* texture = mapQueries_ != nullptr
                                ? mapQueries_->CaptureTransitionTexture(duration, entryFlag, nullptr)
                                : nullptr;
    if (texture != nullptr)
        texture->filterMode =
            ScreenEffect::GetSmoothing() ? eng::FilterMode::Bilinear : eng::FilterMode::Point;
    ChangeState(kBattleEntryState);
    const bool keepMusic = formation.GetMusicId() == 0 || EncounterPool::Instance().IsSpecialArea();
    if (FieldEffectDirector::HasInstance()) {
        MapContextTarget context(mapContext_);
        FieldEffectDirector& director = *FieldEffectDirector::Instance();
        director.PlayEffect(&context, texture, transition.GetId(), entryFlag, keepMusic, nullptr);
        director.AttachTarget(&context);
    }
    std::shared_ptr<ParameterSet> parameters =
        BattleParameters::Create(formationId, background, parameterFlag, startValue);
    if (routines.battleSwitch)
        RunTask(routines.battleSwitch(parameters, transition.GetInt(1)));
    if (encounterAreaSource_ != nullptr)
        encounterAreaSource_->OnEncounterBattleStarted();
    EncounterPool::Instance().UnlockFormation(formationId);
    return true;
}

}  // namespace game
