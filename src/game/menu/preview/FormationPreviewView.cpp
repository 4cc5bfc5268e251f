/*
 * Turns an enemy id into the formations that hold it and shows one at a time on a stage, together
 * with the party of the newest save. Start-up loads that save; Open then builds the list, requests
 * the backgrounds and starts two coroutines that fill the party and enemy sides through one shared
 * spawner. Tick has to keep running, since it polls the loads, updates the camera capture and
 * animates the stage. The formation list, the background ids and currentIndex_ belong together and
 * also feed the selection written to the owner's screen. Closing puts the stage and the running
 * game back.
 */
#include "game/menu/preview/FormationPreviewView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/CameraFeedDisplay.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyListGroupRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/chartset/EncounterPreviewModeController.h"
#include "game/field/chartset/PreviewScreen.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/menu/preview/FormationPreviewControls.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/save/SaveManager.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/platform/PluginShim.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {
constexpr std::int32_t kDecideSound = 2;
constexpr std::int32_t kCancelSound = 902;
// An enemy record's trait group, asked whether its sprite carries the flag.
constexpr int kEnemyTraitColumn = 38;
constexpr std::int32_t kFlaggedTrait = 3;
constexpr int kEnemyIdColumn = 1;
constexpr int kEntryBackgroundColumn = 5;
constexpr int kGroupIdColumn = 1;
constexpr int kKindColumn = 3;
// The spawner's own background is never shown (the stage shows the formation's): the first will do.
constexpr std::int32_t kSpawnerBackground = 1;
constexpr int kStageTargetDepth = 16;

void PlaySound(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::string PreviewText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void WriteLog(const std::string& line) {
    Log::Instance().Write(LogLevel::General, line);
}

template <class C>
const RecordDictionary<C>* AllOf() {
    // Null without master data, so callers test the result before iterating.
    return MasterData::HasInstance() ? MasterData::Instance()->GetAll<C>() : nullptr;
}

// The first enemy entry naming the enemy; null without one.
const EnemyListEntryRecord* EntryOfEnemy(std::int32_t enemyId) {
    if (const auto* entries = AllOf<EnemyListEntryRecord>())
        for (const EnemyListEntryRecord& entry : *entries)
            if (entry.GetInt(kEnemyIdColumn) == enemyId)
                return &entry;
    return nullptr;
}

void DestroyChildren(eng::Transform* parent) {
    if (parent == nullptr)
        return;
    // Goes from the last child to the first, so the remaining indices stay valid even if a
    // destroyed child leaves the parent at once.
    for (int index = parent->childCount() - 1; index >= 0; --index)
        if (eng::Transform* child = parent->GetChild(index))
            eng::Object::Destroy(child->gameObject());
}

eng::Camera* ManagerCamera(std::size_t entry) {
    if (!CameraManager::HasInstance() || CameraManager::Instance()->cameras.size() <= entry)
        return nullptr;
    return CameraManager::Instance()->cameras[entry].get();
}
}  // namespace

// --- the formation list ----------------------------------------------------------------------------------

FormationPreviewView::SlotIds FormationPreviewView::SlotsOf(const FormationRecord& formation) {
    SlotIds slots;
    slots.reserve(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot)
        slots.push_back(formation.GetInt(kFirstSlotColumn + kSlotColumnStep * slot));
    return slots;
}

// Order and empty slots don't count, but the number of each enemy does. {5, 0, 7} equals {7, 5,
// 0}, while {5, 5, 7} and {5, 7, 7} differ: the first 5 takes the only 5 on the right and the
// second finds none unpaired.
bool FormationPreviewView::SameComposition(const SlotIds& first, const SlotIds& second) {
    SlotIds left;
    SlotIds right;
    for (std::int32_t id : first)
        if (id != 0)
            left.push_back(id);
    for (std::int32_t id : second)
        if (id != 0)
            right.push_back(id);
    // With equal sizes, and each left id paired with a right entry of its own, nothing on the
    // right can be left over, so matching in one direction is enough.
    if (left.size() != right.size())
        return false;
    std::vector<bool> paired(right.size(), false);
    for (std::int32_t id : left) {
        bool found = false;
        for (std::size_t index = 0; index < right.size(); ++index)
            if (!paired[index] && right[index] == id) {
                paired[index] = true;
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

// A classIdList that is set takes the place of the game rules' lookup.
std::vector<std::int32_t> FormationPreviewView::ClassListOf(std::int32_t formationClass) const {
    return classIdList ? classIdList(formationClass) : GameRules::GetBattleFlagList(formationClass);
}

// Works in three steps: gather the enemy ids to look for, note the compositions the second id
// makes redundant, then accept formations id by id. formations_ and backgroundIds_ grow in pairs,
// so currentIndex_ serves both; an early return leaves both empty.
void FormationPreviewView::BuildFormationList() {
    currentIndex_ = 0;
    formations_.clear();
    backgroundIds_.clear();
    const EnemyListEntryRecord* entry = EntryOfEnemy(enemyId_);
    const EnemyListGroupRecord* kind =
        entry != nullptr && MasterData::HasInstance()
            ? MasterData::Instance()->Get<EnemyListGroupRecord>(entry->GetInt(0))
            : nullptr;
    if (kind == nullptr) {
        WriteLog(fmt::format("Formation preview: enemy {} has no enemy entry or entry kind; no formations",
                             enemyId_));
        return;
    }
    std::vector<std::int32_t> ids;
    // A kind of this sort stands for several enemies: the kinds sharing its group id each give the
    // enemy of their first entry, and a kind without an entry gives none. Table order decides
    // which id becomes ids[0], which the steps below treat differently from the rest.
    if (kind->GetInt(kKindColumn) == kGroupKind) {
        if (const auto* groups = AllOf<EnemyListGroupRecord>())
            for (const EnemyListGroupRecord& member : *groups) {
                if (member.GetInt(kGroupIdColumn) != kind->GetInt(kGroupIdColumn))
                    continue;
                if (const auto* entries = AllOf<EnemyListEntryRecord>())
                    for (const EnemyListEntryRecord& memberEntry : *entries)
                        if (memberEntry.GetInt(0) == member.GetEntryId()) {
                            ids.push_back(memberEntry.GetInt(kEnemyIdColumn));
                            break;
                        }
            }
    } else {
        ids.push_back(enemyId_);
    }
    const auto* table = AllOf<FormationRecord>();
    if (table == nullptr || ids.empty())
        return;
    const auto holds = [](const SlotIds& slots, std::int32_t id) {
        return std::find(slots.begin(), slots.end(), id) != slots.end();
    };
    // A group's second member standing where its first does makes the same battle as one of the first's.
    std::vector<SlotIds> substitutions;
    if (ids.size() >= 2)
        for (const FormationRecord& formation : *table) {
            SlotIds slots = SlotsOf(formation);
            if (!holds(slots, ids[1]))
                continue;
            // With ids {10, 11}, the formation {11, 0, 3} is noted as {10, 0, 3}. The first id's
            // own formation {3, 10, 0} then has the same composition and is passed over, while
            // {11, 0, 3} itself can still be accepted when the loop reaches 11.
            std::replace(slots.begin(), slots.end(), ids[1], ids[0]);
            substitutions.push_back(std::move(slots));
        }
    std::vector<SlotIds> accepted;
    for (std::size_t idIndex = 0; idIndex < ids.size(); ++idIndex) {
        const std::int32_t id = ids[idIndex];
        for (const FormationRecord& formation : *table) {
            const SlotIds slots = SlotsOf(formation);
            if (!holds(slots, id))
                continue;
            const std::vector<std::int32_t> classes = ClassListOf(formation.GetInt(kClassColumn));
            // One occurrence of kExcludedClass in the formation's class list is enough to drop it.
            if (std::find(classes.begin(), classes.end(), kExcludedClass) != classes.end())
                continue;
            const auto same = [&slots](const SlotIds& other) { return SameComposition(slots, other); };
            // Only the first id is held against the substitutions; the second id's formations are
            // their source. The accepted list covers repeats, such as a formation holding both
            // ids, which is met once for each of them.
            if ((idIndex == 0 && std::any_of(substitutions.begin(), substitutions.end(), same)) ||
                std::any_of(accepted.begin(), accepted.end(), same))
                continue;
            accepted.push_back(slots);
            // A pointer to the table's record, not a copy: it is valid only as long as the master
            // data keeps that record.
            formations_.push_back(&formation);
            const EnemyListEntryRecord* own = EntryOfEnemy(id);
            // An enemy without an entry still pushes a 0, so both lists keep the same length.
            backgroundIds_.push_back(own != nullptr ? own->GetInt(kEntryBackgroundColumn) : 0);
        }
    }
}

// The first filled slot in slot order. 0 means no enemy, for an unknown formation as well as for
// one with only empty slots.
std::int32_t FormationPreviewView::LeadEnemyOf(std::int32_t formationId) {
    const FormationRecord* formation =
        MasterData::HasInstance() ? MasterData::Instance()->Get<FormationRecord>(formationId) : nullptr;
    if (formation == nullptr)
        return 0;
    for (std::int32_t id : SlotsOf(*formation))
        if (id != 0)
            return id;
    return 0;
}

// at() throws on an empty list, so the callers here check for formations first. The same holds for
// the background id below.
const FormationRecord* FormationPreviewView::GetCurrentFormation() const {
    return formations_.at(static_cast<std::size_t>(currentIndex_));
}

std::int32_t FormationPreviewView::GetCurrentBackgroundId() const {
    return backgroundIds_.at(static_cast<std::size_t>(currentIndex_));
}

// --- opening, ticking and stepping -----------------------------------------------------------------------

void FormationPreviewView::Open(bool show) {
    isOpen_ = show;
    if (show)
        ApplyCameraMode(cameraMode_);
    // Runs on closing too, and also puts currentIndex_ back to 0, so an opening starts at the
    // first formation.
    BuildFormationList();
    // With a single formation a step would only come back to the same one.
    if (controls)
        controls->SetNextVisible(formations_.size() >= 2);
    gameObject()->SetActive(show);
    if (!show) {
        // In camera mode the stage's children are already gone: ApplyViewMode removed them on
        // entering.
        if (!cameraMode_)
            ClearBackground();
        // The stage is left as the preview found it: its material's own texture, no rotation, unit scale.
        RestoreStage();
        // The save was loaded for the preview's party alone: what the preview opens next (its battle, the
        // record viewer) sees the game as it was. The party's records stay with the view.
        RestoreRunningGame();
        return;
    }
    // Written at once, so the owner has the first formation selected even if the player never
    // steps.
    WriteOwnerSelection();
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(kOpenFadeSeconds);
    ApplyViewMode();
    // PollLoads does nothing until this is set. When the backgrounds were all requested at an
    // earlier opening, nothing new is queued, and it is this flag that still makes the next Tick
    // run the callback and show the background.
    isLoading_ = true;
    RequestBackgrounds(backgroundIds_, [this] { RefreshBackground(); });
    // The two routines share spawner_: whichever reaches it first creates it, and both wait until
    // it is ready.
    StartCoroutine(BuildPartyPreview());
    StartCoroutine(BuildEnemyPreview());
}

void FormationPreviewView::Tick() {
    if (cameraMode_) {
        // Without a display the capture is still updated, with a null image and a null camera
        // transform.
        if (const std::shared_ptr<CameraCapture> handler = GetOwnerHandler()) {
            CameraCapture::DisplayTarget target;
            target.image = cameraDisplay ? cameraDisplay->image.get() : nullptr;
            eng::Camera* camera = cameraDisplay ? cameraDisplay->GetCamera() : nullptr;
            handler->Update(target, camera != nullptr ? camera->transform() : nullptr, nullptr);
        }
    }
    PollLoads();
    if (stage)
        stage->Animate();
}

void FormationPreviewView::ShowNextFormation() {
    if (formations_.empty())
        return;
    // Wraps around after the last: with three formations the index goes 0, 1, 2, 0.
    currentIndex_ =
        currentIndex_ + 1 >= static_cast<std::int32_t>(formations_.size()) ? 0 : currentIndex_ + 1;
    // In camera mode the live picture is the backdrop, so only the index and the owner's selection
    // move on.
    if (!cameraMode_)
        ShowBackground(GetCurrentBackgroundId());
    WriteOwnerSelection();
    WriteLog(fmt::format("Formation preview: formation {} of {}", currentIndex_ + 1, formations_.size()));
    // Only the enemy side is rebuilt; the party doesn't depend on the formation.
    StartCoroutine(BuildEnemyPreview());
}

void FormationPreviewView::ToggleCameraMode() {
    // Turning off is always possible, while turning on needs the plugin's yes. The order of the
    // test means the plugin is asked only when turning on.
    if (cameraMode_ || PluginShim::Report()) {
        cameraMode_ = !cameraMode_;
        ApplyViewMode();
        // Entering camera mode destroyed the background under the stage, so leaving it has to
        // build the current one again.
        if (!cameraMode_ && !formations_.empty())
            ShowBackground(GetCurrentBackgroundId());
        WriteOwnerSelection();
    }
    WriteLog(fmt::format("Formation preview: camera mode {}", cameraMode_ ? "on" : "off"));
}

// The owner's screen carries what its battle is fought with: the current formation, its background and
// whether the live picture is the backdrop.
void FormationPreviewView::WriteOwnerSelection() const {
    if (!owner || !owner->screen)
        return;
    PreviewScreen& screen = *owner->screen;
    screen.liveBackdrop = cameraMode_;
    // With no formations only the backdrop flag is written; the screen's id and stage keep their
    // earlier values.
    if (formations_.empty())
        return;
    screen.selectedId = GetCurrentFormation()->GetId();
    screen.defaultStage = GetCurrentBackgroundId();
}

std::shared_ptr<CameraCapture> FormationPreviewView::GetOwnerHandler() const {
    return owner ? owner->GetCameraCapture() : nullptr;
}

void FormationPreviewView::SetOwnerHandler(std::shared_ptr<CameraCapture> handler) {
    if (owner)
        owner->SetCameraCapture(std::move(handler));
}

// --- leaving and the notice ------------------------------------------------------------------------------

void FormationPreviewView::Leave() {
    // The view can't be left while the notice is up. Both ways of closing the notice null
    // noticePopup_, which lifts the block.
    if (noticePopup_)
        return;
    PlaySound(kDecideSound);
    if (owner)
        owner->GoBack();
}

void FormationPreviewView::ShowNoticePopup() {
    // A notice that is still up is used again: its texts and options are set anew and no second
    // popup is created.
    if (!noticePopup_) {
        if (PrefabFactory::HasInstance())
            noticePopup_ = PrefabFactory::Instance()->Create<ChoicePopup>();
        if (!noticePopup_) {
            eng::Debug::LogWarning(
                "Formation preview: no choice popup for the notice (no prefab factory or prefab)");
            return;
        }
    }
    ChoicePopup& popup = *noticePopup_;
    popup.SetCaption(std::string());
    popup.SetMessage(PreviewText(MessageKeys::PreviewNotice));
    popup.SetFirstOption(PreviewText(MessageKeys::PreviewNoticeFirst), [this] { CloseNoticeA(); });
    popup.SetSecondOption(PreviewText(MessageKeys::PreviewNoticeSecond), [this] { CloseNoticeB(); });
    popup.Open();
    WriteLog("Formation preview: notice shown");
}

void FormationPreviewView::CloseNoticeA() {
    PlaySound(kDecideSound);
    if (ChoicePopup* popup = noticePopup_.get())
        popup->HideAndDestroy();
    // Cleared by hand because Leave and ShowNoticePopup go by this reference to tell whether a
    // notice is up.
    noticePopup_ = nullptr;
}

void FormationPreviewView::CloseNoticeB() {
    PlaySound(kCancelSound);
    if (ChoicePopup* popup = noticePopup_.get())
        popup->HideAndDestroy();
    noticePopup_ = nullptr;
}

// --- start-up and the newest save ------------------------------------------------------------------------

eng::Routine FormationPreviewView::StartRoutine(std::function<void()> done) {
    if (controls) {
        controls->Start();
        controls->BindFourth([self = eng::Ref<FormationPreviewView>(this)] {
            if (self)
                self->Leave();
        });
    }
    VariantSelectorD::InitD();
    if (battleArea)
        BattleManager::Instance().Setup(
            eng::Ref<eng::Object>(battleArea.get()),
            enemyParent ? eng::Ref<eng::Object>(enemyParent->gameObject()) : eng::Ref<eng::Object>());
    // Has to come before ApplyCameraMode first changes the stage material's texture: what is read
    // here is what RestoreStage puts back on closing.
    CacheStageParts();
    co_yield LoadLatestSave(std::move(done));
}

eng::Routine FormationPreviewView::LoadLatestSave(std::function<void()> done) {
    // Emptied up front, so a missing save or a failed load can't leave the party of an earlier one
    // on show.
    saveList_.clear();
    ownedCharacters_.clear();
    partyEntries_.clear();
    // The newest valid record: never an empty or unreadable one, which would clear the game for nothing.
    latestSave_ = SaveManager::Instance().GetLatestSlot(false, false);
    if (latestSave_ && !latestSave_->isValid)
        latestSave_.reset();
    if (latestSave_) {
        // Taken before LoadGame replaces the running state, and only if no capture is held yet. On
        // a second load the running game may already be the previewed save, and capturing that
        // would lose the player's real state.
        if (!runningGame_)
            runningGame_ = SaveManager::Instance().CaptureRunningGame(false);
        const eng::Ref<FormationPreviewView> self(this);
        co_yield SaveManager::Instance().LoadGame(latestSave_->slotId, [self](bool ok) {
            if (self)
                self->OnSaveLoaded(ok);
        });
    } else {
        WriteLog("Formation preview: no save to preview the party of");
    }
    // Also reached without a save and after a load that reported failure, so whoever waits for
    // start-up can go on; the party lists are then empty.
    if (done)
        done();
}

void FormationPreviewView::OnSaveLoaded(bool success) {
    if (!success)
        return;
    if (latestSave_)
        saveList_.assign(1, *latestSave_);
    ownedCharacters_ = UserDataManager::Instance().GetCharacters(true);
    partyEntries_ = UserDataManager::Instance().GetPartyEntries();
}

// Does nothing unless a capture is held, so closing and then destroying the view restores once.
void FormationPreviewView::RestoreRunningGame() {
    if (!runningGame_)
        return;
    // Moving the record out leaves the optional engaged, so the reset is what marks the capture as
    // used. It comes before the restore, which works from the local record alone.
    const SaveSlotRecord kept = std::move(*runningGame_);
    runningGame_.reset();
    SaveManager::Instance().RestoreRunningGame(kept);
}

void FormationPreviewView::OnDestroy() {
    // Covers a view destroyed while still open, when Open(false) has not given the game back.
    RestoreRunningGame();
}

// --- the backgrounds -------------------------------------------------------------------------------------

std::size_t FormationPreviewView::RequestBackgrounds(const std::vector<std::int32_t>& ids,
                                                     std::function<void()> onLoaded) {
    // Replaces a callback that has not run yet; only the latest one is called.
    onLoaded_ = std::move(onLoaded);
    std::size_t requested = 0;
    for (std::int32_t id : ids) {
        const AssetRecord* record =
            MasterData::HasInstance() ? MasterData::Instance()->Get<AssetRecord>(id) : nullptr;
        if (record == nullptr) {
            WriteLog(fmt::format("Formation preview: background {} has no record in 'asset'", id));
            break;
        }
        RequestBackground(BattleObjectSpawner::BackgroundKey(id), record->GetAssetGroup(),
                          kBackgroundAssetName);
        // Counts the ids that have a record, including those loaded earlier and repeats, so it is
        // not the number of new loads. Ids {4, 4, 6} with records for both give 3 but queue at
        // most two requests.
        ++requested;
    }
    return requested;
}

void FormationPreviewView::RequestBackground(const std::string& key, const std::string& group,
                                             const std::string& name) {
    // The map doubles as the memory of what was asked for, so formations sharing a background cost
    // one load. ShowBackground later uses the same entry to find the loaded asset.
    if (backgroundAssets_.contains(key))
        return;
    backgroundAssets_[key] = {group, name};
    auto request = std::make_shared<AssetLoadRequest>();
    if (AssetLoader::HasInstance())
        request->Start<eng::GameObject>(group, name, false);
    else
        request->Abandon();
    pendingLoads_.push_back(std::move(request));
}

void FormationPreviewView::PollLoads() {
    if (!isLoading_)
        return;
    // Requests are worked through one at a time and in order: the first unfinished one is polled
    // and the rest wait for a later Tick. If two requests each finish on their first poll, the
    // first two Ticks poll them and the third finds both finished and runs the callback.
    for (const auto& request : pendingLoads_)
        if (!request->IsFinished()) {
            request->Poll();
            return;
        }
    pendingLoads_.clear();
    isLoading_ = false;
    // Taken out and nulled before the call, so a callback that requests more backgrounds can set a
    // new onLoaded_ without having it wiped afterwards.
    if (std::function<void()> loaded = std::move(onLoaded_)) {
        onLoaded_ = nullptr;
        loaded();
    }
}

void FormationPreviewView::ClearBackground() {
    if (stage)
        DestroyChildren(stage->transform());
}

// The old background goes first in any case, so an id whose asset is unknown or not loaded leaves
// the stage empty instead of showing the previous formation's. The effect is applied either way,
// after a new background is in place.
void FormationPreviewView::ShowBackground(std::int32_t backgroundId) {
    ClearBackground();
    const auto found = backgroundAssets_.find(BattleObjectSpawner::BackgroundKey(backgroundId));
    if (found != backgroundAssets_.end() && stage && AssetLoader::HasInstance())
        if (eng::GameObject* loaded = AssetLoader::Instance()->GetByName<eng::GameObject>(
                found->second.first, found->second.second))
            eng::Instantiate(loaded, stage->transform());
    if (stage)
        stage->ApplyEffect();
}

void FormationPreviewView::RefreshBackground() {
    // Checked when the loads finish, not when they were requested: the player may have switched to
    // camera mode in between, and a background would then appear behind the live picture.
    if (!cameraMode_ && !backgroundIds_.empty())
        ShowBackground(GetCurrentBackgroundId());
}

// --- the battle scene ------------------------------------------------------------------------------------

void FormationPreviewView::CreateSpawner() {
    spawner_ = std::make_shared<BattleObjectSpawner>();
    spawner_->Setup(formations_.empty() ? 0 : GetCurrentFormation()->GetId(), kSpawnerBackground);
    spawner_->Load();
}

eng::Routine FormationPreviewView::WaitForSpawner() {
    // Yields once per round until the spawner reports ready; with no spawner it ends at once.
    while (spawner_ && !spawner_->IsReady())
        co_yield nullptr;
}

eng::Routine FormationPreviewView::BuildPartyPreview() {
    DestroyChildren(partyParent.get());
    if (formations_.empty())
        co_return;
    if (!spawner_)
        CreateSpawner();
    co_yield WaitForSpawner();
    for (std::size_t index = 0; index < partyEntries_.size(); ++index) {
        const auto& entry = partyEntries_[index];
        // A skipped place still uses up its index, so the others keep their positions: with the
        // second place empty, the third member is spawned and laid out at index 2, not 1.
        if (entry == nullptr || entry->GetIntB() < 1)
            continue;
        if (PartyUnitView* view = spawner_->SpawnAt(0, entry->GetIntB(), static_cast<std::int32_t>(index),
                                                    partyParent.get(), false))
            view->transform()->set_localPosition(
                BattleUtility::GetLayoutValue(*entry, static_cast<std::int32_t>(index)));
    }
}

eng::Routine FormationPreviewView::BuildEnemyPreview() {
    DestroyChildren(enemyParent.get());
    if (formations_.empty())
        co_return;
    // A spawner kept from an earlier step, or made by the party routine, can hold another
    // formation. It is set to the current one and preloads it before the wait below.
    if (spawner_) {
        spawner_->SetFormation(GetCurrentFormation()->GetId());
        spawner_->PreloadFormation();
    } else {
        CreateSpawner();
    }
    co_yield WaitForSpawner();
    const BattleFormation& formation = spawner_->GetFormation();
    for (std::size_t slot = 0; slot < formation.GetSlotCount(); ++slot) {
        const MonsterData monster = formation.GetSlot(slot);
        // A null monster or one of another record type gives a null cast, and its slot stays empty
        // on the stage.
        const auto* record = dynamic_cast<const EnemyRecord*>(monster.monster);
        if (record == nullptr)
            continue;
        if (EnemyUnitView* view = spawner_->Spawn(*record, enemyParent.get())) {
            view->inFront =
                GameRules::CountMatchingRecords(record->GetInt(kEnemyTraitColumn), kFlaggedTrait) != 0;
            view->transform()->set_localPosition({monster.x, monster.y, 0.0f});
        }
    }
}

// --- the view modes --------------------------------------------------------------------------------------

void FormationPreviewView::ApplyViewMode() {
    // Entering only asks the handler for the camera. The display itself changes in
    // OnCameraFrameSize, once a usable frame size has arrived, so until then the stage stays as it
    // was but without its background. A handler the owner already has is used again.
    if (cameraMode_) {
        ClearBackground();
        if (!GetOwnerHandler())
            InstallCameraHandler();
        if (const std::shared_ptr<CameraCapture> handler = GetOwnerHandler())
            handler->Request(this);
        return;
    }
    // The stage takes over before the handler is disposed, so the display is hidden by the time
    // its camera texture goes.
    ApplyCameraMode(false);
    // Stopped, and its camera texture with it: the handler is dropped.
    if (const std::shared_ptr<CameraCapture> handler = GetOwnerHandler()) {
        handler->Dispose();
        SetOwnerHandler(nullptr);
    }
    if (stage)
        stage->set_enabled(true);
}

void FormationPreviewView::InstallCameraHandler() {
    const eng::Ref<FormationPreviewView> self(this);
    // The owner holds the handler, not this view, so each callback tests its reference to the view
    // before using it.
    SetOwnerHandler(std::make_shared<CameraCapture>(
        [self](eng::WebCamTexture* texture) {
            if (self)
                self->OnCameraTexture(texture);
        },
        0, 0, false,
        [self](bool started) {
            if (self)
                self->OnCameraResult(started);
        },
        [self] {
            if (self)
                self->OnCameraDenied();
        },
        [self](eng::Vector2 size) {
            if (self)
                self->OnCameraFrameSize(size.x, size.y);
        }));
}

// Changes only what is drawn: the live display and the stage, the stage camera and how the UI
// camera clears. The mode flag and the capture are left to the callers. Parts and cameras that are
// missing are passed over one by one.
void FormationPreviewView::ApplyCameraMode(bool on) {
    eng::Camera* stageCamera = ManagerCamera(5);
    eng::Camera* uiCamera = ManagerCamera(4);
    if (on) {
        if (cameraDisplay)
            cameraDisplay->SetVisible(true);
        if (stage)
            stage->Hide();
        if (stageCamera != nullptr)
            stageCamera->set_enabled(false);
        if (uiCamera != nullptr) {
            uiCamera->clearFlags = eng::CameraClearFlags::SolidColor;
            uiCamera->backgroundColor = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
        }
        return;
    }
    if (cameraDisplay)
        cameraDisplay->SetVisible(false);
    if (stage && stageMaterial)
        stage->SetMaterial(stageMaterial.get());
    if (stageCamera != nullptr && stage) {
        // Without a target the stage is asked to create one, and its depth is set here. With one
        // already there the material only has to show it again, which is needed after each closing
        // because RestoreStage put the saved texture back.
        if (stageCamera->targetTexture() == nullptr) {
            stage->CreateTarget();
            if (eng::RenderTexture* target = stage->GetTargetTexture())
                target->depthBits = kStageTargetDepth;
        } else if (stageMaterial) {
            eng::Texture* held = stageMaterial->GetTexture(RenderTextureHelper::kMainTexture);
            eng::RenderTexture* target = stageCamera->targetTexture();
            // If the material already shows the target there is nothing to do, and destroying the
            // held texture would destroy what the camera draws into. The saved texture is spared
            // as well, since RestoreStage still needs it.
            if (held != target) {
                // The texture the material held is its own copy, no longer shown: it goes.
                if (held != nullptr && held != savedStageTexture_.get())
                    eng::Object::Destroy(held);
                stageMaterial->SetTexture(RenderTextureHelper::kMainTexture, target);
            }
        }
    }
    if (stage)
        stage->Show();
    if (stageCamera != nullptr)
        stageCamera->set_enabled(true);
    // Depth clears the depth alone, so the UI camera draws over the colour already there. Camera
    // mode above clears to transparent black instead.
    if (uiCamera != nullptr)
        uiCamera->clearFlags = eng::CameraClearFlags::Depth;
}

void FormationPreviewView::OnCameraTexture(eng::WebCamTexture* texture) {
    if (cameraDisplay)
        cameraDisplay->SetTexture(texture);
}

void FormationPreviewView::OnCameraResult(bool started) {
    // A failure that arrives after the view was closed or the mode was left has nothing to undo.
    if (started || !isOpen_ || !cameraMode_)
        return;
    // A failed start alone keeps the mode on; it is left only if the plugin answers no as well.
    if (GetOwnerHandler() && !PluginShim::Report())
        ToggleCameraMode();
}

void FormationPreviewView::OnCameraDenied() {
    // ToggleCameraMode flips whatever mode is set, so without this a denial arriving after the
    // mode was left could turn it on again.
    if (!cameraMode_)
        return;
    ToggleCameraMode();
    // The toggle doesn't tell the button bar, whose switch would go on showing the camera as on.
    if (controls)
        controls->ResetSwitch();
}

void FormationPreviewView::OnCameraFrameSize(float width, float height) {
    // A side of 0 gives no aspect to crop to: the size is passed over and the mode stays as it was.
    if (width <= 0.0f || height <= 0.0f)
        return;
    const auto screenWidth = static_cast<float>(eng::Screen::width());
    const auto screenHeight = static_cast<float>(eng::Screen::height());
    float cropX = 0.0f;
    float cropY = 0.0f;
    if (screenWidth > 0.0f && screenHeight > 0.0f) {
        // Positive when the frame is wider than the screen, so its sides are cropped; negative
        // when it is taller, so top and bottom are. A 1600x900 frame on a 1200x900 screen shows
        // 1200 of its 1600 columns: cropX is (1600 - 1200) / 3200 = 0.125, half the surplus as a
        // share of the width. A 900x1600 frame on a 900x1200 screen gives cropY 0.125 in the same
        // way.
        const float difference = width / height - screenWidth / screenHeight;
        if (std::fabs(difference) > std::numeric_limits<float>::denorm_min()) {
            if (difference > 0.0f)
                cropX = (width - height * screenWidth / screenHeight) / (2.0f * width);
            else
                cropY = (height - width * screenHeight / screenWidth) / (2.0f * height);
        }
    }
    if (cameraDisplay)
        cameraDisplay->SetCrop(cropX, cropY);
    // Comes after the crop, so the picture is not shown with the wrong proportions first. Later
    // frame sizes pass through here too and set the crop anew.
    ApplyCameraMode(true);
}

void FormationPreviewView::CacheStageParts() {
    if (stage)
        stageTransform_ = stage->transform();
    if (stageMaterial)
        savedStageTexture_ = stageMaterial->GetTexture(RenderTextureHelper::kMainTexture);
}

void FormationPreviewView::RestoreStage() {
    // Only the material changes; the stage camera keeps its target, and the next
    // ApplyCameraMode(false) puts that target back into the material.
    if (stageMaterial)
        stageMaterial->SetTexture(RenderTextureHelper::kMainTexture, savedStageTexture_.get());
    if (eng::Transform* transform = stageTransform_.get()) {
        transform->set_localRotation(eng::Quaternion::identity());
        transform->set_localScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace game
