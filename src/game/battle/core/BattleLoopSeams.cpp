/*
 * Forwards the battle loop's calls to whatever functions are installed in the current seam set,
 * and gives a fixed fallback where a member is empty. The member is looked up on every call, so
 * one installed or cleared between two calls takes effect at the next. Most fallbacks answer no,
 * nothing or an empty value; the others build a plain object, let script contexts run or ask
 * BattleUtility. An installed function's answer is passed on unchecked, null included.
 */
#include "game/battle/core/BattleLoopSeams.h"

#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

bool BattleLoopSeams::MenuHostExists() {
    // The reference avoids copying the function, so an installed function must not replace its own
    // member while it runs.
    const auto& seam = Current().menuHostExists;
    return seam ? seam() : false;
}

bool BattleLoopSeams::MenuIsPaused() {
    const auto& seam = Current().menuIsPaused;
    return seam ? seam() : false;
}

std::shared_ptr<BattleSystemBase> BattleLoopSeams::CreateTimeSystem() {
    const auto& seam = Current().createTimeSystem;
    // Each call without a factory makes a new base system, so the result is shared only through
    // the pointer handed back.
    return seam ? seam() : std::make_shared<BattleSystemBase>();
}

bool BattleLoopSeams::MenuIsBusy() {
    const auto& seam = Current().menuIsBusy;
    return seam ? seam() : false;
}

void BattleLoopSeams::MenuSetUnitGauge(BattleUnit& unit, float gauge) {
    if (const auto& seam = Current().menuSetUnitGauge)
        seam(unit, gauge);
}

bool BattleLoopSeams::MenuIsLocked() {
    const auto& seam = Current().menuIsLocked;
    return seam ? seam() : false;
}

bool BattleLoopSeams::MenuIsSpeedUpOn() {
    const auto& seam = Current().menuIsSpeedUpOn;
    return seam ? seam() : false;
}

void BattleLoopSeams::MenuSetPauseBlocked(bool blocked) {
    if (const auto& seam = Current().menuSetPauseBlocked)
        seam(blocked);
}

void BattleLoopSeams::MenuSetLists(const UnitList& party, const UnitList& enemiesIn,
                                   const UnitList& enemies) {
    if (const auto& seam = Current().menuSetLists)
        seam(party, enemiesIn, enemies);
}

void BattleLoopSeams::MenuRequestRefresh() {
    if (const auto& seam = Current().menuRequestRefresh)
        seam();
}

void BattleLoopSeams::MenuSetPanelActive(bool active) {
    if (const auto& seam = Current().menuSetPanelActive)
        seam(active);
}

void BattleLoopSeams::MenuSetSubPanelsActive(bool active) {
    if (const auto& seam = Current().menuSetSubPanelsActive)
        seam(active);
}

void BattleLoopSeams::ShowMessageText(const std::string& text) {
    if (const auto& seam = Current().showMessageText)
        seam(text);
}

void BattleLoopSeams::MenuCloseMenu() {
    if (const auto& seam = Current().menuCloseMenu)
        seam();
}

BattleUnit* BattleLoopSeams::MenuCurrentView() {
    const auto& seam = Current().menuCurrentView;
    // Null can mean an empty member or an installed function that has no unit to name; callers
    // have to handle both alike.
    return seam ? seam() : nullptr;
}

void BattleLoopSeams::TickPartyLook(BattleUnit& unit) {
    if (const auto& seam = Current().tickPartyLook)
        seam(unit);
}

bool BattleLoopSeams::AllUnitsIdle() {
    const auto& seam = Current().allUnitsIdle;
    // The fallback tests less than the function BattleManager installs: that one makes the same
    // utility pass, then also waits for the condition behaviours' removal holds and message
    // panels.
    return seam ? seam() : BattleUtility::AllUnitsIdle();
}

namespace {

// The task of a battle without a task factory: it plays nothing and each phase is done at once.
class NothingTask final : public BattleTaskBase {
public:
    void SetupPhaseStates() override {}
    void UpdatePhase1() override {}
    // True from the first ask, with no set-up or update needed, so no phase of this task can hold
    // up the battle.
    bool IsPhase1Done() override { return true; }
    void BeginPhase2() override {}
    void UpdatePhase2() override {}
    bool IsPhase2Done() override { return true; }
    void BeginPhase3() override {}
    void UpdatePhase3() override {}
    bool IsPhase3Done() override { return true; }
};

}  // namespace

std::unique_ptr<BattleTaskBase> BattleLoopSeams::CreateTask(BattleAction& action) {
    const auto& seam = Current().createTask;
    // The caller owns the task either way.
    return seam ? seam(action) : std::make_unique<NothingTask>();
}

bool BattleLoopSeams::MainContextRunnable() {
    const auto& seam = Current().mainContextRunnable;
    return seam ? seam() : true;
}

bool BattleLoopSeams::SlotContextRunnable(std::int32_t slot) {
    const auto& seam = Current().slotContextRunnable;
    // True rather than false, because a foe reacts only while its slot may run: a false here would
    // silence every foe when nothing is installed.
    return seam ? seam(slot) : true;
}

std::int32_t BattleLoopSeams::DesignatedCharacterId() {
    const auto& seam = Current().designatedCharacterId;
    return seam ? seam() : 0;
}

std::vector<BattleLoopSeams::FlashColour> BattleLoopSeams::FlashColours() {
    const auto& seam = Current().flashColours;
    return seam ? seam() : std::vector<FlashColour>();
}

std::string BattleLoopSeams::AssetPathName(std::int32_t groupId, std::int32_t id) {
    const auto& seam = Current().assetPathName;
    return seam ? seam(groupId, id) : std::string();
}

BattleLoopSeams::UnitList BattleLoopSeams::Scope16Targets(BattleUnit& actor, const UnitList& able) {
    if (const auto& seam = Current().scope16Targets)
        return seam(actor, able);
    // The fallback picks one unit at most: three able units give a list of one. A null pick
    // becomes an empty list, not a list holding null, so callers can walk the result without a
    // null test.
    BattleUnit* chosen = BattleUtility::PickWeighted(able);
    return chosen == nullptr ? UnitList{} : UnitList{chosen};
}

void BattleLoopSeams::InstallLinkedCommandBehaviour(BattleUnit& unit, std::int32_t commandId,
                                                    bool keepCurrent) {
    // While the member is empty the unit's current behaviour stays in place even when keepCurrent
    // is false, since stopping it is the installed function's work.
    if (const auto& seam = Current().linkedCommandBehaviour)
        seam(unit, commandId, keepCurrent);
}

}  // namespace game
