/*
 * Runs the effect stage as a four-step machine: the actor's motion, the fade-out, the hit, the
 * fade-in. The steps share one value, fade, which climbs to 1 on the way out, keeps that value
 * through the hit and falls to 0 on the way in, and is written to the flash property of the
 * party's materials. A listed command goes from the first step straight to the hit and ends there.
 * The stage ends by moving phase 2 to state 6, and the rule for unaffected targets is separate
 * from the fade.
 */
#include "game/battle/tasks/PartyFadeTask.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/tasks/TaskSpriteLook.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {
namespace {

// Columns of the first command's record: its id, and the value SkipsUnaffectedTarget tests for 1
// or 2.
constexpr int kFadeIdColumn = 0;
constexpr int kFadeSkipColumn = 7;
// The effect entries whose targets the fade never marks as unaffected.
constexpr std::array<std::int32_t, 3> kUnmarkedEntryKinds{11, 12, 16};

// Returns zero to two materials with the missing ones left out, so callers can loop over the
// result without null checks.
std::vector<eng::Material*> MaterialsOf(const BattleUnitView* view) {
    std::vector<eng::Material*> materials;
    for (eng::Material* material : {TaskSpriteLook::MainMaterial(view), TaskSpriteLook::SecondMaterial(view)})
        if (material != nullptr)
            materials.push_back(material);
    return materials;
}

// The second renderer and, for a sprite unit view, the body and effect-set objects shown or hidden.
void ShowParts(BattleUnitView* view, bool shown) {
    if (view == nullptr)
        return;
    if (view->secondRenderer != nullptr)
        view->secondRenderer->set_enabled(shown);
    // Only a SpriteUnitView has Show and Hide; for another kind of view the second renderer is all
    // that changes.
    if (auto* sprite = dynamic_cast<SpriteUnitView*>(view))
        shown ? sprite->Show() : sprite->Hide();
}

// Switches the condition displays along with the party, so they do not stay on screen over hidden
// units.
void NotifyPartyBehaviours(bool visible) {
    BattleManager::Instance().GetConditionManager().SetConditionDisplaysVisible(visible);
}

}  // namespace

// The returned function keeps the raw target pointer, so it must not outlive the unit;
// OnEffectEnter uses it up at once.
std::function<bool(std::int32_t)> PartyFadeTask::TargetConditionTest(const BattleUnit* target) {
    return [target](std::int32_t id) { return BattleUtility::UnitHasConditionMatching(target, id); };
}

// Registers the fade steps, then decides whether and how to run them. The listed flag must be set
// before state 0 starts, because that state's update reads it to choose between the fade-out and
// the hit.
void PartyFadeTask::OnEffectEnter() {
    fadeStates.AddState(
        0,
        [this] {
            if (BattleUnit* actor = GetAction()->actor;
                actor != nullptr && actor->GetMotionControl() != nullptr)
                actor->PlayMotionDirect(0);
        },
        [this] { fadeStates.ChangeState(listed ? 2 : 1); });
    fadeStates.AddState(
        1, [this] { ResetPartyColours(); }, [this] { UpdateFadeOut(); });
    fadeStates.AddState(
        2, [this] { OnHitEnter(); }, [this] { UpdateHit(); });
    fadeStates.AddState(
        3, [this] { EnterFadeIn(); }, [this] { UpdateFadeIn(); });
    // Leaves before any step starts, so the party is not faded here when another action of this
    // kind is waiting.
    if (BattleManager::Instance().GetActionQueue().HasQueuedKind(kFadeCommandKind)) {
        ChangePhase2State(6);
        return;
    }
    BattleAction& action = RequireAction("PartyFadeTask::OnEffectEnter");
    const MasterRecord* command = action.GetFirstCommand();
    const std::int32_t commandId = command == nullptr ? 0 : command->GetInt(kFadeIdColumn);
    const RunContext* context = SharedContext::GetCurrent();
    // Without a run context no command counts as listed, and the party fades.
    listed = context != nullptr && std::ranges::find(context->partyFadeExemptCommands, commandId) !=
                                       context->partyFadeExemptCommands.end();
    fadeStates.ChangeState(0);
    if (commandId != kMarkingCommand)
        return;
    constexpr std::array<std::int32_t, 1> kMarked{kMarkedCondition};
    // For the marking command only: party targets that hold the condition get the flag on their
    // state machine. Targets without a motion controller or a state machine are passed over.
    for (BattleUnit* target : action.targets) {
        if (target == nullptr || !target->IsPartyUnit() ||
            !std::ranges::any_of(kMarked, TargetConditionTest(target)))
            continue;
        const UnitMotionController* motion = MotionOf(target);
        if (ActorStateMachineBase* machine = motion == nullptr ? nullptr : motion->GetActorStateMachine())
            machine->SetHoldB(true);
    }
}

std::int32_t PartyFadeTask::CommandId() const {
    const BattleAction* action = GetAction();
    const MasterRecord* command = action == nullptr ? nullptr : action->GetFirstCommand();
    return command == nullptr ? 0 : command->GetInt(kFadeIdColumn);
}

// Also serves as the entry of fade state 2, so the effects and the results start together, after
// the party is hidden unless the command is listed.
void PartyFadeTask::OnHitEnter() {
    effectTable->PlayMainEffect();
    ApplyResults();
}

// Entry of the fade-out: clears leftover flash and outline so that the fade starts from the normal
// look and from 0.
void PartyFadeTask::ResetPartyColours() {
    fade = 0.0f;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        for (eng::Material* material : MaterialsOf(ViewOf(unit))) {
            material->SetColor(TaskSpriteLook::kColorProperty, TaskSpriteLook::White(1.0f));
            material->SetColor(TaskSpriteLook::kSecondColorProperty, TaskSpriteLook::White(1.0f));
            material->SetFloat(TaskSpriteLook::kFlashProperty, 0.0f);
            material->SetFloat(TaskSpriteLook::kOutlineProperty, 0.0f);
            material->DisableKeyword(TaskSpriteLook::kOutlineKeyword);
        }
}

void PartyFadeTask::SetPartyFlash(float value) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        for (eng::Material* material : MaterialsOf(ViewOf(unit)))
            material->SetFloat(TaskSpriteLook::kFlashProperty, value);
}

void PartyFadeTask::UpdateFadeOut() {
    // Grows by the elapsed seconds and stops at 1: frames of 0.25 s need four updates.
    fade = std::min(1.0f, fade + eng::Time::deltaTime());
    SetPartyFlash(fade);
    if (fade < 1.0f)
        return;
    // Runs once, when the flash is full. The parts are hidden only now, so the units turn white
    // before they vanish.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitView* view = ViewOf(unit);
        for (eng::Material* material : MaterialsOf(view)) {
            material->SetFloat(TaskSpriteLook::kFlashProperty, 1.0f);
            material->SetColor(TaskSpriteLook::kColorProperty, TaskSpriteLook::White(0.0f));
            material->SetFloat(TaskSpriteLook::kDissolveProperty, 1.0f);
        }
        ShowParts(view, false);
    }
    NotifyPartyBehaviours(false);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the party ({} units) fades from sight for command {}",
                                      BattleManager::Instance().GetPartyUnits().size(), CommandId()));
    fadeStates.ChangeState(2);
}

void PartyFadeTask::UpdateHit() {
    // Holds the step until effect playback is idle, which keeps the party hidden while the
    // command's effects run.
    if (effectTable == nullptr || !BattleResourceSet::IsPlaybackIdle())
        return;
    // A listed command did not hide the party, so there is nothing to fade back in.
    if (listed)
        ChangePhase2State(6);
    else
        fadeStates.ChangeState(3);
}

// Undoes the colour, dissolve and hidden parts set at the end of the fade-out. The flash is left
// at 1 on purpose of the next step: the party reappears white and UpdateFadeIn brings it down.
void PartyFadeTask::EnterFadeIn() {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitView* view = ViewOf(unit);
        for (eng::Material* material : MaterialsOf(view)) {
            material->SetColor(TaskSpriteLook::kColorProperty, TaskSpriteLook::White(1.0f));
            material->SetFloat(TaskSpriteLook::kDissolveProperty, 0.0f);
        }
        ShowParts(view, true);
    }
    NotifyPartyBehaviours(true);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the party shows again after command {}", CommandId()));
}

void PartyFadeTask::UpdateFadeIn() {
    fade = std::max(0.0f, fade - eng::Time::deltaTime());
    SetPartyFlash(fade);
    if (fade <= 0.0f)
        ChangePhase2State(6);
}

// Looks at the first effect entry only; later entries do not count. A missing player, an empty
// list or a null first entry falls through to the command's column, and a missing command gives 0,
// which does not skip.
bool PartyFadeTask::SkipsUnaffectedTarget(const ActionEffectPlayer* player, const BattleAction& action) {
    if (player != nullptr && !player->Entries().empty() && player->Entries().front() != nullptr &&
        std::ranges::find(kUnmarkedEntryKinds, player->Entries().front()->GetKind()) !=
            kUnmarkedEntryKinds.end())
        return true;
    const MasterRecord* command = action.GetFirstCommand();
    const std::int32_t skip = command == nullptr ? 0 : command->GetInt(kFadeSkipColumn);
    return skip == 1 || skip == 2;
}

bool PartyFadeTask::ShouldSkipTarget(BattleUnit& unit) {
    // The base rule is asked only when the fade's own rule does not already skip the unit.
    return SkipsUnaffectedTarget(effectPlayer.get(), RequireAction("PartyFadeTask::ShouldSkipTarget")) ||
           PlainCommandTask::ShouldSkipTarget(unit);
}

}  // namespace game
