/*
 * Carries a battle from its outcome to its finish. OnOutcome turns the outcome code into a
 * controller state, and the update methods then wait, show a result or message, fade and move on
 * through ChangeState. The waits share timer_, so it is set to zero before a new wait begins. On a
 * victory the order matters: drops are rolled, defeats recorded, the party written back and money
 * settled, and only then are rewards given and their result handed to the window. CleanUp resets
 * the battle-wide stores, so whatever reads the battle has to run before it.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRecordStore.h"
#include "game/battle/core/BattleResultDisplay.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitTables.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/GameConstants.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/BattleReward.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/RewardRules.h"
#include "game/state/save/ProgressRules.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/ResultWindowHost.h"

namespace game {

namespace {

// Battle flags the end reads.
constexpr std::int32_t kStoreStatesFlag = 1;
// Flags 3, 10 and 11 all make HasNoResultsFlag true, but they stop ShowVictory at different
// points: 3 before the write-back, 11 after the money is settled, and 10 just before the result
// window.
constexpr std::int32_t kNoResultsFlag = 3;
constexpr std::int32_t kNoFanfareFlag = 4;
constexpr std::int32_t kNoStanceFlag = 7;
constexpr std::int32_t kNoStanceFlagB = 25;
constexpr std::int32_t kStopFieldMusicFlag = 6;
constexpr std::int32_t kNoResultsFlagB = 10;
constexpr std::int32_t kNoRewardsFlag = 11;
constexpr std::int32_t kSpecialFanfareFlag = 16;
constexpr std::int32_t kDefeatToFadeFlag = 24;
constexpr std::int32_t kStopMusicFlag = 26;

// The conditions whose party behaviours keep updating while the end waits: the knock-out and absence.
const std::vector<std::int32_t> kFallenConditions{5, 34};
constexpr std::int32_t kKnockedOut = 5;
constexpr std::int32_t kFallenHolder = 628;
constexpr std::int32_t kFallenHolderVariant = 6;

// Formation kinds the end treats apart.
constexpr std::int32_t kBackRowKind = 2;
constexpr std::int32_t kSurroundedKind = 4;

// Used by the re-fight wait as well as the victory wait, so changing it alters both.
constexpr float kVictoryWaitSeconds = 0.7f;
constexpr float kDefeatWaitSeconds = 0.4f;
constexpr float kConfirmHoldSeconds = 3.0f;
// This value is the time passed when the channels are stopped; the equal value below is passed to
// UpdateMusicChannel instead, so the two can be changed separately.
constexpr float kDefeatMusicSeconds = 0.3f;
constexpr float kDefeatMusicSetting = 0.3f;
constexpr float kChoiceFadeSeconds = 1.0f;

// The actor state of a unit still falling; the victory and the re-fight wait until no foe is in it.
constexpr std::int32_t kFallingActorState = 22;
// The statistics kind of the foes defeated.
constexpr std::int32_t kDefeatStatisticKind = 3;

void StopMusicChannel(std::int32_t channel, float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(channel, seconds);
}

// A constant of 0 means there is no fanfare, and nothing is played.
void PlayFanfare(const char* key) {
    const std::int32_t id = GameConstants::GetInt(key);
    if (id != 0 && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(id, 0);
}

// The defeat record of a list of foes: the counts by monster, their total added to the system data.
// Answers the total.
std::int32_t RecordDefeats(const std::vector<BattleUnit*>& foes) {
    const ProgressRules::Tally counts =
        ProgressRules::MergeDefeatCountsByGroup(ProgressRules::CountDefeatedByEnemy(foes));
    // operator[] starts a new key at zero, so counts can simply be added. Counts of 2 and 1 for
    // two monsters give two pairs and a total of 3.
    std::map<std::int32_t, std::int32_t> pairs;
    std::int32_t total = 0;
    for (const auto& [monsterId, count] : counts) {
        pairs[monsterId] += count;
        total += count;
    }
    // Nothing here calls Save; ShowVictory does so once, after it has recorded both the present
    // and the removed foes.
    SystemDataStore& store = SystemDataStore::Instance();
    store.AddToTotal(total);
    store.AddCounters(pairs);
    return total;
}

// The unit's actor state; none for a unit without an actor (a unit without pictures never falls on screen).
std::optional<std::int32_t> ActorStateOf(const BattleUnit& unit) {
    // An empty optional never equals a state number, so callers can compare the answer directly
    // and a unit without an actor counts as not falling.
    const BattleUnit::MotionControl* motion = unit.GetMotionControl();
    if (motion == nullptr || !motion->HasActorState())
        return std::nullopt;
    return motion->GetActorStateKey();
}

}  // namespace

// --- the outcome
// -------------------------------------------------------------------------------------------------

void BattleController::OnOutcome() {
    // The escape and the waits add to timer_ without clearing it on entry, so it has to start from
    // zero here.
    timer_ = 0.0f;
    BattleManager& battle = BattleManager::Instance();
    const std::int32_t code = GetOutcome();
    BattleLoopSeams::MenuCloseMenu();
    if (EventManager::HasInstance())
        EventManager::Instance()->EndBattleEvents();
    if (battle.HasBattleFlag(kStoreStatesFlag)) {
        BattleCounterTable::StoreMemberStates();
        PartyRules::CheckPartyState();
    }
    // The battle costs one of the thing its cost record names when it is won or lost.
    if (battle.GetCostRecordId() != 0 && (code == 1 || code == 2))
        PartyRules::RemoveItemById(battle.GetCostRecordId(), 1);
    // Runs for every outcome code, and before the state changes below.
    if (specialBattle && MenuWindowHost::HasInstance())
        if (const auto& callback = MenuWindowHost::Instance()->specialBattleCallback)
            callback();
    // An outcome code outside 1 to 6 leaves the state as it is.
    switch (code) {
        case 1:
            ChangeState(kVictoryWait);
            break;
        case 2:
            // This defeat skips the message and the confirm hold, so the write-back happens here.
            // SettleMoney(false) takes the lost money without adding any winnings, and it runs
            // even when flag 3 makes ApplyEndStatus leave the party unwritten.
            if (battle.HasBattleFlag(kDefeatToFadeFlag)) {
                ApplyEndStatus();
                EndBattleTicks();
                SettleMoney(false);
                ChangeState(kFadeOut);
            } else {
                ChangeState(kDefeat);
            }
            break;
        case 3:
            ChangeState(kEscape);
            break;
        case 4:
            ChangeState(kFadeOut);
            break;
        case 5:
            ChangeState(kRefightWait);
            break;
        case 6:
            ChangeState(kForcedEndWithFixes);
            break;
        default:
            break;
    }
}

bool BattleController::HasNoResultsFlag() const {
    const BattleManager& battle = BattleManager::Instance();
    return battle.HasBattleFlag(kNoResultsFlag) || battle.HasBattleFlag(kNoResultsFlagB) ||
           battle.HasBattleFlag(kNoRewardsFlag);
}

// Empty slots count as settled, and so does an empty list of foes, so a missing foe cannot hold up
// the end.
bool BattleController::AllEnemiesSettled() const {
    const std::vector<BattleUnit*> foes = BattleManager::Instance().GetEnemyUnits();
    return std::all_of(foes.begin(), foes.end(),
                       [](BattleUnit* foe) { return foe == nullptr || IsUnitReady(*foe); });
}

bool BattleController::AnyEnemyInDefeatState() const {
    const std::vector<BattleUnit*> foes = BattleManager::Instance().GetEnemyUnits();
    return std::any_of(foes.begin(), foes.end(), [](BattleUnit* foe) {
        return foe != nullptr && ActorStateOf(*foe) == kFallingActorState;
    });
}

void BattleController::UpdateFallenPartyBehaviours() {
    BattleManager::Instance().GetConditionManager().RunUpdateOfConditions(kFallenConditions);
}

// --- victory
// -----------------------------------------------------------------------------------------------------

void BattleController::UpdateVictoryWait() {
    UpdateFallenPartyBehaviours();
    // Time counts only while every foe is ready and none is falling. A foe that becomes unready
    // after 0.5 s pauses the count there without resetting it, so just over 0.2 s more is needed
    // afterwards.
    if (AnyEnemyInDefeatState() || !AllEnemiesSettled())
        return;
    timer_ += eng::Time::deltaTime();
    if (timer_ > kVictoryWaitSeconds) {
        // Cleared so that a later confirm hold counts its own 3 s instead of inheriting this wait.
        timer_ = 0.0f;
        ChangeState(kVictory);
    }
}

void BattleController::ShowVictory() {
    BattleManager& battle = BattleManager::Instance();
    // Several paths below return before rewards are given; clearing the pointer first keeps the
    // previous battle's result from being taken for this one's.
    victoryResult_ = nullptr;
    // Used twice: it silences the ordinary fanfare, and GiveRewards turns it into a point total of
    // 0.
    const bool keepsFieldMusic = KeepsFieldMusic();
    // Has to come before GiveRewards, which reads the rolled drops from the same table.
    battle.GetDropTable().RollDrops();
    if (battle.HasBattleFlag(kStopMusicFlag)) {
        StopMusicChannel(0, 0.0f);
        StopMusicChannel(1, 0.0f);
    }
    const bool noResults = HasNoResultsFlag();
    // The special fanfare wins over the other conditions: it plays even when flag 4, a no-results
    // flag or kept field music would silence the ordinary one.
    if (battle.HasBattleFlag(kSpecialFanfareFlag))
        PlayFanfare(kSpecialFanfareKey);
    else if (!battle.HasBattleFlag(kNoFanfareFlag) && !noResults && !keepsFieldMusic)
        PlayFanfare(kVictoryFanfareKey);
    if (!noResults && !battle.HasBattleFlag(kNoStanceFlag) && !battle.HasBattleFlag(kNoStanceFlagB))
        TakeVictoryStance();
    // A special battle gets the music and the stance, but no defeat record, save, write-back,
    // rewards or result window.
    if (specialBattle)
        return;

    std::int32_t total = RecordDefeats(battle.GetEnemyUnits());
    // Foes taken out during the battle are held in a list of their own and are added to the total.
    // If the two calls answer 3 and 2, the achievement report gets 5.
    const std::vector<BattleUnit*> removed = battle.GetRemovedEnemies();
    if (!removed.empty())
        total += RecordDefeats(removed);
    SystemDataStore::Instance().Save();
    AchievementTracker::Report(kDefeatStatisticKind, total, 0, true);
    // With flag 3 the defeats are still recorded and saved, but the party, its money and its items
    // stay as they were before the battle.
    if (battle.HasBattleFlag(kNoResultsFlag))
        return;

    ApplyEndStatus();
    // Settled before the check of flag 11, so a battle without rewards still pays its money; what
    // that flag withholds comes after it.
    SettleMoney(true);
    if (battle.HasBattleFlag(kNoRewardsFlag))
        return;

    // Fills victoryResult_, which the result window is given further down.
    GiveRewards(keepsFieldMusic);
    if (const auto& start = BattleStageSeams::Current().menuStartPanelRoutine)
        start(0);
    // The user data's after-battle update: one more battle fought.
    BattleCounterTable::IncrementUserCounter();
    EndBattleTicks();
    // Flags 3 and 11 have already returned by now, so this stops only flag 10: its rewards are
    // given but no window shows them.
    if (noResults)
        return;
    if (TimerManager::Instance().HasTimer(kBattleTimerKey))
        TimerManager::Instance().StopTimer(kBattleTimerKey, true);
    if (ResultWindowHost::HasInstance())
        ResultWindowHost::Instance()->Show(victoryResult_, battle.GetFormationKind() == kBackRowKind);
    else
        Log::Instance().Write(LogLevel::Battle,
                              "BattleController: there is no result window host; the "
                              "victory shows no result");
}

void BattleController::TakeVictoryStance() {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (BattleUnit::MotionControl* motion = unit == nullptr ? nullptr : unit->GetMotionControl())
            motion->SetVictoryStance(true);
}

void BattleController::GiveRewards(bool keepsFieldMusic) {
    BattleManager& battle = BattleManager::Instance();
    const BattleRewardTally& tally = battle.GetRewardTally();
    // Without a spawner or a formation record, the formation's id and both of its columns count as
    // 0 in everything below.
    const MasterRecord* formation =
        battle.GetSpawner() != nullptr ? battle.GetSpawner()->GetFormationRecord() : nullptr;
    const std::int32_t points =
        keepsFieldMusic ? 0 : tally.ComputePointTotal(formation != nullptr ? formation->GetId() : 0);
    std::vector<VariantImplB::Drop> drops;
    for (const BattleDropTable::DropEntry& drop : battle.GetDropTable().GetDrops())
        drops.push_back({drop.itemId, drop.count});
    // Units without a character are left out. The same list receives the rewards and is stored
    // afterwards, so both steps cover the same members.
    std::vector<OwnedCharacter*> party;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter())
            party.push_back(character);
    // The victory's statistics: the results shown, what the foes were worth and the formation's two columns.
    std::vector<const MasterRecord*> monsters;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr)
            monsters.push_back(unit->GetUnitRecord());
    // Starts afresh because the loop below appends; entries from an earlier victory would
    // otherwise be counted again.
    victoryStatistics_ = VictoryStatistics{};
    for (const BattleResultDisplay::Entry& shown : BattleResultDisplay::Instance().GetEntries()) {
        if (shown.results == nullptr)
            continue;
        // Each pair of unit and result becomes one statistics entry. A shown entry with results
        // for three units adds three here, while resultEntries counts it once, and also counts
        // shown entries that have no results at all.
        for (const auto& [unit, result] : *shown.results) {
            if (unit == nullptr)
                continue;
            BattleResultRecord::Entry entry;
            // A unit that is not a recorded foe still gets an entry, with isFoe false and no
            // record ids, so the number of entries matches the number of results with a unit.
            entry.isFoe = !unit->IsPartyUnit() && unit->GetUnitRecord() != nullptr;
            if (entry.isFoe)
                entry.recordIds.push_back(unit->GetUnitRecord()->GetId());
            victoryStatistics_.entries.push_back(std::move(entry));
        }
    }
    victoryStatistics_.resultEntries =
        static_cast<std::int32_t>(BattleResultDisplay::Instance().GetEntries().size());
    victoryStatistics_.monsterValue = BattleUtility::SumMonsterValues(monsters);
    victoryStatistics_.formationColumn14 = formation != nullptr ? formation->GetInt(14) : 0;
    victoryStatistics_.formationColumn13 = formation != nullptr ? formation->GetInt(13) : 0;
    AchievementTracker::RecordBattleResult(victoryStatistics_);
    // The battle names the encounter it was and its variant flag; it keeps no reward points of its own and
    // no list of the abilities its foes used, so nothing is learned from the foes yet.
    BattleReward reward;
    reward.encounterValue = formation != nullptr ? formation->GetId() : 0;
    reward.variantFlagged = battle.IsVariant6Flagged();
    victoryResult_ = RewardRules::GiveRewards(party, points, tally.ComputeMoney(), drops, &reward);
    // The party was written back before the rewards: what the members gained is stored as well.
    for (OwnedCharacter* character : party)
        CharacterRoster::StoreCharacter(*character);
}

void BattleController::UpdateResultsWait() {
    // With no window to wait for, the fade starts at once; otherwise the state stays until the
    // window reports that it is done.
    if (HasNoResultsFlag() || !ResultWindowHost::HasInstance() ||
        ResultWindowHost::Instance()->IsWindowDone()) {
        ChangeState(kFadeOut);
        return;
    }
    // ShowVictory opens no window for a special battle, so the confirm hold gives it another way
    // on to the fade.
    if (specialBattle)
        HoldForConfirm(kFadeOut);
}

// Shared by the special victory and the defeat. A press during the first 3 s is ignored and not
// remembered: Decide at 2 s does nothing, while at 3 s or later it moves on, provided the menu is
// not busy. Without an input manager this method never leaves the state.
void BattleController::HoldForConfirm(int nextState) {
    timer_ += eng::Time::deltaTime();
    if (timer_ < kConfirmHoldSeconds || BattleLoopSeams::MenuIsBusy())
        return;
    if (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::Decide))
        ChangeState(nextState);
}

// Goes straight to the fade, without the hold time or the input check of HoldForConfirm.
void BattleController::ConfirmToFadeOut() {
    ChangeState(kFadeOut);
}

void BattleController::ConfirmToDefeatFade() {
    ChangeState(kDefeatFade);
}

// --- defeat and escape
// ---------------------------------------------------------------------------------------------

void BattleController::ShowDefeat() {
    // The judge's end message: the battle message of the defeat unless the judge named another.
    const std::string& key = BattleManager::Instance().GetOutcomeJudge().GetEndMessageKey();
    // A message named by the judge is looked up in the message table; when there is no table, the
    // key itself is shown as the text.
    if (key == BattleOutcomeJudge::kDefaultEndMessageKey)
        BattleUtility::ShowBattleMessage(MessageKeys::BattleDefeat);
    else
        BattleLoopSeams::ShowMessageText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key)
                                                                     : key);
    BattleLoopSeams::MenuSetPanelActive(true);
    // The setting is applied to channel 0 while it has not yet been stopped; the stop over 0.3 s
    // follows. Channel 1 is only stopped.
    if (SoundManager::HasInstance())
        SoundManager::Instance()->UpdateMusicChannel(0, kDefeatMusicSetting);
    StopMusicChannel(0, kDefeatMusicSeconds);
    StopMusicChannel(1, kDefeatMusicSeconds);
}

void BattleController::UpdateDefeatWait() {
    UpdateFallenPartyBehaviours();
    timer_ += eng::Time::deltaTime();
    // Either condition is enough, so an unready foe delays the defeat by 0.4 s at most, whereas it
    // can hold up a victory for as long as it stays unready. If the foes are already ready, the
    // first update moves on.
    if (timer_ >= kDefeatWaitSeconds || AllEnemiesSettled()) {
        timer_ = 0.0f;
        // Relies on the numbering of the states: the value right after kDefeat has to remain the
        // next step of the defeat, so inserting a state between them changes this route.
        ChangeState(kDefeat + 1);
    }
}

void BattleController::UpdateDefeatHold() {
    HoldForConfirm(kDefeatFade);
}

void BattleController::EnterEscape() {
    // The run's settings carry no message time of their own: the escape message holds 2 s.
    messageHold = 2.0f;
    escapeMessageShown_ = false;
    UserDataManager& userData = UserDataManager::Instance();
    // Counted on entry and not in UpdateEscape, which runs repeatedly during one escape.
    userData.SetEscapeCount(userData.GetEscapeCount() + 1);
    BattleLoopSeams::MenuCloseMenu();
}

void BattleController::UpdateEscape() {
    // The flag is set even when the text is empty, so the text is looked up once. An empty message
    // leaves the panel alone, but the escape still holds for the full 2 s.
    if (!escapeMessageShown_) {
        escapeMessageShown_ = true;
        if (!BattleUtility::BattleMessageText(MessageKeys::BattleEscape).empty()) {
            BattleUtility::ShowBattleMessage(MessageKeys::BattleEscape);
            BattleLoopSeams::MenuSetPanelActive(true);
        }
    }
    timer_ += eng::Time::deltaTime();
    if (timer_ >= messageHold)
        ChangeState(kEscapeFade);
}

void BattleController::UpdateRefightWait() {
    // Only falling foes hold this wait up. Unlike the victory wait, it does not ask the remaining
    // foes to be ready.
    if (AnyEnemyInDefeatState())
        return;
    timer_ += eng::Time::deltaTime();
    if (timer_ > kVictoryWaitSeconds) {
        timer_ = 0.0f;
        ChangeState(kRestart);
    }
}

// --- fading out and finishing
// --------------------------------------------------------------------------------------

void BattleController::FadeOut(float seconds, bool white, std::function<void()> onCovered) {
    // Stops over the same time as the picture fades, and does so even when there is no fader.
    StopMusicChannel(1, seconds);
    if (!UiFader::HasInstance()) {
        Log::Instance().Write(LogLevel::Battle,
                              "BattleController: there is no fader; the battle ends without "
                              "its fade");
        // Called at once, before FadeOut returns, so the caller must be ready for its state to
        // change during the call. onCovered must hold a function here, since calling an empty one
        // throws.
        onCovered();
        return;
    }
    UiFader& fader = *UiFader::Instance();
    // Set before the fade starts, so that a fade which covers the screen immediately already finds
    // its callback.
    fader.onCovered = std::move(onCovered);
    try {
        if (white)
            fader.CrossFadeToColor(seconds, eng::Color{1.0f, 1.0f, 1.0f, 1.0f});
        else
            fader.CrossFadeToColor(seconds);
    } catch (const std::exception& error) {
        // A fader that cannot fade would never call back: the battle ends without its fade.
        Log::Instance().Write(LogLevel::Battle, std::string("BattleController: the fade failed (") +
                                                    error.what() +
                                                    "); the "
                                                    "battle ends "
                                                    "without it");
        // The callback is taken out and the fader's field emptied before the call. A callback that
        // starts another fade can then set its own onCovered without having it wiped, and this one
        // cannot be called a second time by a later fade.
        std::function<void()> callback = std::move(fader.onCovered);
        fader.onCovered = nullptr;
        if (callback)
            callback();
    }
}

void BattleController::FinishCommon() {
    // Every finish method comes through here, so each enters kFinished before its windows or
    // panels are closed.
    ChangeState(kFinished);
    if (const auto& start = BattleStageSeams::Current().menuStartPanelRoutine)
        start(1);
}

void BattleController::FinishBattle() {
    FinishCommon();
    if (ResultWindowHost::HasInstance())
        ResultWindowHost::Instance()->Hide();
    // The one step that sets this apart from FinishSpecial, which hides the result window but
    // leaves a pending view unapplied.
    if (ScreenManager::HasInstance())
        ScreenManager::Instance().ApplyPendingView();
}

void BattleController::FinishSpecial() {
    FinishCommon();
    if (ResultWindowHost::HasInstance())
        ResultWindowHost::Instance()->Hide();
}

void BattleController::FinishChoice() {
    FinishCommon();
    if (const auto& close = BattleStageSeams::Current().closeChoicePanel)
        close();
}

void BattleController::OpenChoicePanel() {
    // Both callbacks hold this controller's bare pointer, so the controller has to outlive the
    // open panel.
    if (const auto& open = BattleStageSeams::Current().openChoicePanel)
        open([this] { ChooseFirst(); }, [this] { ChooseSecond(); });
    else
        Log::Instance().Write(LogLevel::Battle,
                              "BattleController: there is no choice panel; the choice route waits for an "
                              "answer given otherwise");
    // Entered whether or not a panel was opened; the choice route goes on either way.
    ChangeState(kChoiceFade);
}

void BattleController::FadeInChoice() {
    if (!UiFader::HasInstance()) {
        Log::Instance().Write(LogLevel::Battle,
                              "BattleController: there is no fader; the choice is shown without its fade");
        EnterChoiceWait();
        return;
    }
    UiFader& fader = *UiFader::Instance();
    // The waiting state is entered only once the picture is visible again; the paths without a
    // fade call EnterChoiceWait directly instead.
    fader.onRevealed = [this] { EnterChoiceWait(); };
    try {
        fader.CrossFade(kChoiceFadeSeconds);
    } catch (const std::exception& error) {
        Log::Instance().Write(LogLevel::Battle, std::string("BattleController: the choice's fade failed (") +
                                                    error.what() + "); the choice is shown without it");
        // Emptied so that a later, unrelated fade does not enter the choice wait again.
        fader.onRevealed = nullptr;
        EnterChoiceWait();
    }
}

void BattleController::EnterChoiceWait() {
    ChangeState(kChoiceWait);
}

void BattleController::ChooseFirst() {
    // Both answers lead to the same state, so only choiceResult tells them apart; it is set first
    // so that the state change already sees it.
    choiceResult = 1;
    ChangeState(19);
}

void BattleController::ChooseSecond() {
    choiceResult = 2;
    ChangeState(19);
}

// --- the write-back
// ------------------------------------------------------------------------------------------------

void BattleController::ApplyEndStatus() {
    BattleManager& battle = BattleManager::Instance();
    // Comes before the write-back, and before the check of flag 3, so it applies even when the
    // party is not stored. A unit with 0 HP that has condition 628 but not 5 is given 5; one with
    // 1 HP, or one that already has 5, is left alone.
    if (!specialBattle && BuildVariantHolder::Instance().GetVariantId() == kFallenHolderVariant) {
        BattleConditionManager& conditions = battle.GetConditionManager();
        for (BattleUnit* unit : battle.GetAllUnits()) {
            const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
            if (status == nullptr || status->GetCurrentHp() > 0)
                continue;
            if (BattleUtility::HasCondition(status->Conditions(), kFallenHolder) &&
                !BattleUtility::HasCondition(status->Conditions(), kKnockedOut))
                conditions.AddCondition(*unit, kKnockedOut);
        }
    }
    if (battle.HasBattleFlag(kNoResultsFlag))
        return;
    // The saved rows are put back before StoreParty runs at the end, so the stored party carries
    // them.
    if (battle.GetFormationKind() == kBackRowKind)
        RestoreSaveRows();
    BattleCounterTable::RefreshPartyCharacters();
    // A surrounded battle does not commit its formation; the rows kept in rowsBeforeSurrounded_
    // are put back by CleanUp instead.
    if (battle.GetFormationKind() != kSurroundedKind)
        BattleCounterTable::CommitFormation();
    BattleCounterTable::CommitItems(battle.GetCounterTable());
    BattleCounterTable::StoreParty();
}

void BattleController::SettleMoney(bool withRewards) {
    BattleManager& battle = BattleManager::Instance();
    // Worked out in 64 bits so that neither the negation nor the sum can overflow. With 300 lost
    // and 1000 won a victory gives 700, and a defeat gives -300.
    std::int64_t amount = -static_cast<std::int64_t>(battle.GetRewardTally().GetLostMoney());
    if (withRewards)
        amount += battle.GetRewardTally().ComputeMoney();
    // Clamped before the cast, so an amount beyond the 32-bit range stops at its limit instead of
    // wrapping to the other sign.
    BattleCounterTable::GiveMoney(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX)));
}

// Both callers run ApplyEndStatus first, so the write-back works from the conditions as the battle
// left them.
void BattleController::EndBattleTicks() {
    BattleManager& battle = BattleManager::Instance();
    battle.GetConditionManager().ClearBattleConditions();
    battle.GetEffectRegistry().RemoveEndOfBattleEffects();
    BattleCounterTable::PruneConditions();
}

// Units without a character have no formation slot to restore and are skipped.
void BattleController::RestoreSaveRows() {
    // The member's saved row is its formation slot's value.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter())
            PartyFacade::Instance().SetSlotValueOfCharacter(character->GetId(), unit->rowValue);
}

void BattleController::RestoreSurroundedRows() {
    for (const auto& [characterId, row] : rowsBeforeSurrounded_)
        PartyFacade::Instance().SetSlotValueOfCharacter(characterId, row);
    // Emptied so that a second CleanUp does not put old rows over a formation changed since. With
    // no kept rows the method does nothing.
    rowsBeforeSurrounded_.clear();
}

void BattleController::CleanUp() {
    ++cleanUpCount_;
    RestoreSurroundedRows();
    BattleManager& battle = BattleManager::Instance();
    // Returns game time to normal speed, whatever scale the battle was running at.
    eng::Time::set_timeScale(1.0f);
    if (EventManager::HasInstance())
        EventManager::Instance()->EndBattleEvents();
    BattleLoopSeams::MenuCloseMenu();
    BattleLoopSeams::MenuSetPanelActive(false);
    // The flag has to be read before battle.Reset() below. Without it channel 0 plays on after the
    // battle, while channel 1 is stopped in every case.
    if (battle.HasBattleFlag(kStopFieldMusicFlag))
        StopMusicChannel(0, 0.0f);
    StopMusicChannel(1, 0.0f);
    // Detached before the battle is reset, so the shake controller keeps no receiver from it.
    if (ShakeController::HasInstance())
        ShakeController::Instance()->SetReceiver(nullptr);
    battle.Reset();
    battle.GetUnitTables().Reset();
    BattleRecordStore::Instance().Clear();
    BattleResultDisplay::Instance().Clear();
    BattleDamageTracker::Instance().Clear();
}

void BattleController::EndBattle(bool destroyObjects) {
    // Fetched before CleanUp, which resets the battle manager it is read from.
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    ChangeState(kIdle);
    CleanUp();
    // CleanUp runs either way; passing false only leaves the spawner as it is.
    if (destroyObjects && spawner != nullptr)
        spawner->Reset();
}

}  // namespace game
