/*
 * Starts a battle from the field: it checks the formation, picks a transition record, captures the
 * picture for the entry effect and hands the change of scene to a task. StartEncounter and
 * StartEncounterAt differ in how they choose the transition, and both end in BeginBattle.
 * BeginBattle plays the effect and queues EncounterRoutine, which waits for the effect director
 * before it changes the main scene and again before it finishes. For a battle at a tile,
 * fixedBattleValues_ must be set before BeginBattle, because the centring callback reads it from
 * the host.
 */
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/ScreenEffect.h"
#include "game/core/log/Log.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/tasks/CoroutineTask.h"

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

// Throws for an unknown id, so callers can use the reference without a null check. Both start
// methods call it first, before they change any state of the host or the director.
const FormationRecord& RequireFormation(std::int32_t formationId) {
    const FormationRecord* formation = RecordLookup::Find<FormationRecord>(formationId);
    if (formation == nullptr)
        throw DataNotFoundException(fmt::format("The battle's formation {} has no record", formationId));
    return *formation;
}

}  // namespace

void FieldEventHost::StartEncounter(std::int32_t formationId, bool entryFlag, std::int32_t background,
                                    std::int32_t transitionId, std::int32_t startValue) {
    RequireFormation(formationId);
    // This comes before the transition lookup, so the director's prepared effects are cleared even
    // when a missing record then stops the battle.
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->ClearPrepared();
    // Id 0 asks for the map's default transition. Without map queries it stays 0 and is looked up
    // as it is.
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

// Returns false when no fixed transition record exists, but an unknown formation throws. The tile
// is kept on the host because the centring callback receives nothing but the effect.
bool FieldEventHost::StartEncounterAt(std::int32_t formationId, std::int32_t tileX, std::int32_t tileY,
                                      std::int32_t background) {
    RequireFormation(formationId);
    fixedBattleValues_ = {tileX, tileY};
    const Table55Record* transition = nullptr;
    // The first record whose string 0 is a special name wins, so the table's order decides between
    // several. The table itself may be absent, which ends like finding no match.
    if (const auto* records = RecordLookup::All<Table55Record>())
        for (const Table55Record& record : *records)
            if (FieldEffectDirector::IsSpecialName(record.GetString(0))) {
                transition = &record;
                break;
            }
    if (transition == nullptr) {
        eng::Debug::LogError("The fixed battle transition has no record: the battle does not start");
        return false;
    }
    // The 1 makes BeginBattle install the centring callback, and it also travels on into the
    // battle parameters.
    return BeginBattle(formationId, *transition, false, background, 1, 0);
}

// A missing director, map query object, capture texture or area source does not stop the battle.
// Once the formation is found, the method runs to its end and returns true.
bool FieldEventHost::BeginBattle(std::int32_t formationId, const MasterRecord& transition, bool entryFlag,
                                 std::int32_t background, std::int32_t parameterFlag,
                                 std::int32_t startValue) {
    const FormationRecord& formation = RequireFormation(formationId);
    const float factor = FieldEffectDirector::GetEffectDuration(&transition);
    // The lambda holds the transition by reference, so it must not be called after that record is
    // gone.
    const FieldMapQueries::CaptureAdjuster adjuster = [&transition](float scale, std::int32_t source,
                                                                    std::int32_t& target, float& value) {
        AdjustEncounterCapture(&transition, scale, source, target, value);
    };
    eng::Texture* texture =
        mapQueries_ != nullptr ? mapQueries_->CaptureTransitionTexture(factor, entryFlag, adjuster) : nullptr;
    if (texture != nullptr)
        texture->filterMode =
            ScreenEffect::GetSmoothing() ? eng::FilterMode::Bilinear : eng::FilterMode::Point;
    ChangeState(kBattleEntryState);
    // Music is kept when the formation names none (id 0) or the area is special. A formation with
    // music id 12 in an ordinary area gives false.
    const bool keepMusic = formation.GetMusicId() == 0 || EncounterPool::Instance().IsSpecialArea();
    if (FieldEffectDirector::HasInstance()) {
        MapContextTarget context(mapContext_);
        FieldEffectDirector& director = *FieldEffectDirector::Instance();
        // Stays empty for ordinary encounters, so PlayEffect must accept a callback with no
        // target.
        std::function<void(FieldEffect&)> centre;
        if (parameterFlag == 1)
            centre = [this](FieldEffect& effect) { CentreEncounterTransition(effect); };
        director.PlayEffect(&context, texture, transition.GetId(), entryFlag, keepMusic, centre);
        director.AttachTarget(&context);
    }
    // The parameters are shared with the routine, which still needs them after this method has
    // returned.
    std::shared_ptr<ParameterSet> parameters =
        BattleParameters::Create(formationId, background, parameterFlag, startValue);
    RunTask(CoroutineTask::Create(EncounterRoutine(this, std::move(parameters), transition.GetInt(1))));
    if (encounterAreaSource_ != nullptr)
        encounterAreaSource_->OnEncounterBattleStarted();
    EncounterPool::Instance().UnlockFormation(formationId);
    return true;
}

void FieldEventHost::AdjustEncounterCapture(const MasterRecord* transition, float factor, std::int32_t source,
                                            std::int32_t& target, float& value) {
    FieldEffectDirector::ApplyNamedScale(transition, factor, source, target, value);
}

// Turns the stored tile into a world point, then a screen point, then an offset from the middle of
// the screen. On a 1280 by 720 screen the point (960, 180) gives 960 / 1280 - 0.5 = 0.25 and 180 /
// 720 - 0.5 = -0.25.
void FieldEventHost::CentreEncounterTransition(FieldEffect& effect) const {
    if (mapQueries_ != nullptr && CameraManager::HasInstance()) {
        const eng::Vector3 world = mapQueries_->CellToWorld(eng::Vector2{
            static_cast<float>(fixedBattleValues_.first), static_cast<float>(fixedBattleValues_.second)});
        // The size test keeps the divisions below from dividing by zero.
        if (eng::Camera* camera = CameraManager::Instance()->GetCamera01().get();
            camera != nullptr && eng::Screen::width() > 0 && eng::Screen::height() > 0) {
            const eng::Vector3 point = camera->WorldToScreenPoint(world);
            effect.SetCentre(point.x / static_cast<float>(eng::Screen::width()) - 0.5f,
                             point.y / static_cast<float>(eng::Screen::height()) - 0.5f);
        }
    }
    // Reached even when no centre could be worked out. EncounterRoutine toggles it off again when
    // its parameters hold 1 for kEncounterArg.
    ScreenEffect::ToggleOn();
}

eng::Routine FieldEventHost::EncounterRoutine(FieldEventHost* host, std::shared_ptr<ParameterSet> parameters,
                                              std::int32_t soundId) {
    // The sound runs as its own task, so a slow sound load does not hold up the transition.
    if (host != nullptr && host->sceneHost_ != nullptr)
        host->RunTask(CoroutineTask::Create(PlaySoundRoutine(soundId)));
    Log::Instance().Write(LogLevel::General, fmt::format("Field: the encounter's sound {} plays", soundId));
    // Without a director the loop ends at once and the scene changes with no transition.
    while (FieldEffectDirector::HasInstance() && !FieldEffectDirector::Instance()->IsTransitionReady())
        co_yield nullptr;
    Log::Instance().Write(LogLevel::General, "Field: the encounter's transition is ready");
    if (host != nullptr && host->sceneHost_ != nullptr) {
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Field: battle mode with formation {}",
                        parameters != nullptr ? parameters->GetInt(BattleParameters::kFormationId, 0) : 0));
        host->sceneHost_->ChangeMainSceneState(kBattleSceneState, parameters);
    }
    // The effect may still be running after the scene change, so the toggle below waits until the
    // director is idle.
    while (FieldEffectDirector::HasInstance() && !FieldEffectDirector::Instance()->IsIdle())
        co_yield nullptr;
    if (parameters != nullptr && parameters->GetInt(BattleParameters::kEncounterArg, 0) == 1)
        ScreenEffect::ToggleOff();
    co_yield nullptr;
}

}  // namespace game
