#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/CharacterDataUtil.h"
#include "game/data/hooks/CharacterLearnProvider.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/CommandChangeProvider.h"
#include "game/data/hooks/RestoreProvider.h"
#include "game/data/hooks/StaticTableProvider.h"
#include "game/system/messages/MessageTable.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterDataUtil;
using game::OwnedCharacter;
using game::ParameterKind;
using game::UserDataManager;
using Ids = std::vector<std::int32_t>;
using Log = std::vector<std::string>;

// Every rule hook the character operations tell about changes, writing what it hears to one log.
class RecordingRules final : public game::CharacterRulesProvider,
                             public game::StaticTableProvider,
                             public game::CommandChangeProvider,
                             public game::CharacterLearnProvider,
                             public game::RestoreProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void OnEquip(OwnedCharacter* c, std::int32_t job) override { Add("job-changed", c, job); }
    void OnUnequip(OwnedCharacter* c, std::int32_t job) override { Add("job-set", c, job); }
    void OnRestored(OwnedCharacter* c) override { Add("skills", c); }
    void OnCreated(OwnedCharacter* c) override { Add("created", c); }
    void Rebuild() override { log.push_back("names"); }
    void NotifyChanged(std::int32_t id) override { log.push_back(fmt::format("changed {}", id)); }
    bool OnCommandsChanged(OwnedCharacter& c) override {
        Add("commands", &c);
        return commandAnswer;
    }
    void OnLearnEntriesBuilt(OwnedCharacter& c) override { Add("learned", &c, c.Pairs().size()); }
    void OnCharacterRestored(OwnedCharacter& c) override { Add("restored", &c); }

    Log log;
    bool commandAnswer = true;

private:
    void Add(const char* what, const OwnedCharacter* c) {
        log.push_back(fmt::format("{} {}", what, c->GetId()));
    }
    void Add(const char* what, const OwnedCharacter* c, std::size_t value) {
        log.push_back(fmt::format("{} {} {}", what, c->GetId(), value));
    }
};

using party_test::LearnLimit;

std::string Fields(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ",0";
    return text;
}

// The sample data with what these operations read added: items that grant commands (kind 7) and a special
// item (kind 9), a job whose default skill items all exist, granted commands with their grant rows, a learn
// set, a record to raise the bonus block to and the low-HP condition with its divisor.
class CharacterJobsTest : public CopiedDataTest {
protected:
    void SetUp() override {
        Append(
            "content",
            "31,skill.a,,,0,7,3\n32,skill.b,,,0,7,5\n33,skill.c,,,0,7,7\n34,skill.d,,,0,7,3\n"
            "35,skill.e,,,0,7,9\n41,special.key,,,0,9,0\n42,skill.lost,,,0,4,99\n43,skill.slash,,,0,4,1\n");
        // Job 5 grants 10, 3, 5 and 7; its ints 2-4 (3, 5, 7) choose the items 31, 32 and 33.
        Append("table23", "5,job.test,,10,3,5,7,0,0,0,0,0,0\n");
        // Kinds (int 3) 5, 5, 6, 2, 2.
        Append("command", "21,0,command.g1,,,0,5" + Fields(16) + "\n22,0,command.g2,,,0,5" + Fields(16) +
                              "\n23,0,command.g3,,,0,6" + Fields(16) + "\n24,0,command.g4,,,0,2" +
                              Fields(16) + "\n25,0,command.g5,,,0,2" + Fields(16) + "\n");
        // Grant modes: 21 in the ordinary edition, 22 in the other, 24 always, 25 never; 23 has no row.
        WriteTable("table40", "id,int01,int02\n1,2,21\n2,3,22\n3,1,24\n4,4,25\n5,3,21\n");
        // Learn set 1 (Ada's): ability 1, then an ability no record has.
        WriteTable("table32", "id,int01,int02\n1,1,1\n2,1,99\n3,2,3\n");
        WriteTable("table38",
                   "id,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,int11,int12\n"
                   "1,0,0,7,8,9,10,0,0,0,0,0,0\n");
        Append("condition",
               "4,4" + Fields(19) + ",condition.critical,condition.critical.panel" + Fields(6) + "\n");
        Append("game_constant", "42,LowHpDivisor,4,0\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        UserDataManager::Instance().Clear();
    }

    void Append(const std::string& table, const std::string& rows) {
        const auto path = copy.root() / "master" / (table + ".csv");
        master_test::WriteFile(path, master_test::ReadFile(path) + rows);
    }

    RecordingRules& InstallRules() {
        rules = std::make_shared<RecordingRules>();
        game::ServiceHub::Instance().InstallProvider(rules);
        return *rules;
    }

    OwnedCharacter& Create(int recordId, const std::string& name = "Hero") {
        util.CreateFromMaster(data->Get<game::CharacterRecord>(recordId), name);
        return *UserDataManager::Instance().Characters().back();
    }

    Ids CommandIds(const OwnedCharacter& character) const {
        Ids ids;
        for (const game::MasterRecord* command : character.LinkedRecords())
            ids.push_back(command != nullptr ? command->GetId() : 0);
        return ids;
    }
    // The ability and item id of each learn entry.
    std::vector<std::pair<int, int>> LearnEntries(const OwnedCharacter& character) const {
        std::vector<std::pair<int, int>> entries;
        for (const auto& pair : character.Pairs())
            entries.emplace_back(pair->GetData().FirstId, pair->GetData().SecondId);
        return entries;
    }
    void AddLearnEntry(OwnedCharacter& character, int abilityId, int itemId) const {
        character.Pairs().push_back(std::make_shared<game::IdPairRecord>(
            game::IdPairRecord::FindFirstRecord(abilityId), data->Get<game::ContentRecord>(itemId), 0));
    }
    const game::ConditionRecord* Critical() const { return data->Get<game::ConditionRecord>(4); }
    std::size_t GameLogLines(const std::string& fragment) {
        return console().Count(eng::LogType::Error, "[General] " + fragment);
    }

    std::size_t Errors() { return console().Count(eng::LogType::Error); }

    const CharacterDataUtil util{};
    std::shared_ptr<RecordingRules> rules;
};

// --- adjustable parameters and the low-HP condition -----------------------------------------------------

TEST_F(CharacterJobsTest, AddToParameterRaisesThePermanentBonusOfItsKindOnly) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    struct Case {
        std::int32_t kind;
        bool changes;
    };
    for (const Case c :
         {Case{1, true}, Case{2, true}, Case{11, true}, Case{19, true}, Case{202, true}, Case{0, false},
          Case{20, false}, Case{21, false}, Case{22, false}, Case{203, false}}) {
        game::StatusSaveBlock expected = status.GetSaveBlock();
        if (c.changes)
            *expected.PermanentBonusField(static_cast<ParameterKind>(c.kind)) += 5;
        EXPECT_EQ(util.AddToParameter(1, c.kind, 5), &ada) << c.kind;
        EXPECT_EQ(status.GetSaveBlock(), expected) << "kind " << c.kind;
    }

    util.AddToParameter(1, 4, std::numeric_limits<std::int32_t>::max());
    util.AddToParameter(1, 4, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status.GetPermanentBonus(ParameterKind::Kind4), std::numeric_limits<std::int32_t>::max())
        << "held at the top of the range, not wrapped";
    EXPECT_EQ(util.AddToParameter(42, 1, 1), nullptr);
}

TEST_F(CharacterJobsTest, AddToParameterChangesEveryCharacterWithTheIdAndAnswersTheLast) {
    OwnedCharacter& ada = Create(1);
    OwnedCharacter& brann = Create(2);
    brann.SetId(1);
    EXPECT_EQ(util.AddToParameter(1, 6, 3), &brann);
    EXPECT_EQ(ada.GetParameters()->GetPermanentBonus(ParameterKind::Kind6), 3);
    EXPECT_EQ(brann.GetParameters()->GetPermanentBonus(ParameterKind::Kind6), 3);
}

TEST_F(CharacterJobsTest, TheLowHpConditionFollowsTheShareOfMaximumHp) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    ASSERT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 120);
    ASSERT_NE(Critical(), nullptr);
    EXPECT_EQ(game::BattleUtility::FindLowHpCondition(), Critical());
    auto& conditions = status.Conditions();
    struct Case {
        std::int32_t hp;
        int heldBefore;
        int heldAfter;
    };
    // With N = 4 and a maximum of 120, 30 HP is low and 31 is not; a fallen character keeps what it has.
    for (const Case c : {Case{30, 0, 1}, Case{30, 1, 1}, Case{31, 1, 0}, Case{31, 2, 1}, Case{31, 0, 0},
                         Case{0, 1, 1}, Case{0, 0, 0}}) {
        status.SetCurrentHp(c.hp);
        conditions.assign(static_cast<std::size_t>(c.heldBefore), Critical());
        // Kind 20 has no parameter here: the call only brings the condition in line.
        util.AddToParameter(1, 20, 7);
        EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), c.heldAfter)
            << c.hp << " HP, held " << c.heldBefore;
    }

    // Raising the maximum HP through kind 2 makes the same HP low.
    status.SetCurrentHp(40);
    conditions.clear();
    util.AddToParameter(1, 2, 60);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 180);
    EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 1);
}

TEST_F(CharacterJobsTest, SettingTheCurrentHpBringsTheLowHpConditionInLine) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    auto& conditions = status.Conditions();
    struct Case {
        std::int32_t hp;
        int heldBefore;
        int heldAfter;
    };
    // Maximum 120, N = 4: 30 HP is low, 31 is not; HP set to 0 (or below) leaves the conditions alone; a
    // value above the maximum stores the maximum, which is not low.
    for (const Case c : {Case{30, 0, 1}, Case{30, 1, 1}, Case{31, 1, 0}, Case{31, 2, 1}, Case{0, 1, 1},
                         Case{0, 0, 0}, Case{-5, 1, 1}, Case{500, 1, 0}}) {
        conditions.assign(static_cast<std::size_t>(c.heldBefore), Critical());
        status.SetCurrentHp(c.hp);
        EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), c.heldAfter)
            << c.hp << " HP, held " << c.heldBefore;
    }

    // So healing through the character operations lifts the condition.
    status.SetCurrentHp(20);
    ASSERT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 1);
    util.RestoreHp(1, 50);
    EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 0);
}

TEST_F(CharacterJobsTest, DamageIgnoresTheSignSparesTheFallenAndMarksTheLowHpCondition) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    ASSERT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 120);
    struct Case {
        std::int32_t hp;
        std::int32_t amount;
        bool allowZero;
        std::int32_t hpAfter;
        bool critical;
    };
    // Maximum 120 and N = 4: 30 HP or less is critical.
    const Case cases[] = {
        {120, 90, false, 30, true}, {120, 89, false, 31, false}, {120, -90, false, 30, true},
        {10, 999, false, 1, true},  {10, 999, true, 0, true},    {0, 5, true, 0, false},
        {0, 5, false, 0, false},
    };
    for (const Case& c : cases) {
        status.SetCurrentHp(c.hp);
        status.Conditions().clear();
        EXPECT_EQ(util.DamageHp(1, c.amount, c.allowZero), &ada);
        EXPECT_EQ(status.GetCurrentHp(), c.hpAfter) << c.hp << " HP hit by " << c.amount;
        EXPECT_EQ(status.Conditions(), c.critical ? game::BattleUtility::ConditionList{Critical()}
                                                  : game::BattleUtility::ConditionList{})
            << c.hp << " HP hit by " << c.amount;
    }
}

TEST_F(CharacterJobsTest, RemoveConditionTakesTheFirstCopyOrEveryCopyOfAHeldCondition) {
    OwnedCharacter& ada = Create(1);
    auto& conditions = ada.GetParameters()->Conditions();
    const game::ConditionRecord* poison = data->Get<game::ConditionRecord>(2);
    const game::ConditionRecord* blind = data->Get<game::ConditionRecord>(3);
    struct Case {
        std::int32_t condition;
        bool all;
        game::BattleUtility::ConditionList left;
    };
    const Case cases[] = {
        {2, false, {blind, poison}},
        {2, true, {blind}},
        {4, true, {poison, blind, poison}},
        {77, false, {poison, blind, poison}},
    };
    for (const Case& c : cases) {
        conditions = {poison, blind, poison};
        EXPECT_EQ(util.RemoveCondition(1, c.condition, c.all), &ada);
        EXPECT_EQ(conditions, c.left) << c.condition << (c.all ? " all" : " first");
    }
    EXPECT_EQ(util.RemoveCondition(42, 2, true), nullptr);
}

TEST_F(CharacterJobsTest, TheBonusBlockIsRaisedToARecordAndResetInTheTermsTheNaturalValuesAdd) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    game::StatusBonusSet& bonus = status.GetNaturalBonusSet();
    const std::int32_t natural4 = status.GetNaturalValue(ParameterKind::Kind4);
    bonus.SetTerm(ParameterKind::Kind5, 20);
    bonus.SetTerm(ParameterKind::Kind7, 3);

    util.RaiseBonusBlockById(1, data->Get<game::Table38Record>(1));
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind4), 7);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind5), 20) << "a higher term is kept";
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind6), 9);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind14), 10);
    EXPECT_EQ(status.GetNaturalValue(ParameterKind::Kind4), natural4 + 7);

    const std::size_t errors = Errors();
    util.RaiseBonusBlock(ada, nullptr);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind4), 7) << "no record, no change";
    EXPECT_EQ(Errors(), errors + 1);

    util.ResetBonusBlockById(1);
    for (ParameterKind kind :
         {ParameterKind::Kind4, ParameterKind::Kind5, ParameterKind::Kind6, ParameterKind::Kind14})
        EXPECT_EQ(bonus.GetTerm(kind), 0) << game::ToInt(kind);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind7), 3) << "other terms are not the bonus block's";

    util.ResetBonusBlockById(42);
    util.RaiseBonusBlockById(42, data->Get<game::Table38Record>(1));
    EXPECT_EQ(Errors(), errors + 3);
}

// --- jobs -----------------------------------------------------------------------------------------------

TEST_F(CharacterJobsTest, ApplyJobEmptiesTheSkillSlotsOfTheirGrantsAndFillsThemWithTheJobsItems) {
    OwnedCharacter& ada = Create(1);
    ASSERT_EQ(CommandIds(ada), (Ids{21, 23, 24, 1, 2}));
    ada.IdListD() = {43, 35, 0, 999};
    ada.Pairs().clear();
    AddLearnEntry(ada, 1, 43);
    AddLearnEntry(ada, 2, 22);
    AddLearnEntry(ada, 1, 21);
    ada.LinkedRecords().push_back(data->Get<game::CommandRecord>(9));
    ada.LinkedRecords().push_back(data->Get<game::CommandRecord>(9));

    util.ApplyJob(ada, 5);
    EXPECT_EQ(ada.IdListD(), (Ids{31, 32, 33})) << "the first item of each command, in table order";
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{2, 22}, {1, 21}}))
        << "the first entry of the ability item's ability goes";
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 1, 2, 9, 10, 3, 5, 7}))
        << "one copy of the command item's command goes; the job's commands come once";

    // Job 1's ints 2 to 4 (2, 0, 0) name no command item: the slots end up empty.
    util.ApplyJob(ada, 1);
    EXPECT_EQ(ada.IdListD(), Ids{});
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 1, 2, 9, 10})) << "the slot items' commands 3, 5 and 7 went";
    EXPECT_THROW(util.ApplyJob(ada, 77), game::DataNotFoundException);
}

TEST_F(CharacterJobsTest, ChangeJobMovesTheGrantsAndLeavesTheCurrentJobToSetCurrentJob) {
    OwnedCharacter& ada = Create(1);
    RecordingRules& heard = InstallRules();
    util.ChangeJob(1, 5);
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 10, 3, 5, 7}));
    EXPECT_EQ(ada.IdListD(), (Ids{31, 32, 33}));
    EXPECT_EQ(ada.GetProgressId(), 1);
    EXPECT_EQ(heard.log, (Log{"job-changed 1 5"}));

    // Job 5 is not known to the party: SetCurrentJob leaves it; once known it becomes current.
    util.SetCurrentJob(1, 5);
    EXPECT_EQ(ada.GetProgressId(), 1);
    UserDataManager::Instance().KnownJobs().push_back(data->Get<game::Table23Record>(5));
    util.SetCurrentJob(1, 5);
    EXPECT_EQ(ada.GetProgressId(), 5);
    EXPECT_EQ(heard.log, (Log{"job-changed 1 5", "job-set 1 5", "changed 1"}));

    heard.log.clear();
    const std::size_t errors = Errors();
    util.ChangeJob(42, 5);
    util.NotifyJobSet(42, 5);
    EXPECT_TRUE(heard.log.empty());
    EXPECT_EQ(Errors(), errors + 2);
}

TEST_F(CharacterJobsTest, AJobEntryNeedsTheCharacterAndTheJobRecord) {
    OwnedCharacter& cela = Create(3);
    ASSERT_EQ(cela.GetId(), 1);
    ASSERT_EQ(cela.ProgressEntries().size(), 1u);
    util.AddJobEntry(1, 77);
    util.AddJobEntry(42, 2);
    EXPECT_EQ(cela.ProgressEntries().size(), 1u) << "no job record 77";
    util.AddJobEntry(1, 5);
    util.AddJobEntry(1, 5);
    ASSERT_EQ(cela.ProgressEntries().size(), 2u);
    EXPECT_EQ(cela.ProgressEntries().back()->GetProgressId(), 5);
    EXPECT_EQ(cela.ProgressEntries().back()->GetCounterA(), 1);
}

// --- skill slots and the special item -------------------------------------------------------------------

TEST_F(CharacterJobsTest, SettingASkillSlotSwapsTheGrantsOfTheOldAndTheNewItem) {
    OwnedCharacter& ada = Create(1);
    util.ChangeJob(1, 5);
    ada.Pairs().clear();
    RecordingRules& heard = InstallRules();

    EXPECT_TRUE(util.SetSkillSlot(1, 0, 43)) << "the rules' answer";
    EXPECT_EQ(ada.IdListD(), (Ids{43, 32, 33}));
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 10, 5, 7}));
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 43}}));
    EXPECT_EQ(heard.log, (Log{"skills 1", "commands 1"}));

    heard.commandAnswer = false;
    EXPECT_FALSE(util.SetSkillSlot(1, 1, 35));
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 10, 7, 9}));

    // An item that is no skill item still takes the slot; the old grant is gone, the fault is logged.
    util.SetSkillSlot(1, 2, 1);
    EXPECT_EQ(ada.IdListD(), (Ids{43, 35, 1}));
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 10, 9}));
    EXPECT_EQ(GameLogLines("Character 1 is not granted item 1"), 1u);

    // A command item whose command does not exist, and an ability item whose ability does not, grant nothing.
    util.ApplySkill(ada, 42);
    util.RemoveSkillGrants(ada, 42);
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 43}}));
    util.RemoveSkillGrants(ada, 777);
    EXPECT_EQ(GameLogLines("Character 1 keeps what item 777 granted"), 1u);

    EXPECT_THROW(util.SetSkillSlot(1, 3, 43), eng::IndexOutOfRangeException);
    EXPECT_THROW(util.SetSkillSlot(1, -1, 43), eng::IndexOutOfRangeException);
    EXPECT_THROW(util.SetSkillSlot(42, 0, 43), eng::KeyNotFoundException);
}

TEST_F(CharacterJobsTest, ClearingASkillSlotWithdrawsItsGrantAndLogsWhatItCannotDo) {
    OwnedCharacter& ada = Create(1);
    util.ChangeJob(1, 5);
    ada.Pairs().clear();
    util.SetSkillSlot(1, 0, 43);
    RecordingRules& heard = InstallRules();

    util.ClearSkillSlot(1, 0);
    util.ClearSkillSlot(1, 1);
    EXPECT_EQ(ada.IdListD(), (Ids{0, 0, 33}));
    EXPECT_TRUE(ada.Pairs().empty());
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 10, 7}));
    util.ClearSkillSlot(1, 0);
    EXPECT_EQ(heard.log, (Log{"skills 1", "skills 1", "skills 1"}));

    const std::size_t errors = Errors();
    EXPECT_NO_THROW(util.ClearSkillSlot(1, 3));
    EXPECT_NO_THROW(util.ClearSkillSlot(42, 0));
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_EQ(GameLogLines("Character 1 has no skill slot 3"), 1u);
}

TEST_F(CharacterJobsTest, OnlyASpecialItemIsStoredAsTheSpecialItem) {
    OwnedCharacter& ada = Create(1);
    struct Case {
        std::int32_t character;
        std::int32_t item;
        std::int32_t stored;
    };
    for (const Case c : {Case{1, 43, 0}, Case{1, 777, 0}, Case{42, 41, 0}, Case{1, 41, 41}}) {
        const std::size_t errors = Errors();
        util.SetSpecialItem(c.character, c.item);
        EXPECT_EQ(ada.GetSavedIntB(), c.stored) << c.character << " " << c.item;
        EXPECT_EQ(Errors(), errors + (c.stored == 0 ? 1 : 0));
    }
    util.ResetById(1);
    EXPECT_EQ(ada.GetSavedIntB(), 0);
    const std::size_t errors = Errors();
    util.ResetById(42);
    util.SetFixedIdList(42);
    EXPECT_EQ(Errors(), errors + 2);

    ada.IdListC() = {1, 2};
    util.SetFixedIdList(1);
    EXPECT_EQ(ada.IdListC(), (Ids{882, 899, 924, 930, 337, 345}));
}

// --- creation and restore -------------------------------------------------------------------------------

TEST_F(CharacterJobsTest, ANewCharacterGetsItsGrantedCommandsLearnEntriesAndJobThroughTheHooks) {
    RecordingRules& heard = InstallRules();
    UserDataManager::Instance().KnownJobs().push_back(data->Get<game::Table23Record>(1));
    OwnedCharacter& ada = Create(1);
    // Granted: 21 (mode 2, ordinary edition), 23 (no grant row), 24 (mode 1); then the job's 1 and 2.
    EXPECT_EQ(CommandIds(ada), (Ids{21, 23, 24, 1, 2}));
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 21}, {0, 0}}))
        << "each starting ability with its first ability item; a missing ability gives an empty entry";
    EXPECT_EQ(ada.IdListA(), Ids{21});
    EXPECT_EQ(UserDataManager::Instance().KnownAbilityIds(), (Ids{1, 99}));
    EXPECT_EQ(heard.log, (Log{"learned 1 2", "job-changed 1 1", "job-set 1 1", "changed 1", "created 1"}));

    // Dorn's job 4 grants 7, 8 and 9; its int 3 (9) names the command item 35.
    OwnedCharacter& dorn = Create(4);
    EXPECT_EQ(dorn.IdListD(), Ids{35});
    EXPECT_EQ(CommandIds(dorn), (Ids{21, 23, 24, 7, 8, 9}));

    // A learn value below the rules' threshold keeps the item out of the entry item ids.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<LearnLimit>(1));
    EXPECT_EQ(Create(1).IdListA(), Ids{});
}

TEST_F(CharacterJobsTest, ARestoredCharacterHasItsGrantedCommandsRepairedAndTheHooksHearOfIt) {
    OwnedCharacter& ada = Create(1);
    const auto command = [this](int id) { return data->Get<game::CommandRecord>(id); };
    ada.LinkedRecords() = {command(22), command(25), command(1), command(22)};
    const std::string saved = ada.ToJson();
    UserDataManager::Instance().Characters().clear();
    RecordingRules& heard = InstallRules();

    util.RestoreFromJson(saved, false);
    ASSERT_EQ(UserDataManager::Instance().Characters().size(), 1u);
    const OwnedCharacter& restored = *UserDataManager::Instance().Characters()[0];
    // 21 and 24 apply and come once; the first 22 (mode 3) and 25 (mode 4) go; 23 has no row and stays out.
    EXPECT_EQ(CommandIds(restored), (Ids{1, 22, 21, 24}));
    EXPECT_EQ(heard.log, (Log{"job-set 1 1", "skills 1", "restored 1", "commands 1"}));
}

// --- names ----------------------------------------------------------------------------------------------

class CharacterNamesTest : public CharacterJobsTest {
protected:
    void SetUp() override {
        const auto english = copy.root() / "message" / "english";
        master_test::WriteFile(english / "system.txt", "");
        master_test::WriteFile(
            english / "story.txt",
            "chara.ada\tAda\r\nchara.dorn\tDorn\r\nstory.greet\tHello, {ada} and {dorn}.\r\n");
        master_test::WriteFile(english / "battle.txt", "");
        master_test::WriteFile(english / "speaker.txt", "");
        CharacterJobsTest::SetUp();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    }
    std::string Greeting() const { return messages->Get("story.greet"); }

    game::MessageTable* messages = nullptr;
};

TEST_F(CharacterNamesTest, NameVariablesShowTheDefaultNamesUntilACharacterOfTheRecordHasItsOwn) {
    RecordingRules& heard = InstallRules();
    util.RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dorn.") << "without characters every variable has its default";
    EXPECT_EQ(heard.log, Log{"names"});

    OwnedCharacter& ada = Create(1, "Aster");
    EXPECT_EQ(Greeting(), "Hello, Aster and Dorn.") << "a new character publishes its name";
    heard.log.clear();
    util.SetByQuery(1, "Ember");
    EXPECT_EQ(Greeting(), "Hello, Ember and Dorn.");
    EXPECT_EQ(heard.log, Log{"changed 1"});

    // A name changed behind the operations' back shows after a refresh; a record without a character of its
    // own keeps its default.
    ada.SetName("Quiet");
    util.PublishNameVariable(4);
    EXPECT_EQ(Greeting(), "Hello, Ember and Dorn.");
    util.RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Quiet and Dorn.");

    UserDataManager::Instance().Characters().clear();
    util.RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dorn.");
}

TEST_F(CharacterNamesTest, ANewCharacterGivenNoNameTakesTheDefaultNameText) {
    EXPECT_EQ(Create(4, "").GetName(), "Dorn");
    EXPECT_EQ(Create(1, "Aster").GetName(), "Aster");
}

TEST_F(CharacterNamesTest, ARestoredCharacterPublishesItsName) {
    const std::string saved = Create(4, "Dusk").ToJson();
    util.RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dusk.");
    UserDataManager::Instance().Characters().clear();
    util.RefreshNameVariables();
    ASSERT_EQ(Greeting(), "Hello, Ada and Dorn.");
    util.RestoreFromJson(saved, false);
    EXPECT_EQ(Greeting(), "Hello, Ada and Dusk.");
}

}  // namespace
