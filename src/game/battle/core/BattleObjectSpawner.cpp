/*
 * Turns a formation id and a background id into asset requests, polls them phase by phase and
 * instantiates copies of what was loaded. Setup fills the state, Load issues the requests, and
 * repeated IsReady or IsLoaded calls drive CheckPhase until phases 2 and 0 are empty. A text key
 * links the steps: RequestAsset stores a group and name under it, GetAsset and Instantiate look
 * them up, and Unload walks the same table. A background change takes the same route, with its
 * pending id placed by CheckPhase. Spawned copies are tracked apart from assets, so Reset and
 * Unload are separate steps.
 */
#include "game/battle/core/BattleObjectSpawner.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattlePrefabCopies.h"
#include "game/core/StopwatchLog.h"
#include "game/data/master/AssetNameRecord.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// Works byte by byte on its own copy of the text. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF, which a plain char could produce
// for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A sound bank's load as one step of a phase.
class SoundLoadStep final : public LoadStep {
public:
    explicit SoundLoadStep(std::shared_ptr<AssetRequestBatch> request) : request_(std::move(request)) {}
    // Polling does not push the request forward; it only reads whether the batch is done.
    bool Poll() override { return IsFinished(); }
    // A null request counts as finished, so a step without a batch cannot hold up its phase.
    bool IsFinished() const override { return request_ == nullptr || request_->IsDone(); }
    void Abandon() override {
        if (request_ != nullptr)
            request_->Release();
    }

private:
    std::shared_ptr<AssetRequestBatch> request_;
};

}  // namespace

FormationEntry* PartySlotList::FindSlotOf(const OwnedCharacter& character) {
    // Null entries are skipped. The returned pointer is borrowed from the list and stays valid
    // only while something still holds that entry.
    for (const std::shared_ptr<FormationEntry>& entry : entries)
        if (entry != nullptr && entry->GetIntB() == character.GetId())
            return entry.get();
    return nullptr;
}

const FormationEntry* PartySlotList::FindSlotOf(const OwnedCharacter& character) const {
    // The cast is harmless because the other overload changes nothing; it lets both share one
    // search.
    return const_cast<PartySlotList*>(this)->FindSlotOf(character);
}

const std::array<const char*, 4>& BattleObjectSpawner::SpriteSuffixes() {
    static const std::array<const char*, 4> suffixes{"_a", "_b", "_c", "_d"};
    return suffixes;
}

const std::vector<std::int32_t>& BattleObjectSpawner::CommonSpriteIds() {
    static const std::vector<std::int32_t> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return ids;
}

const std::vector<std::string>& BattleObjectSpawner::PartNames() {
    static const std::vector<std::string> names{"hit", "flash", "shadow"};
    return names;
}

BattleObjectSpawner::BattleObjectSpawner() = default;

BattleObjectSpawner::~BattleObjectSpawner() = default;

// --- Creation ---

std::shared_ptr<BattleObjectSpawner> BattleObjectSpawner::GetOrCreate(std::int32_t formationId,
                                                                      std::int32_t backgroundId) {
    if (FieldEffectDirector::HasInstance()) {
        // The cast gives null when nothing is prepared or when the prepared object is another kind
        // of loader; both cases fall through to a new spawner.
        auto held =
            std::dynamic_pointer_cast<BattleObjectSpawner>(FieldEffectDirector::Instance()->GetPrepared());
        // Only the formation id is compared. A reused spawner keeps the background it was set up
        // with, and backgroundId is then ignored.
        if (held != nullptr && held->formation_.GetId() == formationId)
            return held;
    }
    auto spawner = std::make_shared<BattleObjectSpawner>();
    spawner->Setup(formationId, backgroundId);
    spawner->Load();
    return spawner;
}

void BattleObjectSpawner::InstallEncounterSeams() {
    // The lambda captures nothing, so it stays valid on its own, and each call makes a separate
    // spawner whose requests are already started.
    EncounterObjectSeams::Current().createLoader = [](std::int32_t formationId, std::int32_t backgroundId) {
        auto spawner = std::make_shared<BattleObjectSpawner>();
        spawner->Setup(formationId, backgroundId);
        spawner->Load();
        return std::static_pointer_cast<EncounterObjectLoader>(spawner);
    };
}

void BattleObjectSpawner::Setup() {
    assetKeys_.clear();
    // Clearing forgets the objects without destroying them, just as clearing the keys unloads
    // nothing. A used spawner therefore needs Reset and Unload before it is set up again. The
    // stage anchor and battleKindIndex keep their values.
    spawnedObjects_.clear();
    for (auto& list : phases_)
        list.clear();
    effectParts_.clear();
    errors_.clear();
    partySlots_ = PartySlotList();
    formation_ = BattleFormation();
    stageId_ = 0;
    pendingStageId_ = 0;
}

void BattleObjectSpawner::Setup(std::int32_t formationId, std::int32_t backgroundId) {
    // Must come first: SetFormation below may add an error, which a later clear would wipe out.
    Setup();
    const UserDataManager& userData = UserDataManager::Instance();
    partySlots_.characters = userData.GetCharacters(false);
    partySlots_.entries = userData.GetPartyEntries();
    SetFormation(formationId);
    stageId_ = backgroundId;
}

void BattleObjectSpawner::Load() {
    // The stopwatch spans the issuing of the requests, not the later polling until they finish.
    StopwatchLog& log = StopwatchLog::Instance();
    log.ClearAll();
    log.Restart(kStopwatchName, kStopwatchGroup);
    // Settled before the background request so that the key and stageId_ name the same background.
    // With stageId_ 0 and a formation whose background is 12, the request goes out as
    // "background_12".
    if (stageId_ == 0)
        stageId_ = formation_.GetBackgroundId();
    LoadBackground(stageId_, kSoundPhase);
    RequestFixedObjects();
    RequestFormationSound();
    PreloadFormation();
    RequestStageBackground();
    log.Stop(kStopwatchName, kStopwatchGroup);
    log.ReportGroup(kStopwatchGroup, false, true, false);
}

void BattleObjectSpawner::SetFormation(std::int32_t formationId) {
    const FormationRecord* record = FindMasterRecord<FormationRecord>(formationId);
    // A missing record is reported, yet the formation is still replaced by one built from null;
    // the previous formation does not survive a bad id.
    if (record == nullptr)
        AddError("the master table 'formation' has no record with id " + std::to_string(formationId));
    formation_ = BattleFormation(record);
}

const MasterRecord* BattleObjectSpawner::GetFormationRecord() const {
    return formation_.GetRecord();
}

// Unlike SetFormation, this accepts a null record without adding an error.
void BattleObjectSpawner::SetFormationRecord(const FormationRecord* record) {
    formation_ = BattleFormation(record);
}

std::string BattleObjectSpawner::BackgroundKey(std::int32_t backgroundId) {
    return kBackgroundKeyPrefix + std::to_string(backgroundId);
}

// --- Requests ---

void BattleObjectSpawner::AddToPhase(std::shared_ptr<LoadStep> step, int phase) {
    // The phase is checked before the step is stored, so a bad phase throws and leaves the lists
    // unchanged.
    Phase(phase).push_back(std::move(step));
}

void BattleObjectSpawner::LoadBackground(std::int32_t backgroundId, int phase) {
    const AssetRecord* record = FindMasterRecord<AssetRecord>(backgroundId);
    if (record == nullptr) {
        AddError("the master table 'asset' has no background record with id " + std::to_string(backgroundId));
        return;
    }
    // The asset name is the same for each background; the record's group tells them apart. Id 12
    // is stored under key "background_12" with name "stage" in that record's group.
    RequestAsset<eng::GameObject>(BackgroundKey(backgroundId), record->GetAssetGroup(), kBackgroundAssetName,
                                  phase);
}

void BattleObjectSpawner::RequestFixedObjects() {
    RequestAsset<eng::GameObject>(kPartyViewKey, kPrefabGroup, kPartyViewName, kSpritePhase);
    RequestAsset<eng::GameObject>(kEnemyViewKey, kPrefabGroup, kEnemyViewName, kSpritePhase);
    RequestAsset<eng::GameObject>(kMarkerKey, BattleMarkerSet::kPrefabGroup, BattleMarkerSet::kPrefabName,
                                  kSpritePhase);
    RequestAsset<eng::GameObject>(kCursorKey, BattleMarkerSet::kPrefabGroup, kCursorName, kSpritePhase);
}

void BattleObjectSpawner::RequestFormationSound() {
    const std::int32_t musicId = formation_.GetMusicId();
    // With no music id or no sound manager no step is added, so phase 0 waits for the background
    // alone.
    if (musicId == 0 || !SoundManager::HasInstance())
        return;
    AddToPhase(std::make_shared<SoundLoadStep>(SoundManager::Instance()->PreloadMusic(musicId)), kSoundPhase);
}

void BattleObjectSpawner::RequestStageBackground() {
    if (formation_.GetRecord() == nullptr)
        return;
    const std::int32_t assetId = formation_.GetRecord()->GetBattleAssetId();
    // Id 0 means the formation names no stage object and gets the default one. A nonzero id
    // without a record is an error and does not fall back to the default.
    if (assetId == 0) {
        RequestAsset<eng::GameObject>(kStageKey, kDefaultStageGroup, kDefaultStageName, kSpritePhase);
        return;
    }
    const AssetNameRecord* record = FindMasterRecord<AssetNameRecord>(assetId);
    if (record == nullptr) {
        AddError("the master table 'asset_name' has no battle asset record with id " +
                 std::to_string(assetId));
        return;
    }
    RequestAsset<eng::GameObject>(kStageKey, kStageGroup, record->GetAssetName(), kSpritePhase);
}

void BattleObjectSpawner::RequestSpriteRecord(std::int32_t spriteRecordId) {
    const BattleGraphicRecord* record = FindMasterRecord<BattleGraphicRecord>(spriteRecordId);
    if (record == nullptr) {
        AddError("the master table 'battle_graphic' has no sprite record with id " +
                 std::to_string(spriteRecordId));
        return;
    }
    RequestSpriteAssets(record->GetAssetGroup(), record->GetAssetName());
}

// For group "Wolf" and name "A" the prefab is "wolf_a", the base sprite "wolf_body" and the
// suffixed sprites "wolf_body_a" to "wolf_body_d". The group is passed to the registry with its
// case unchanged; only the built names are lowered.
void BattleObjectSpawner::RequestSpriteAssets(const std::string& group, const std::string& name) {
    const std::string recordName = SpriteRecordName(group, name);
    RequestAsset<eng::GameObject>(SpriteKey(recordName), group, recordName, kSpritePhase);
    const std::string baseName = BaseSpriteName(group);
    // Sprites are optional, so the registry is asked first; requesting an absent one would add an
    // error and make HasFailed true. The prefab above has no such check because it is required.
    if (HasInRegistryGroup(group, baseName))
        RequestAsset<eng::Sprite>(SpriteKey(baseName), group, baseName, kSpritePhase);
    for (const char* suffix : SpriteSuffixes()) {
        const std::string suffixed = baseName + suffix;
        if (HasInRegistryGroup(group, suffixed))
            RequestAsset<eng::Sprite>(SpriteKey(suffixed), group, suffixed, kSpritePhase);
    }
}

void BattleObjectSpawner::RequestCommonSprites() {
    for (const std::int32_t id : CommonSpriteIds()) {
        const std::int32_t mapped = GameRules::MapSpriteId(id);
        // A mapping of 0 means no sprite record for this id, so it is passed over without an
        // error.
        if (mapped != 0)
            RequestSpriteRecord(mapped);
    }
}

void BattleObjectSpawner::RequestEnemy(const EnemyRecord& monster) {
    // Runs again for each enemy, but keys already registered start no further request.
    RequestCommonSprites();
    RequestSpriteRecord(monster.GetInt(kMonsterSpriteColumn));
    const std::int32_t assetId = monster.GetInt(kMonsterExtraAssetColumn);
    std::string name = kDefaultEnemyAssetName;
    // The fallback only writes a log line and does not go through AddError, so an enemy using the
    // default asset does not by itself make HasFailed true.
    if (const AssetNameRecord* record = FindMasterRecord<AssetNameRecord>(assetId))
        name = record->GetAssetName();
    else
        eng::Debug::LogError("BattleObjectSpawner: enemy " + std::to_string(monster.GetId()) +
                             " names asset record " + std::to_string(assetId) +
                             ", which the master table 'asset_name' lacks; the default asset is used");
    // Keyed by monster id, not by slot: two slots with monster 7 share "enemy_7", and the second
    // request does nothing.
    RequestAsset<eng::GameObject>(kEnemyAssetPrefix + std::to_string(monster.GetId()), kEnemyAssetGroup, name,
                                  kSpritePhase);
}

void BattleObjectSpawner::PreloadFormation() {
    // The cast yields null for an empty slot, and also for a record that is not an EnemyRecord;
    // both are skipped.
    for (const MonsterData& slot : formation_.GetSlots())
        if (const auto* monster = dynamic_cast<const EnemyRecord*>(slot.monster))
            RequestEnemy(*monster);
}

// --- Readiness ---

bool BattleObjectSpawner::CheckPhase(int phase) {
    std::vector<std::shared_ptr<LoadStep>>& list = Phase(phase);
    bool done = true;
    for (const std::shared_ptr<LoadStep>& step : list) {
        // A step that finishes during this Poll still counts as unfinished, so the phase reports
        // done on the next call at the earliest. The loop does not stop early, which lets all
        // requests of the phase advance together.
        if (!step->IsFinished()) {
            step->Poll();
            done = false;
        }
    }
    if (!done)
        return false;
    list.clear();
    // The new background goes up once nothing is loading any more: its own request may sit in a phase that
    // is checked later, and placing it before it is there would lose it.
    const bool allLoaded =
        std::all_of(phases_.begin(), phases_.end(), [](const auto& steps) { return steps.empty(); });
    // With a pending background requested in phase 0, IsReady empties phase 2 first; phase 0 still
    // holds the request, so nothing is placed. The call that empties phase 0 then finds all lists
    // empty and places it.
    if (pendingStageId_ != 0 && allLoaded)
        PlacePendingBackground();
    return true;
}

bool BattleObjectSpawner::IsLoaded() const {
    // The field's wait polls the same requests the battle's does.
    return const_cast<BattleObjectSpawner*>(this)->IsReady();
}

void BattleObjectSpawner::AddError(std::string error) {
    // Logged before the move, which leaves the text unspecified.
    eng::Debug::LogError("BattleObjectSpawner: " + error);
    errors_.push_back(std::move(error));
}

// --- Background changes ---

bool BattleObjectSpawner::LoadStage(std::int32_t stageId, int phase) {
    // Set before IsReady, which may place the background within this same call when its key was
    // already loaded and no phase holds a request. A second change made before placement
    // overwrites the first, so only the latest is placed.
    pendingStageId_ = stageId;
    LoadBackground(stageId, phase);
    return IsReady();
}

bool BattleObjectSpawner::ReloadStage() {
    // Meant for a change still waiting, since placing a background sets the pending id back to 0.
    // If its key is already registered no new request starts, and the call amounts to another
    // readiness step.
    return LoadStage(pendingStageId_, kSoundPhase);
}

eng::Transform* BattleObjectSpawner::StageAnchor() const {
    // An anchor set by SetStageAnchor wins. It is a plain borrowed pointer, so it must outlive its
    // use here or be set to null.
    if (stageAnchor_ != nullptr)
        return stageAnchor_;
    eng::Object* root = BattleManager::Instance().stageRoot.get();
    // The stage root may be a GameObject or a Transform, so both are tried; the result is null
    // when it is neither or unset.
    if (auto* object = dynamic_cast<eng::GameObject*>(root))
        return object->transform();
    return dynamic_cast<eng::Transform*>(root);
}

eng::GameObject* BattleObjectSpawner::ReplaceStage(std::int32_t stageId) {
    eng::Transform* anchor = StageAnchor();
    if (anchor == nullptr)
        return nullptr;
    if (anchor->childCount() > 0) {
        // Only the first child is treated as the old background; further children of the anchor
        // stay. It is deactivated first so that it is inactive whenever its destruction takes
        // effect.
        eng::GameObject* old = anchor->GetChild(0)->gameObject();
        old->SetActive(false);
        eng::Object::Destroy(old);
    }
    stageId_ = stageId;
    return SpawnBackground(BackgroundKey(stageId), anchor);
}

void BattleObjectSpawner::PlacePendingBackground() {
    // Takes the id and clears it, so later CheckPhase calls that find the phases empty do not
    // place the background again.
    const std::int32_t id = pendingStageId_;
    pendingStageId_ = 0;
    ReplaceStage(id);
}

// --- Lookups ---

std::vector<std::shared_ptr<LoadStep>>& BattleObjectSpawner::Phase(int phase) {
    // The negative test must precede the cast to size_t, where -1 would become a huge index.
    if (phase < 0 || phase >= static_cast<int>(kStageCount))
        throw eng::IndexOutOfRangeException("BattleObjectSpawner: there is no load phase " +
                                            std::to_string(phase) + " (phases are 0 to 2)");
    return phases_[static_cast<std::size_t>(phase)];
}

const std::vector<std::shared_ptr<LoadStep>>& BattleObjectSpawner::GetStageRequests(int phase) const {
    // Phase changes nothing itself, so the cast only reuses its range check; a bad phase throws
    // here too.
    return const_cast<BattleObjectSpawner*>(this)->Phase(phase);
}

std::optional<std::array<std::string, 2>> BattleObjectSpawner::FindKey(const std::string& key) const {
    const auto it = assetKeys_.find(key);
    if (it == assetKeys_.end())
        return std::nullopt;
    // Returned as a copy, group first and name second, so it stays usable after Unload clears the
    // table.
    return it->second;
}

std::string BattleObjectSpawner::SpriteRecordName(const BattleGraphicRecord& record) {
    return SpriteRecordName(record.GetString0(), record.GetString1());
}

std::string BattleObjectSpawner::SpriteRecordName(const std::string& group, const std::string& name) {
    return Lower(group + kSpriteSeparator + name);
}

std::string BattleObjectSpawner::BaseSpriteName(const BattleGraphicRecord& record) {
    return BaseSpriteName(record.GetString0());
}

std::string BattleObjectSpawner::BaseSpriteName(const std::string& group) {
    // The suffixes are appended to this name, so changing it alters both the requests and the
    // lookups of all sprites of the group.
    return Lower(group) + kBaseSeparator;
}

eng::GameObject* BattleObjectSpawner::LoadPrefab(const BattleGraphicRecord& record) const {
    return LoadPrefab(record.GetString0(), record.GetString1());
}

eng::GameObject* BattleObjectSpawner::LoadPrefab(const std::string& group, const std::string& name) const {
    // Starts no load: it rebuilds the key RequestSpriteAssets used and gives null if that key was
    // never registered.
    return GetAsset<eng::GameObject>(SpriteKey(SpriteRecordName(group, name)));
}

eng::Sprite* BattleObjectSpawner::GetSprite(const BattleGraphicRecord& record) const {
    return GetSprite(record.GetString0());
}

eng::Sprite* BattleObjectSpawner::GetSprite(const std::string& group) const {
    return GetAsset<eng::Sprite>(SpriteKey(BaseSpriteName(group)));
}

eng::Sprite* BattleObjectSpawner::FindAlternateSprite(const BattleGraphicRecord& record) const {
    const std::string baseName = BaseSpriteName(record);
    // Suffixes are tried from "_a" to "_d". One the registry lacked was never registered, so its
    // lookup is null and the next is tried.
    for (const char* suffix : SpriteSuffixes())
        if (eng::Sprite* sprite = GetAsset<eng::Sprite>(SpriteKey(baseName + suffix)))
            return sprite;
    return nullptr;
}

eng::GameObject* BattleObjectSpawner::GetStageObject() const {
    return GetAsset<eng::GameObject>(kStageKey);
}

eng::GameObject* BattleObjectSpawner::GetById(std::int32_t id) const {
    // Finds what RequestEnemy stored because kByIdPrefix and kEnemyAssetPrefix hold the same text;
    // the two must change together.
    return GetAsset<eng::GameObject>(kByIdPrefix + std::to_string(id));
}

bool BattleObjectSpawner::HasInRegistryGroup(const std::string& group, const std::string& name) {
    return ObjectRegistry::Instance().Contains(group, name);
}

std::string BattleObjectSpawner::BuildName(std::int32_t value, const std::string& text, std::int32_t id) {
    // No separator stands between the value and the rules' text: value 3 and text "x" give
    // "unit_3", the rules' text, then "_x".
    return std::string("unit_") + std::to_string(value) + GameRules::TextForId(value, id) + kSpriteSeparator +
           text;
}

// --- Spawning and placing ---

eng::GameObject* BattleObjectSpawner::Instantiate(const std::string& key, eng::Transform* parent) {
    // Kept for the message below, which tells a key never requested from one whose asset is not
    // available.
    const auto it = assetKeys_.find(key);
    eng::GameObject* prefab = GetAsset<eng::GameObject>(key);
    if (prefab == nullptr) {
        eng::Debug::LogError("BattleObjectSpawner: no prefab is loaded for key '" + key + "'" +
                             (it == assetKeys_.end()
                                  ? std::string(" (never requested)")
                                  : " (group '" + it->second[0] + "', name '" + it->second[1] + "')"));
        return nullptr;
    }
    eng::GameObject* copy = CopyBattlePrefab(prefab, parent);
    // The caller gets a borrowed pointer; this entry is what lets Reset find the copy later.
    spawnedObjects_.emplace_back(copy);
    return copy;
}

eng::GameObject* BattleObjectSpawner::SpawnBackground(const std::string& key, eng::Transform* parent) {
    return Instantiate(key, parent);
}

bool BattleObjectSpawner::TryGetOverridePosition(const EnemyRecord& monster, std::int32_t& groupId,
                                                 std::int32_t& id, std::int32_t& slot) const {
    // Zeroed before the first return so that each false result leaves zeros. The slot stays 0 on a
    // match too.
    groupId = 0;
    id = 0;
    slot = 0;
    if (ConfigManager::GetVariantId() != kOverrideVariant)
        return false;
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    for (const BattleContextData::EnemyOverride& entry : run->battle.enemyOverrides) {
        // The first entry for the monster wins; later entries with the same id are not reached.
        if (entry.monsterId == monster.GetId()) {
            groupId = entry.groupId;
            id = entry.id;
            return true;
        }
    }
    return false;
}

// --- End ---

void BattleObjectSpawner::Reset() {
    for (const eng::Ref<eng::GameObject>& object : spawnedObjects_)
        if (object)
            eng::Object::Destroy(object.get());
}

void BattleObjectSpawner::Unload() {
    // Without a loader nothing is unloaded, but the keys are still forgotten below.
    if (AssetLoader::HasInstance()) {
        AssetLoader& loader = *AssetLoader::Instance();
        for (const auto& [key, pair] : assetKeys_) {
            // A failed request also leaves its key in the table, so pairs the registry lacks are
            // skipped here.
            if (ObjectRegistry::Instance().Contains(pair[0], pair[1]))
                loader.UnloadByName(pair[0], pair[1]);
        }
    }
    // Cleared only after the loop, which needs the pairs. From here lookups give null, and the
    // same keys can be requested anew.
    assetKeys_.clear();
    eng::Resources::UnloadUnusedAssets();
}

}  // namespace game
