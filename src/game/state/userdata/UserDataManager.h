#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/FormationEntry.h"
#include "game/data/master/OwnedItemData.h"
#include "game/data/master/UserSettings.h"
#include "game/data/master/UserSettingsBlock.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/PartyDataAccess.h"
#include "game/state/userdata/StoredItemList.h"
#include "game/state/userdata/UserRecord.h"

namespace game {

class IdPairRecord;
class MasterRecord;

// The player's progress for the running game: the owned characters, three item lists, the active party
// formation and one stored formation per formation id, the known jobs, saved field-object states, a small
// table of switches, id lists kept for the party rules, and the UserRecord with money, play time, location
// keys and counters. It turns itself into the two texts a save carries (ToJson and BuildSettingsJson).
//
// Queries hand out copies: a character, item, entry or state changed by its receiver does not change the
// store. Edits come back through StoreCharacter, the party rules, the character operations and the
// party-formation facade, which reach the store's own containers through the accessors at the end. One
// lazily created instance; start-up clears it before anything reads it. Main thread only.
class UserDataManager final : public PartyDataAccess {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;
    using EntryPtr = std::shared_ptr<FormationEntry>;
    using EntryList = std::vector<EntryPtr>;
    using StatePtr = std::shared_ptr<FieldObjectState>;
    using IdList = std::vector<std::int32_t>;
    using LearnEntryList = std::vector<std::shared_ptr<IdPairRecord>>;

    // The play time never counts past 99 hours 59 minutes.
    static constexpr double kPlayTimeCap = 359940.0;
    // Game-constant keys: the location a save is relocated to, and the flag number of the progress flag.
    static constexpr const char* kSaveLocationKey = "SaveLocationId";
    static constexpr const char* kProgressFlagKey = "ProgressFlag";
    // A location key equal to this is written as the empty key.
    static constexpr const char* kLocationPlaceholder = "-";
    // Message keys of the location caption (both names, area only, none) and its two variables.
    static constexpr const char* kCaptionBoth = "caption.location.both";
    static constexpr const char* kCaptionAreaOnly = "caption.location.area";
    static constexpr const char* kCaptionNone = "caption.location.none";
    static constexpr const char* kCaptionAreaVariable = "area";
    static constexpr const char* kCaptionPlaceVariable = "place";
    // Switch positions after a reset.
    static constexpr std::int32_t kSwitchCount = 4;

    static UserDataManager& Instance();
    // Start-up's link of the menus' collection entry (entry 6) to the store: the hub's play-mode hook counts
    // the kind-6 list (IntListB), the list that entry opens.
    static void InstallCollectionCount();

    UserDataManager();

    // --- life cycle --------------------------------------------------------------------------------------
    // Empties the progress for a new game (the steps below, in this order); keeps the ids shown by lists,
    // the settings record, the location ids and keys, the rule count and the record's texts.
    void Clear();
    void ClearItemsAB();
    void ClearCharacters();
    // Rebuilds the formations through the party-formation facade.
    void ResetFormations();
    void ClearKnownJobs();
    // Switches 0 to 3, all off.
    void ResetSwitches();
    void ClearFieldObjects();

    // --- record values -----------------------------------------------------------------------------------
    std::int32_t GetMoney() const { return record_.money; }
    void SetMoney(std::int32_t value) override { record_.money = value; }
    double GetPlayTime() const { return record_.playTime; }
    // Any value, uncapped.
    void SetPlayTime(double seconds) { record_.playTime = seconds; }
    // Adds the frame's unscaled time, capped at kPlayTimeCap; once per frame from the game scene's root.
    void AddPlayTime();
    // The settings accessor; null until the first Clear or SettingsFromJson.
    const std::shared_ptr<UserSettings>& GetSettings() const { return record_.settings; }
    std::int32_t GetActiveFormationId() const { return record_.activeFormationId; }
    void SetActiveFormationId(std::int32_t value) { record_.activeFormationId = value; }
    const std::string& GetLocationKeyA() const { return record_.locationKeyA; }
    void SetLocationKeyA(std::string key) { record_.locationKeyA = std::move(key); }
    const std::string& GetLocationKeyB() const { return record_.locationKeyB; }
    void SetLocationKeyB(std::string key) { record_.locationKeyB = std::move(key); }
    std::int32_t GetBattleCount() const { return record_.battleCount; }
    void SetBattleCount(std::int32_t value) { record_.battleCount = value; }
    std::int32_t GetMenuCounter() const { return record_.menuCounter; }
    void SetMenuCounter(std::int32_t value) { record_.menuCounter = value; }
    std::int32_t GetRuleCount() const { return record_.ruleCount; }
    void SetRuleCount(std::int32_t value) { record_.ruleCount = value; }
    std::int32_t GetCappedCounter() const { return record_.cappedCounter; }
    void SetCappedCounter(std::int32_t value) { record_.cappedCounter = value; }
    std::int32_t GetSaveCount() const { return record_.saveCount; }
    void SetSaveCount(std::int32_t value) { record_.saveCount = value; }
    std::int32_t GetVictoryCount() const { return record_.victoryCount; }
    void SetVictoryCount(std::int32_t value) { record_.victoryCount = value; }
    // Battles the party escaped from since the store was last cleared. Kept beside the saved record, so the
    // save format (and every save already written) stays as it is.
    std::int32_t GetEscapeCount() const { return escapeCount_; }
    void SetEscapeCount(std::int32_t value) { escapeCount_ = value; }
    std::int32_t GetMoneyEarnedTotal() const { return record_.moneyEarnedTotal; }
    void SetMoneyEarnedTotal(std::int32_t value) { record_.moneyEarnedTotal = value; }
    // The flag counter's count of the kind-1 map objects reached, repeats counted (FlagCounter::CountKind1),
    // stored as the rule count and answered.
    std::int32_t RefreshRuleCount();
    // The store's derived values brought up to date after a warp (so far the rule count).
    void Refresh() { RefreshRuleCount(); }

    // Set by the field map view when a map loads.
    std::int32_t GetStateValue() const { return stateValue_; }
    void SetStateValue(std::int32_t value) { stateValue_ = value; }
    std::int32_t GetAreaRecordId() const { return areaRecordId_; }
    void SetAreaRecordId(std::int32_t value) { areaRecordId_ = value; }
    std::int32_t GetLocationRecordId() const { return locationRecordId_; }
    void SetLocationRecordId(std::int32_t value) { locationRecordId_ = value; }

    // --- characters and items (new lists of copies) ------------------------------------------------------
    // Every stored character in stored order, or only the active ones.
    std::vector<CharacterPtr> GetCharacters(bool includeInactive) const;
    // Writes an edited character back: a copy of it replaces the first stored character with its instance
    // id, or is appended when there is none.
    void StoreCharacter(const OwnedCharacter& character);
    // The items of the stored records; a stored record whose item no longer exists is left out. The items of
    // list A carry the store's holder marks (the first item of each id).
    std::vector<std::shared_ptr<OwnedItem>> GetItemsA() const;
    std::vector<std::shared_ptr<OwnedItem>> GetItemsB() const;
    std::vector<std::shared_ptr<OwnedItem>> GetItemsC() const;
    // Those of A, then those of B.
    std::vector<std::shared_ptr<OwnedItem>> GetAllItems() const;
    // The known job records themselves (shared master records) in a new list.
    std::vector<const MasterRecord*> GetKnownJobs() const { return knownJobs_; }
    void AddToIntListA(std::int32_t id);
    // Removes the id and resets the values of the first stored character whose progress id it is.
    void RemoveFromIntListA(std::int32_t id);

    // --- field objects ---------------------------------------------------------------------------------
    std::vector<StatePtr> GetFieldObjectStates() const;
    void AddFieldObjectStates(const std::vector<StatePtr>& states);
    // The first stored state of the same object takes the given state's values; false for null, for an
    // object no stored state has, or when the copy refuses.
    bool ReplaceFieldObjectState(const FieldObjectState* state);

    // --- formation (slot indices from 0; a slot is occupied when its character id is not 0) ------------
    EntryList GetPartyEntries() const;
    // Copies of the entries stored under the formation id; empty for an id without entries.
    EntryList GetPartyEntriesOf(std::int32_t formationId) const;
    // For each slot, a copy of the first stored character with the slot's id; slots without one are skipped.
    std::vector<CharacterPtr> GetPartyCharacters() const;
    // A copy of the slot's character; null outside the formation or without such a character.
    CharacterPtr GetPartyCharacterAt(std::int32_t slot) const;
    std::vector<std::int32_t> GetOccupiedSlots() const;
    // The next occupied slot after `slot`, wrapping to the first; 0 when none is occupied.
    std::int32_t NextOccupiedSlot(std::int32_t slot) const;
    // The previous occupied slot before `slot`, wrapping from the first to the last; 0 when none.
    std::int32_t PreviousOccupiedSlot(std::int32_t slot) const;
    bool IsInFormation(std::int32_t characterId) const;

    // The member order: the ids of the occupied slots in slot order, then every other active character.
    CharacterPtr GetMemberAt(std::int32_t position) const;
    std::int32_t NextMemberIndex(std::int32_t position) const;
    std::int32_t PreviousMemberIndex(std::int32_t position) const;
    std::vector<std::int32_t> GetMemberPositions() const;

    // --- queries over the progress --------------------------------------------------------------------
    // Whether the script flag numbered by the progress-flag constant is set.
    bool IsProgressFlagSet() const;
    // The location line of the game state, from the two location keys.
    std::string BuildLocationCaption() const;
    // The mean capped value of the active characters (truncated, never below 0; 0 without any).
    std::int32_t GetAverageCappedValue() const;
    // The play record's values, over what the record holds: battles won (the victory count), counter B (times
    // saved), C (battles fought), D (rules learnt), the sum of every stored character's capped value and the
    // list whose length the record shows (the known abilities).
    std::int32_t GetBattleWinCount() const { return record_.victoryCount; }
    void SetBattleWinCount(std::int32_t value) { record_.victoryCount = value; }
    std::int32_t GetRecordCounterB() const { return record_.saveCount; }
    std::int32_t GetRecordCounterC() const { return record_.battleCount; }
    std::int32_t GetRecordCounterD() const { return record_.ruleCount; }
    std::int32_t SumCharacterCappedValues() const;
    const IdList& GetRecordList() const { return knownAbilityIds_; }

    // --- texts ---------------------------------------------------------------------------------------------
    // Fills the record's texts from the lists (through the field list, UserDataFields) and answers the
    // record's JSON. With the save flag the location is first relocated to the save location (a missing
    // location record is a DataNotFoundException).
    std::string ToJson(bool saveFlag);
    // The settings record, updated from the settings accessor (all but its first and sixth values), as JSON.
    std::string BuildSettingsJson();
    // Reads the settings record; an empty text gives default settings.
    void SettingsFromJson(const std::string& text);
    // Takes a settings record read beforehand; none gives default settings.
    void TakeSettings(std::optional<UserSettingsBlock> read);

    // --- the store's own containers, for the restore, the party rules, the character operations and the
    // party-formation facade -------------------------------------------------------------------------------
    UserRecord& Record() { return record_; }
    const UserRecord& Record() const { return record_; }
    std::shared_ptr<UserSettingsBlock>& SettingsRecord() { return settingsRecord_; }
    std::vector<CharacterPtr>& Characters() { return characters_; }
    StoredItemList& StoredItemsA() { return itemsA_; }
    std::vector<OwnedItemData>& StoredItemsB() { return itemsB_; }
    std::vector<OwnedItemData>& StoredItemsC() { return itemsC_; }
    IdList& UniqueIdsA() { return uniqueIdsA_; }
    IdList& IntListA() { return intListA_; }
    IdList& IntListB() { return intListB_; }
    IdList& HeldAbilityItemIds() { return heldAbilityItemIds_; }
    IdList& KnownAbilityIds() { return knownAbilityIds_; }
    // The learn entries the party shares, apart from any character's own; empty until set, and not saved.
    LearnEntryList& SharedLearnEntries() { return sharedLearnEntries_; }
    // The catalogue ids whose entries a menu refuses to decide (GameRules::CanSelectEntry); empty after
    // Clear, and not saved.
    IdList& ReservedIds() { return reservedIds_; }
    const IdList& ReservedIds() const { return reservedIds_; }
    // The option items the party can hand its members (item ids a character may hold as its option): the
    // member command page offers its option row only while this holds one; empty after Clear, and not saved.
    IdList& OptionSourceIds() { return optionSourceIds_; }
    const IdList& OptionSourceIds() const { return optionSourceIds_; }
    // The record ids the field's overlay offers on the current map (the map controller publishes them before
    // the overlay opens); empty after Clear, and not saved.
    void SetActiveIdList(IdList ids) { activeIdList_ = std::move(ids); }
    const IdList& GetActiveIdList() const { return activeIdList_; }
    std::vector<const MasterRecord*>& KnownJobs() { return knownJobs_; }
    std::vector<StatePtr>& FieldObjects() { return fieldObjects_; }
    std::map<std::int32_t, bool>& Switches() { return switches_; }
    EntryList& Formation() { return formation_; }
    const EntryList& Formation() const { return formation_; }
    std::map<std::int32_t, EntryList>& FormationsById() { return formationsById_; }

    // --- PartyDataAccess: the lists above under the party rules' names
    // --------------------------------------
    std::vector<CharacterPtr>& GetCharacterList() override { return characters_; }
    StoredItemList& GetItems() override { return itemsA_; }
    std::vector<OwnedItemData>& GetSecondItems() override { return itemsB_; }
    std::vector<OwnedItemData>& GetStoredItems() override { return itemsC_; }
    // The ids of the list screens' order (uniqueIdsA).
    IdList& GetTrackedIds() override { return uniqueIdsA_; }
    void SetMoneyTotal(std::int32_t value) override { record_.moneyEarnedTotal = value; }
    void AddRegisteredId(std::int32_t id) override { AddToIntListA(id); }
    void RemoveRegisteredId(std::int32_t id) override { RemoveFromIntListA(id); }

private:
    static std::vector<std::shared_ptr<OwnedItem>> ItemsOf(const std::vector<OwnedItemData>& stored);
    const OwnedCharacter* FindCharacter(std::int32_t instanceId, bool activeOnly) const;
    std::vector<std::int32_t> MemberOrder() const;
    void RelocateForSave();

    IdList uniqueIdsA_;
    std::vector<CharacterPtr> characters_;
    StoredItemList itemsA_;
    std::vector<OwnedItemData> itemsB_;
    std::vector<OwnedItemData> itemsC_;
    IdList intListA_;
    EntryList formation_;
    std::map<std::int32_t, EntryList> formationsById_;
    std::vector<const MasterRecord*> knownJobs_;
    std::vector<StatePtr> fieldObjects_;
    std::map<std::int32_t, bool> switches_;
    std::int32_t stateValue_ = 0;
    std::int32_t areaRecordId_ = 0;
    std::int32_t locationRecordId_ = 0;
    IdList intListB_;
    IdList heldAbilityItemIds_;
    IdList knownAbilityIds_;
    LearnEntryList sharedLearnEntries_;
    IdList reservedIds_;
    IdList optionSourceIds_;
    IdList activeIdList_;
    UserRecord record_;
    std::shared_ptr<UserSettingsBlock> settingsRecord_;
    std::int32_t escapeCount_ = 0;
};

}  // namespace game
