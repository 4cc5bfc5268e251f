/*
 * Raises a character to the level its experience reaches and teaches it abilities. LevelUp leads:
 * it seeds the generator, stores the new level, applies the growth of the levels gained one after
 * another, then goes through learning by job points, by worn items, from defeated foes and by the
 * encounter won. New abilities enter the character through FindOrLearn, which makes an entry at
 * value 0; the route of learning then adds points to it or sets it to MasteryValue. The learn
 * records are gathered once and handed to the steps that read them. LearnEnemySkills can also be
 * called without a level-up.
 */
#include "game/state/party/GameProgressionRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ItemPointHook.h"
#include "game/data/hooks/MarkCheckHook.h"
#include "game/data/hooks/MarkHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GrowthRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/LearnRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleReward.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The job record's column the growth error names, and the item kind that teaches an ability.
constexpr int kProgressionJobErrorColumn = 5;
constexpr std::int32_t kProgressionAbilityItemKind = 4;
// The equipment kinds, which a learn record by equipped item does not take as its teaching item.
constexpr std::int32_t kProgressionWeaponKind = 2;
constexpr std::int32_t kProgressionArmourKind = 3;
// What the growth hook's bonus parameter selects: the first gain, the second gain, or an extra gain of one
// of four parameter kinds.
constexpr std::int32_t kProgressionAdjustFirstGain = 2;
constexpr std::int32_t kProgressionAdjustSecondGain = 3;

// Both users of this test for null: growth then stays as the record gives it, and the mastery
// value is 0.
const CharacterListHook* ProgressionHookOf() {
    return ServiceHub::Instance().Hook<CharacterListHook>();
}

// The list holds pointers into the master table, not copies, so it is good only while that table
// stays loaded. LevelUp builds it once and passes it on. A missing table gives an empty list, and
// the steps that read it then teach nothing.
std::vector<const LearnRecord*> ProgressionLearnRecords() {
    std::vector<const LearnRecord*> records;
    if (const RecordDictionary<LearnRecord>* all = RecordLookup::All<LearnRecord>())
        for (const LearnRecord& record : *all)
            records.push_back(&record);
    return records;
}

// Growth id and level together pick the row, and the first match wins. A missing table and a
// missing row both give null, which LevelUp treats alike: it logs an error and stops.
const GrowthRecord* ProgressionFindGrowth(std::int32_t growthId, std::int32_t level) {
    const RecordDictionary<GrowthRecord>* all = RecordLookup::All<GrowthRecord>();
    return all == nullptr ? nullptr : all->FindFirst([&](const GrowthRecord& record) {
        return record.GetGrowthId() == growthId && record.GetLevel() == level;
    });
}

// The record's teaching item and the ability it teaches, when the item is an ability item naming an existing
// ability; both null otherwise.
struct ProgressionTeaching {
    // Both pointers are set or both are null, so callers test the ability alone before they
    // dereference either.
    const ContentRecord* item = nullptr;
    const AbilityRecord* ability = nullptr;
};
// The item's kind is checked before its target id is read as an ability id, because the target of
// an item of another kind can belong to another table.
ProgressionTeaching ProgressionTeachingOf(const LearnRecord& record) {
    const ContentRecord* item = RecordLookup::Find<ContentRecord>(record.GetItemId());
    if (item == nullptr || item->GetContentKind() != kProgressionAbilityItemKind)
        return {};
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(item->GetTargetId());
    return ability == nullptr ? ProgressionTeaching{} : ProgressionTeaching{item, ability};
}

// The id is read from the entry's first record; null entries and entries without that record are
// passed over. The pointer returned shares the entry with the character, so a value set through it
// is the character's own.
std::shared_ptr<IdPairRecord> ProgressionFindEntry(const OwnedCharacter& character, std::int32_t abilityId) {
    for (const auto& entry : character.Pairs())
        if (entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == abilityId)
            return entry;
    return nullptr;
}

// Keeps the ids in the order they were first added. A repeated id changes nothing, so callers add
// without asking first.
void ProgressionAddOnce(std::vector<std::int32_t>& ids, std::int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// Growth goes to the member's saved per-kind values (its permanent bonuses), which the parameter formulas
// add to the record's base values: the base values themselves are the character record's and are not saved.
void ProgressionAddToHolder(PartyMemberStatus& status, ParameterKind kind, std::int32_t gain) {
    // The sum is made in 64 bits because two large 32-bit values could overflow before Saturate
    // sees them. The gain goes on top of what is stored, so applying one level twice would count
    // its growth twice.
    status.SetPermanentBonus(
        kind, ParameterMath::Saturate(static_cast<std::int64_t>(status.GetPermanentBonus(kind)) + gain));
}

// Points added to an entry, at most the mastery value; reaching it counts the ability as newly learned.
// Whether it was reached.
bool ProgressionAddPoints(OwnedCharacter& character, IdPairRecord& entry, std::int64_t points,
                          std::int32_t abilityId) {
    // With a mastery value of 100, an entry at 90 given 5 points is stored as 95 and answers
    // false; given 15 it would reach 105, is stored as 100 and answers true. An entry already at
    // 100 answers true again even for 0 points, so true does not mean that the mastery is new.
    // When the mastery value is 0, an entry at 0 reaches it at once.
    const std::int32_t mastery = GameProgressionRules::MasteryValue();
    const std::int64_t total = static_cast<std::int64_t>(entry.GetValue()) + points;
    if (total < mastery) {
        entry.SetValue(static_cast<std::int32_t>(total));
        return false;
    }
    entry.SetValue(mastery);
    ProgressionAddOnce(character.IdListC(), abilityId);
    return true;
}

// The first equipped item (in slot order) with the id; null when none is.
const OwnedItem* ProgressionEquippedItem(const OwnedCharacter& character, std::int32_t itemId) {
    for (const auto& [slot, item] : character.Equipment())
        if (item != nullptr && item->GetId() == itemId)
            return item.get();
    return nullptr;
}

// One level's growth: the record's two gains, the one the growth hook adjusts, then the by-level learning.
void ProgressionGrowLevel(OwnedCharacter& character, PartyMemberStatus& status, const GrowthRecord& growth,
                          std::int32_t level, const std::vector<const LearnRecord*>& learnRecords) {
    const std::int32_t classValue = character.GetProgressId();
    std::int32_t first = growth.GetFirstGain();
    std::int32_t second = growth.GetSecondGain();
    std::int32_t extra4 = 0, extra5 = 0, extra6 = 0, extra14 = 0;
    if (const CharacterListHook* hook = ProgressionHookOf()) {
        // ValueA selects the gain and ValueB gives the number to use. For the two main gains the
        // record's number goes in and the answer replaces it: a gain of 30 answered with 36 ends
        // as 36, not 66. The extra gains start from 0, and a selection not listed here leaves the
        // growth as the record has it.
        switch (hook->ValueA(classValue)) {
            case kProgressionAdjustFirstGain:
                first = hook->ValueB(classValue, first);
                break;
            case kProgressionAdjustSecondGain:
                second = hook->ValueB(classValue, second);
                break;
            case 4:
                extra4 = hook->ValueB(classValue, 0);
                break;
            case 5:
                extra5 = hook->ValueB(classValue, 0);
                break;
            case 6:
                extra6 = hook->ValueB(classValue, 0);
                break;
            case 14:
                extra14 = hook->ValueB(classValue, 0);
                break;
            default:
                break;
        }
    }
    // All six are added at each level; an extra gain the hook did not select is 0 and leaves its
    // value alone. Selection 14 lands in Magic.
    ProgressionAddToHolder(status, ParameterKind::MaxHp, first);
    ProgressionAddToHolder(status, ParameterKind::MaxMp, second);
    ProgressionAddToHolder(status, ParameterKind::Strength, extra4);
    ProgressionAddToHolder(status, ParameterKind::Kind5, extra5);
    ProgressionAddToHolder(status, ParameterKind::Magic, extra14);
    ProgressionAddToHolder(status, ParameterKind::Kind6, extra6);

    for (const LearnRecord* record : learnRecords) {
        // The level must match exactly, not merely be reached, because LevelUp calls this for the
        // gained levels one by one: going from 5 to 8 tests 6, 7 and 8. A record whose level was
        // passed earlier is not made up for here.
        if (record->GetCharacterGroup() != character.GetCharacterId() ||
            record->GetLearnType() != LearnRecord::kByLevel || record->GetTypeKey() != level)
            continue;
        const ProgressionTeaching teaching = ProgressionTeachingOf(*record);
        if (teaching.ability == nullptr)
            continue;
        const auto entry = GameProgressionRules::FindOrLearn(character, *teaching.ability, *teaching.item);
        // Learning by level masters the ability outright, whatever points its entry had gathered.
        entry->SetValue(GameProgressionRules::MasteryValue());
        // FindOrLearn lists the ability only when it makes the entry. This call covers an entry
        // begun earlier through points and mastered now.
        ProgressionAddOnce(character.IdListC(), teaching.ability->GetId());
    }
}

// Puts the generator's state back when it goes out of scope, which covers every return of LevelUp,
// the early ones included. It cannot be copied, since a second holder would write the state back a
// second time.
struct ProgressionRandomRestore {
    explicit ProgressionRandomRestore(const eng::Random::State& saved) : state(saved) {}
    ProgressionRandomRestore(const ProgressionRandomRestore&) = delete;
    ProgressionRandomRestore& operator=(const ProgressionRandomRestore&) = delete;
    ~ProgressionRandomRestore() { eng::Random::set_state(state); }
    eng::Random::State state;
};

}  // namespace

std::int32_t GameProgressionRules::MasteryValue() {
    const CharacterListHook* hook = ProgressionHookOf();
    return hook != nullptr ? hook->LimitValue() : 0;
}

std::shared_ptr<IdPairRecord> GameProgressionRules::FindOrLearn(OwnedCharacter& character,
                                                                const MasterRecord& ability,
                                                                const ContentRecord& item) {
    // An existing entry comes back untouched, with its points and its item, and the id lists stay
    // as they are. This keeps the ability to one entry even when several items teach it; the item
    // that came first stays recorded.
    if (auto entry = ProgressionFindEntry(character, ability.GetId()))
        return entry;
    auto entry = std::make_shared<IdPairRecord>(&ability, &item, 0);
    // The entry joins the list before the commands are merged, so the merge works on a character
    // that already has the ability. The last id list belongs to the user data, not to the
    // character.
    character.Pairs().push_back(entry);
    ProgressionAddOnce(character.IdListA(), item.GetId());
    ProgressionAddOnce(character.IdListC(), ability.GetId());
    CharacterCommandUser::MergeQueryResults(character);
    ProgressionAddOnce(UserDataManager::Instance().KnownAbilityIds(), ability.GetId());
    return entry;
}

OwnedCharacter& GameProgressionRules::LevelUp(OwnedCharacter& character, std::int32_t seed,
                                              const BattleReward* reward) const {
    // The level-up's draws come from the seed; the game's own sequence goes on afterwards where it was, so a
    // reward or a joining member does not restart every later roll (encounters, drops) from one of the
    // clock's thousand seeds.
    const ProgressionRandomRestore restore{eng::Random::state()};
    // The state has to be saved before this call; saved after it, the seeded state would be what
    // comes back at the end.
    eng::Random::InitState(seed);
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return character;
    // The level last reached is stored as the permanent bonus of kind Level, while the level due
    // is worked out from the character's experience on the main curve. Growth is owed for the
    // levels between the two.
    const std::int32_t oldLevel = status->GetPermanentBonus(ParameterKind::Level);
    const std::int32_t newLevel = GameRules::ResolveValue(character.GetGrowthValueA(),
                                                          character.GetCappedValue(), LevelCurve::kMainCurve);
    const std::int32_t rewardPoints = reward != nullptr ? reward->rewardPoints : 0;
    // The level is stored before any growth is applied, so the steps below already work on a
    // character of the new level.
    if (newLevel != oldLevel)
        status->SetPermanentBonus(ParameterKind::Level, newLevel);

    const std::vector<const LearnRecord*> learnRecords = ProgressionLearnRecords();
    // From 5 to 8 this grows 6, 7 and 8, starting above the old level because that one has had its
    // growth. With no level gained the loop does not run, and the learning after it still does.
    for (std::int32_t level = oldLevel + 1; level <= newLevel; ++level) {
        const GrowthRecord* growth = ProgressionFindGrowth(character.GetGrowthValueB(), level);
        if (growth == nullptr) {
            const Table23Record* job = RecordLookup::Find<Table23Record>(character.GetProgressId());
            eng::Debug::LogError(
                fmt::format("Growth: no growth row of growth id {} for level {} of {} (job {})",
                            character.GetGrowthValueB(), level, character.GetName(),
                            job != nullptr ? job->GetInt(kProgressionJobErrorColumn) : 0));
            // Leaving here also skips all the learning steps below for this call.
            return character;
        }
        ProgressionGrowLevel(character, *status, *growth, level, learnRecords);
    }

    // Points in the job: every record of the job, however far the level went.
    for (const LearnRecord* record : learnRecords) {
        if (record->GetLearnType() != LearnRecord::kByJobPoints ||
            record->GetTypeKey() != character.GetProgressId())
            continue;
        const ProgressionTeaching teaching = ProgressionTeachingOf(*record);
        if (teaching.ability == nullptr)
            continue;
        // The entry is made even when there are no reward points. A record of 3 points per reward
        // with 20 reward points adds 60; the product is made in 64 bits so that large factors
        // cannot overflow it.
        const auto entry = FindOrLearn(character, *teaching.ability, *teaching.item);
        ProgressionAddPoints(character, *entry,
                             static_cast<std::int64_t>(record->GetPointsPerReward()) * rewardPoints,
                             teaching.ability->GetId());
    }

    LearnFromEquipment(character, rewardPoints, learnRecords);
    LearnEnemySkills(character, reward);

    // The encounter won masters what the character has begun of its abilities.
    if (reward != nullptr && BattleActivity::Instance().IsActive()) {
        // The lookup does not make an entry, so an encounter starts no new ability. Coming last,
        // this step also reaches entries that the steps above have just made.
        for (const LearnRecord* record : learnRecords) {
            if (record->GetLearnType() != LearnRecord::kByEncounter ||
                record->GetTypeKey() != reward->encounterValue ||
                record->GetCharacterGroup() != character.GetCharacterId())
                continue;
            const ProgressionTeaching teaching = ProgressionTeachingOf(*record);
            if (teaching.ability == nullptr)
                continue;
            if (const auto entry = ProgressionFindEntry(character, teaching.ability->GetId()))
                entry->SetValue(MasteryValue());
        }
    }
    return character;
}

void GameProgressionRules::LearnFromEquipment(OwnedCharacter& character, std::int32_t rewardPoints,
                                              const std::vector<const LearnRecord*>& learnRecords) const {
    const ServiceHub& hub = ServiceHub::Instance();
    if (hub.GetSideHook<MarkCheckHook>().IsExempt(character.GetProgressId()))
        return;
    for (const LearnRecord* record : learnRecords) {
        if (record->GetLearnType() != LearnRecord::kByEquippedItem)
            continue;
        // The type key is here the id of the worn item, while the record's item id names the item
        // that stands for the ability. One match is enough: wearing the same item twice does not
        // double the points.
        const OwnedItem* equipped = ProgressionEquippedItem(character, record->GetTypeKey());
        const ContentRecord* item = RecordLookup::Find<ContentRecord>(record->GetItemId());
        if (equipped == nullptr || item == nullptr)
            continue;
        // Equipment teaches nothing of itself; any other item names the ability it teaches.
        const std::int32_t kind = item->GetContentKind();
        const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(item->GetTargetId());
        if (kind == kProgressionWeaponKind || kind == kProgressionArmourKind || ability == nullptr)
            continue;
        const auto entry = FindOrLearn(character, *ability, *item);
        // The multiplier belongs to the worn item, not to the teaching one. A multiplier of 2 with
        // 20 reward points gives 40; with 0 the entry is still made but gains nothing.
        const std::int64_t points =
            static_cast<std::int64_t>(hub.GetSideHook<ItemPointHook>().GetMultiplier(equipped->GetId())) *
            rewardPoints;
        // A mastered ability answers true at later rewards too, so the test of the marks below is
        // what keeps the notice and the refresh from repeating.
        if (!ProgressionAddPoints(character, *entry, points, ability->GetId()))
            continue;
        const OwnedCharacter::IdList& marks = character.Marks();
        if (std::find(marks.begin(), marks.end(), markRecordId) != marks.end() ||
            std::find(marks.begin(), marks.end(), markRecordIdB) != marks.end())
            continue;
        // The mark is set before the hook is told, so the hook finds it on the character; the
        // refresh follows once the hook has had its turn.
        character.Marks().push_back(markRecordId);
        hub.GetSideHook<MarkHook>().NotifyMarkAdded(character);
        character.Refresh();
    }
}

std::vector<std::int32_t> GameProgressionRules::CollectEnemySkillIds(const OwnedCharacter& character,
                                                                     const BattleReward* reward) const {
    std::vector<std::int32_t> ids;
    // Having an entry of the ability is enough here, whatever its value.
    if (reward == nullptr || ProgressionFindEntry(character, enemySkillAbilityId) == nullptr)
        return ids;
    const RecordDictionary<AbilityRecord>* abilities = RecordLookup::All<AbilityRecord>();
    if (abilities == nullptr)
        return ids;
    // The table is the outer loop, so the order of the ids does not depend on the order in which
    // the foes fell. Two foes may have used the same ability, which is why the id is added through
    // ProgressionAddOnce.
    for (const AbilityRecord& ability : *abilities) {
        if (ability.GetInt(4) != enemySkillGroup)
            continue;
        for (const BattleReward::DefeatedEnemy& foe : reward->defeated) {
            if (!foe.flagged)
                continue;
            const bool used = std::any_of(
                foe.abilities.begin(), foe.abilities.end(),
                [&](const MasterRecord* r) { return r != nullptr && r->GetId() == ability.GetId(); });
            if (used)
                ProgressionAddOnce(ids, ability.GetId());
        }
    }
    return ids;
}

bool GameProgressionRules::LearnEnemySkills(OwnedCharacter& character, const BattleReward* reward) const {
    const std::vector<std::int32_t> ids = CollectEnemySkillIds(character, reward);
    if (ids.empty())
        return false;
    const RunContext* run = SharedContext::GetCurrent();
    const RecordDictionary<ContentRecord>* items = RecordLookup::All<ContentRecord>();
    for (std::int32_t id : ids) {
        // The loop variable is a copy, so the remapping leaves the collected list alone. The break
        // allows a single step: with entries 10 to 20 and 20 to 30, id 10 becomes 20, not 30. The
        // item and the ability are then both looked up by the new id.
        if (run != nullptr)
            for (const BattleContextData::IdRemapEntry& remap : run->battle.abilityIdRemap)
                if (remap.key == id) {
                    id = remap.value;
                    break;
                }
        // The search runs backwards, from the ability to the first ability item that targets it,
        // because FindOrLearn needs an item to record with the entry.
        const ContentRecord* item =
            items == nullptr ? nullptr : items->FindFirst([id](const ContentRecord& r) {
                return r.GetContentKind() == kProgressionAbilityItemKind && r.GetTargetId() == id;
            });
        const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(id);
        if (item == nullptr || ability == nullptr) {
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("Growth: {} learns nothing of foe ability {}: it has no {}", character.GetName(),
                            id, item == nullptr ? "ability item" : "record"));
            // An ability lacking either record is passed over, and the remaining ones are still
            // learned.
            continue;
        }
        PartyRules::AddPartyWideEntry(item->GetId());
        FindOrLearn(character, *ability, *item)->SetValue(MasteryValue());
    }
    // True says that foe abilities were collected, even if each of them was passed over above.
    return true;
}

}  // namespace game
