#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleFormation.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/LoadStep.h"

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

class BattleGraphicRecord;
class BattleUnitView;
class EnemyRecord;
class EnemyUnitView;
class FormationRecord;
class MasterRecord;
class OwnedCharacter;
class PartyUnitView;

// The user data's active owned characters and its party slot entries (copies), as the battle's set-up took
// them.
struct PartySlotList {
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    std::vector<std::shared_ptr<FormationEntry>> entries;

    // The first party slot entry that holds the character (by its instance id); none when no entry does.
    const FormationEntry* FindSlotOf(const OwnedCharacter& character) const;
    FormationEntry* FindSlotOf(const OwnedCharacter& character);
};

// Prepares a battle before and while it opens, and places its objects: it owns the battle's formation,
// requests every asset the battle shows (background, the fixed battle objects, the formation's enemies and
// their sprites, the music) under a text key with its registry group and name, in three load phases (0 the
// music and the background, 2 the sprites and prefabs), tells whether the needed phases are loaded, places a
// newly chosen background once it is there, instantiates unit views and stage objects from what it loaded,
// and destroys and unloads what it made when the battle ends.
//
// A request the loader cannot serve (a group or name the registry lacks) finishes at once; a record the
// tables lack (formation, enemy, background, sprite) requests nothing. Either is kept as an error naming the
// table and id or the group and name (GetErrors), with a log line, so a wait on IsReady always ends and its
// owner can tell that something is missing (HasFailed).
//
// The field's encounter preparation makes the spawner through EncounterObjectSeams (InstallEncounterSeams)
// and holds it; GetOrCreate hands the battle that same spawner. Main thread only.
class BattleObjectSpawner final : public EncounterObjectLoader {
public:
    static constexpr std::size_t kStageCount = 3;
    static constexpr int kSoundPhase = 0;
    static constexpr int kSpritePhase = 2;
    // The monster record's extra asset record (int 60), sprite record (int 61) and trait group (int 38), the
    // trait kind that puts a foe in front, and the build variant whose foes may stand in as sprite units.
    static constexpr int kMonsterExtraAssetColumn = 60;
    static constexpr int kMonsterSpriteColumn = 61;
    static constexpr int kMonsterTraitColumn = 38;
    static constexpr std::int32_t kInFrontTrait = 3;
    static constexpr std::int32_t kOverrideVariant = 6;

    // The fixed texts: keys, groups, prefixes and names.
    static constexpr const char* kStopwatchName = "Load";
    static constexpr const char* kStopwatchGroup = "BattleObjectSpawner";
    static constexpr const char* kBackgroundKeyPrefix = "background_";
    static constexpr const char* kBackgroundAssetName = "stage";
    static constexpr const char* kStageKey = "battle_stage";
    static constexpr const char* kStageGroup = "battle_stage";
    static constexpr const char* kDefaultStageGroup = "battle_stage_default";
    static constexpr const char* kDefaultStageName = "default";
    static constexpr const char* kPrefabGroup = "battle_unit";
    static constexpr const char* kPartyViewKey = "party_view";
    static constexpr const char* kPartyViewName = "party_view";
    static constexpr const char* kEnemyViewKey = "enemy_view";
    static constexpr const char* kEnemyViewName = "enemy_view";
    static constexpr const char* kMarkerKey = "battle_marker";
    static constexpr const char* kCursorKey = "battle_cursor";
    static constexpr const char* kCursorName = "cursor";
    static constexpr const char* kSpritePrefix = "sprite_";
    static constexpr const char* kSpriteSeparator = "_";
    static constexpr const char* kBaseSeparator = "_body";
    static constexpr const char* kEnemyAssetPrefix = "enemy_";
    static constexpr const char* kEnemyAssetGroup = "battle_enemy";
    static constexpr const char* kDefaultEnemyAssetName = "default";
    static constexpr const char* kByIdPrefix = "enemy_";
    static constexpr const char* kEffectPartsGroup = "battle_effect_parts";
    static const std::array<const char*, 4>& SpriteSuffixes();
    // The common battle sprites every enemy request also loads (mapped to sprite records through the game
    // rules, GameRules::MapSpriteId; none in the sample).
    static const std::vector<std::int32_t>& CommonSpriteIds();
    // The record of C with the id; null when there is none (or no master data).
    template <class C>
    static const C* FindMasterRecord(std::int32_t id) {
        return MasterData::HasInstance() ? MasterData::Instance()->Get<C>(id) : nullptr;
    }
    // The part names of a unit view's sprite set and of the shared effect parts.
    static const std::vector<std::string>& PartNames();

    BattleObjectSpawner();
    ~BattleObjectSpawner() override;

    // --- Creation ---
    // The spawner the field's encounter preparation holds when there is one (and it was made for this
    // formation); else a new one, set up and loading, that nobody holds.
    static std::shared_ptr<BattleObjectSpawner> GetOrCreate(std::int32_t formationId,
                                                            std::int32_t backgroundId);
    // Fills the field's encounter seam: an encounter's prepared objects are a spawner set up for the
    // formation and background and already loading.
    static void InstallEncounterSeams();

    // Empty tables and phases, no formation.
    void Setup();
    // Empty tables and phases, the party as the user data holds it, the formation of the record with the id
    // (an id without a record: an empty formation and an error naming the table and id) and the background id
    // (0: the formation's own).
    void Setup(std::int32_t formationId, std::int32_t backgroundId);
    // Requests the battle's assets: the background (phase 0), the fixed objects (phase 2), the formation's
    // music (phase 0), the formation's enemies (phase 2) and the stage object (phase 2); the time it took
    // goes to the log.
    void Load();
    // A new formation of the record with the id (the battle goes on); its enemies are not requested here.
    void SetFormation(std::int32_t formationId);
    // The encounter's formation record; null without one.
    const MasterRecord* GetFormationRecord() const;
    // The formation of the record (a test or a caller without a formation id).
    void SetFormationRecord(const FormationRecord* record);
    const BattleFormation& GetFormation() const { return formation_; }
    BattleFormation& GetFormation() { return formation_; }
    const PartySlotList& GetPartySlots() const { return partySlots_; }
    PartySlotList& GetPartySlots() { return partySlots_; }
    // The background (stage) in use; 0 before Load for "the formation's own".
    std::int32_t GetStageId() const { return stageId_; }
    // The background to place once its phase is done; 0 for none.
    std::int32_t GetPendingStageId() const { return pendingStageId_; }
    // The key a background id is requested under.
    static std::string BackgroundKey(std::int32_t backgroundId);

    // --- Requests (a key is requested once per spawner) ---
    // Registers (group, name) under the key and starts its request as T in the phase's list; a key already
    // registered changes nothing and starts nothing. A phase outside 0 to 2 is an IndexOutOfRangeException,
    // raised after the key is registered and its request started. A request that finishes at once without its
    // asset (the registry lacks the group or the name) is kept as an error.
    template <class T>
    void RequestAsset(const std::string& key, const std::string& group, const std::string& name, int phase) {
        if (assetKeys_.contains(key))
            return;
        assetKeys_.emplace(key, std::array<std::string, 2>{group, name});
        auto request = std::make_shared<AssetLoadRequest>();
        if (!request->Start<T>(group, name, false))
            AddError("the asset registry has no asset '" + name + "' in group '" + group + "' (key '" + key +
                     "')");
        Phase(phase).push_back(std::move(request));
    }
    template <class T>
    void RegisterAsset(const std::string& key, const std::string& group, const std::string& name, int phase) {
        RequestAsset<T>(key, group, name, phase);
    }
    // A load step of another kind (a sound bank's load) in the phase's list.
    void AddToPhase(std::shared_ptr<LoadStep> step, int phase);
    // The background record's asset under the background's key; a background id without a record requests
    // nothing (a warning and an error naming the table and id).
    void LoadBackground(std::int32_t backgroundId, int phase);
    // The party and enemy view prefabs and the two further fixed objects (phase 2).
    void RequestFixedObjects();
    // The formation's music (phase 0) when the formation names one.
    void RequestFormationSound();
    // The formation's stage object under the stage key: the battle asset record's asset, or the default one
    // when the formation names none (phase 2).
    void RequestStageBackground();
    // The sprite record's prefab, its base sprite and each suffixed sprite its group lists (phase 2); an id
    // without a record requests nothing (an error naming the table and id).
    void RequestSpriteRecord(std::int32_t spriteRecordId);
    // The same requests for the asset group and view name a sprite record (or a record laid out like one)
    // gives: the prefab, the base sprite and each suffixed sprite the group lists.
    void RequestSpriteAssets(const std::string& group, const std::string& name);
    // RequestSpriteRecord for each common sprite id that maps to a sprite record.
    void RequestCommonSprites();
    // The common sprites, the monster's sprite record (int 61) and its extra asset (int 60's record names it;
    // the default asset without one, with an error line naming the id).
    void RequestEnemy(const EnemyRecord& monster);
    // RequestEnemy for every filled slot of the formation, in slot order.
    void PreloadFormation();

    // --- Readiness ---
    // Polls once every unfinished request of the phase (every one is visited); true (and the list emptied)
    // once none is left unfinished. Then a pending background is placed, once no phase holds a request.
    bool CheckPhase(int phase);
    bool IsStepDone(int phase) { return CheckPhase(phase); }
    // Phase 2 first, phase 0 only once phase 2 is done; true when both are.
    bool IsReady() { return CheckPhase(kSpritePhase) && CheckPhase(kSoundPhase); }
    // The field's wait: the same readiness step.
    bool IsLoaded() const override;
    // Whether a record or asset was missing; the errors name each.
    bool HasFailed() const { return !errors_.empty(); }
    const std::vector<std::string>& GetErrors() const { return errors_; }

    // --- Background changes ---
    // Remembers the background as pending, requests it in the phase and answers IsReady; once ready the old
    // background object is replaced by the new one.
    bool LoadStage(std::int32_t stageId, int phase);
    // LoadStage again with the pending background, in phase 0.
    bool ReloadStage();

    // --- The effects' spawner step (BattleObjectSpawnerStep.cpp) ---
    // What a battle effect's spawner step asks (EffectActionContext operation 4): background a becomes the
    // pending one and is requested in phase b (LoadStage); true once the spawner is ready. A phase outside 0
    // to 2 for a background that has a record is the IndexOutOfRangeException of RequestAsset; one without
    // a record loads nothing and is kept as an error.
    bool RunStep(std::int32_t a, std::int32_t b);
    // Destroys the anchor's first child and instantiates the background of the id under it; the new object,
    // or null when its prefab is missing.
    eng::GameObject* ReplaceStage(std::int32_t stageId);
    // The transform backgrounds are placed under; the battle's stage root when none is set.
    void SetStageAnchor(eng::Transform* anchor) { stageAnchor_ = anchor; }

    // --- Lookups (null for a key never registered; the registry is not asked) ---
    template <class T>
    T* GetAsset(const std::string& key) const {
        const auto it = assetKeys_.find(key);
        if (it == assetKeys_.end() || !AssetLoader::HasInstance())
            return nullptr;
        return AssetLoader::Instance()->GetByName<T>(it->second[0], it->second[1]);
    }
    std::optional<std::array<std::string, 2>> FindKey(const std::string& key) const;
    const std::vector<std::shared_ptr<LoadStep>>& GetStageRequests(int phase) const;
    // The sprite record's prefab.
    eng::GameObject* LoadPrefab(const BattleGraphicRecord& record) const;
    // The prefab of an asset group and view name (requested with RequestSpriteAssets).
    eng::GameObject* LoadPrefab(const std::string& group, const std::string& name) const;
    // The sprite record's base sprite.
    eng::Sprite* GetSprite(const BattleGraphicRecord& record) const;
    // The base sprite of an asset group.
    eng::Sprite* GetSprite(const std::string& group) const;
    // The first of the record's suffixed sprites that is loaded; null when none is.
    eng::Sprite* FindAlternateSprite(const BattleGraphicRecord& record) const;
    eng::GameObject* GetStageObject() const;
    // The enemy extra asset of the monster id.
    eng::GameObject* GetById(std::int32_t id) const;
    static bool HasInRegistryGroup(const std::string& group, const std::string& name);
    // The names the rules give a sprite record: the record name (lower case of text 0, separator, text 1),
    // the base sprite name and the key of a name.
    static std::string SpriteRecordName(const BattleGraphicRecord& record);
    static std::string SpriteRecordName(const std::string& group, const std::string& name);
    static std::string BaseSpriteName(const BattleGraphicRecord& record);
    static std::string BaseSpriteName(const std::string& group);
    static std::string SpriteKey(const std::string& spriteName) { return kSpritePrefix + spriteName; }
    // The leading text, the value, the game rules' text for the id (GameRules::TextForId), the separator and
    // the text, joined.
    static std::string BuildName(std::int32_t value, const std::string& text, std::int32_t id);

    // --- Spawning and placing ---
    // The key's prefab instantiated under the parent and kept among the spawned objects; null (with an error
    // line) when the key or its prefab is missing.
    eng::GameObject* Instantiate(const std::string& key, eng::Transform* parent);
    // An enemy's view under the parent, set up from its sprite record; null when the monster is placed as a
    // sprite unit instead (build variant 6's override list) or the view prefab is missing.
    EnemyUnitView* Spawn(const EnemyRecord& monster, eng::Transform* parent);
    // A party view under the parent for (group id, id) at the formation slot.
    PartyUnitView* SpawnAt(std::int32_t groupId, std::int32_t id, std::int32_t slot, eng::Transform* parent,
                           bool fromOverride);
    // The background of the key instantiated under the parent (kept among the spawned objects).
    eng::GameObject* SpawnBackground(const std::string& key, eng::Transform* parent);
    // An enemy view's size, offsets and sprite from the sprite record.
    void SetupEnemyView(EnemyUnitView& view, std::int32_t spriteRecordId);
    void SetupEnemyViewMapped(EnemyUnitView& view, std::int32_t id);
    // The shared effect parts (filled on first use) handed to the view.
    void ShareEffectParts(BattleUnitView& view);
    const std::map<std::string, eng::GameObject*>& GetEffectParts() const { return effectParts_; }
    // Build variant 6: the override list's (group id, id) for the monster, slot 0; false with zeros
    // otherwise.
    bool TryGetOverridePosition(const EnemyRecord& monster, std::int32_t& groupId, std::int32_t& id,
                                std::int32_t& slot) const;
    const std::vector<eng::Ref<eng::GameObject>>& GetSpawnedObjects() const { return spawnedObjects_; }

    // --- Unit sprite sets ---
    // A unit's sprites by part name (PartNames), null for a part its group lacks.
    using SpriteSet = std::map<std::string, eng::Sprite*>;
    // The look ids whose sprite group the battle rules name rather than the asset path table.
    static constexpr std::array<std::int32_t, 5> kLookOverrideIds{34, 665, 666, 681, 684};
    // The unit sprite group of (group id, id): the asset path table's name; for a look id of the override
    // list the battle rules' group name for the pair with the game rules' text of the look id after it.
    static std::string UnitSpriteGroup(std::int32_t groupId, std::int32_t id, std::int32_t lookId);
    // A new set: for every part name, the loaded sprite the unit sprite group lists under it, else null.
    static SpriteSet GetSpriteSet(std::int32_t groupId, std::int32_t id, std::int32_t lookId);
    // Rebuilds the view's set for (group id, id, look id): the view is set up at the size of the set's first
    // part (kept as it is when that part is missing) and its animation takes the set, keeping a playing clip
    // and its time.
    static void SetUnitSprites(BattleUnitView& view, std::int32_t groupId, std::int32_t id,
                               std::int32_t lookId);

    // --- Scripts ---
    // The battle event of the formation (`events/battle_<formation id>`) and the slot script of a monster
    // (`events/enemy_<monster id>`), read from the data folder when asked; none when the battle has no
    // formation or the file does not exist.
    static std::string BattleEventAddress(std::int32_t formationId);
    static std::string EnemySlotScriptAddress(std::int32_t monsterId);
    std::optional<SlotScriptAsset> GetBattleEventAsset() const;
    static std::optional<SlotScriptAsset> GetEnemySlotAsset(std::int32_t monsterId);
    // The battle data of a monster (`battle/data/monster_<monster id>`, read by MonsterBattleData), read
    // whole when asked; none when the file does not exist.
    static std::string MonsterDataAddress(std::int32_t monsterId);
    static std::optional<SlotScriptAsset> GetMonsterDataAsset(std::int32_t monsterId);

    // --- End ---
    // Destroys every spawned object (the list keeps its entries); the battle manager's reset calls it.
    void Reset();
    // Unloads every registered asset and forgets the keys; unused assets are let go.
    void Unload();
    void UnloadAll() { Unload(); }

    // The kind of battle the spawner builds (0 unless the battle's set-up names another); the battlefield
    // change reads it.
    std::int32_t battleKindIndex = 0;

private:
    std::vector<std::shared_ptr<LoadStep>>& Phase(int phase);
    void AddError(std::string error);
    void PlacePendingBackground();
    eng::Transform* StageAnchor() const;

    std::map<std::string, std::array<std::string, 2>> assetKeys_;
    std::vector<eng::Ref<eng::GameObject>> spawnedObjects_;
    std::array<std::vector<std::shared_ptr<LoadStep>>, kStageCount> phases_;
    PartySlotList partySlots_;
    BattleFormation formation_;
    std::int32_t stageId_ = 0;
    std::int32_t pendingStageId_ = 0;
    std::map<std::string, eng::GameObject*> effectParts_;
    std::vector<std::string> errors_;
    eng::Transform* stageAnchor_ = nullptr;
};

}  // namespace game
