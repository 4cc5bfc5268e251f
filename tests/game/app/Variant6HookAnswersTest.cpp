// The variant-6 party rules and id tables as the hub installs them from the build's table: each hook
// answers its provider's answer in build variant 6 and its own default in another variant.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/CharacterOrderHook.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ConditionCheckRule.h"
#include "game/data/hooks/ConditionGateRule.h"
#include "game/data/hooks/EntryFilterHook.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/HandPoseRule.h"
#include "game/data/hooks/IdArrayHook.h"
#include "game/data/hooks/IdExclusionHook.h"
#include "game/data/hooks/IdListTableHook.h"
#include "game/data/hooks/IdPassThroughHook.h"
#include "game/data/hooks/IdPermissionHook.h"
#include "game/data/hooks/IdSetHook.h"
#include "game/data/hooks/NameSetHook.h"
#include "game/data/hooks/PlainTextHook.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace variant6_hook_answers {

using game::ServiceHub;

// Puts one table of questions to the hub's hooks twice, under variant 6 and under variant 1, and
// compares each answer, turned into text, with the answer expected for that variant. Boot loads
// the data, installs this variant source and then the providers; only after that are the questions
// asked, since their functions look the hooks up in the shared hub at the moment they run. A
// question builds the characters, entries or records it needs itself, so the questions pass no
// such objects to one another.
class AnswersVariant final : public game::BuildVariantSource {
public:
    explicit AnswersVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// One question to a hook: its answer in variant 6 and without a provider, as text.
struct Question {
    // Shown when an answer differs, since both tests run through the table in a loop and the
    // values alone would not tell which hook failed.
    const char* name;
    // Held as a function and not as a finished answer, so the same question can be put under
    // either variant.
    std::function<std::string()> ask;
    std::string inVariant6;
    std::string byDefault;
};

// Each id is followed by a space, the last one too: {23, 5} becomes "23 5 " and an empty list
// becomes "". The expected texts in the table carry that trailing space.
std::string Ids(const std::vector<std::int32_t>& ids) {
    std::string text;
    for (std::int32_t id : ids)
        text += std::to_string(id) + " ";
    return text;
}

template <class H>
const H& Side() {
    return ServiceHub::Instance().GetSideHook<H>();
}

std::vector<Question> Questions() {
    // The questions that use this helper capture it by copy, because their functions are returned
    // in the vector and run after this local is gone.
    const auto yes = [](bool answer) { return std::string(answer ? "true" : "false"); };
    return {
        {"EquipRuleHook::GetNumber",
         [] { return std::to_string(ServiceHub::Instance().Hook<game::EquipRuleHook>()->GetNumber()); }, "2",
         "1"},
        {"RecordValueSelectorHook::SelectValue(154, 9)",
         [] {
             // Without a provider the second argument comes back, 9; in variant 6 the pair 154 and
             // 9 gives 1.
             return std::to_string(
                 ServiceHub::Instance().Hook<game::RecordValueSelectorHook>()->SelectValue(154, 9));
         },
         "1", "9"},
        {"IdListTableHook::MarkMastered",
         [] {
             game::OwnedCharacter character;
             character.SaveBlock().CharacterId = 1;
             // The third number is the entry's value, which GetValue reads back: it starts at 10,
             // stays 10 by default and is raised to 100 in variant 6.
             character.Pairs().push_back(game::IdPairRecord::FromData({31, 21, 10}));
             Side<game::IdListTableHook>().MarkMastered(&character);
             return std::to_string(character.Pairs()[0]->GetValue());
         },
         "100", "10"},
        {"IdPassThroughHook::Remap(135)",
         [] { return std::to_string(Side<game::IdPassThroughHook>().Remap(135)); }, "135", "135"},
        {"IdExclusionHook::Filter",
         [] {
             // Variant 6 drops 23 and keeps 5; the default hands both back in the order given.
             return Ids(Side<game::IdExclusionHook>().Filter({23, 5}));
         },
         "5 ", "23 5 "},
        {"IdPermissionHook::IsAllowed",
         [yes] {
             // The expected answer is true on both sides, so this question pins that variant 6
             // leaves this entry allowed; it does not tell the provider from the default.
             game::OwnedCharacter character;
             const auto entry = game::IdPairRecord::FromData({5, 25, 0});
             return yes(Side<game::IdPermissionHook>().IsAllowed(&character, entry.get()));
         },
         "true", "true"},
        {"IdArrayHook::GetSlotList(132)", [] { return Ids(Side<game::IdArrayHook>().GetSlotList(132)); },
         "0 4 0 8 ", ""},
        {"IdArrayHook::IsUsableBy",
         [yes] {
             game::OwnedCharacter character;
             return yes(Side<game::IdArrayHook>().IsUsableBy(&character, 400));
         },
         "false", "true"},
        {"IdSetHook::Contains(101)", [yes] { return yes(Side<game::IdSetHook>().Contains(101)); }, "true",
         "false"},
        {"NameSetHook::Contains", [yes] { return yes(Side<game::NameSetHook>().Contains("name_set.01")); },
         "true", "false"},
        {"CharacterRulesHook::Apply(78, 105)",
         [] {
             return std::to_string(ServiceHub::Instance().Hook<game::CharacterRulesHook>()->Apply(78, 105));
         },
         "136", "0"},
        {"EntryFilterHook::Filter",
         [] {
             // The two entries differ only in their value, 99 against 100. Variant 6 keeps one of
             // them and the default both; the count alone is compared, not which one stayed.
             const auto kept = Side<game::EntryFilterHook>().Filter(
                 {game::IdPairRecord::FromData({5, 25, 99}), game::IdPairRecord::FromData({5, 25, 100})});
             return std::to_string(kept.size());
         },
         "1", "2"},
        {"CharacterOrderHook::Sort",
         [] {
             std::vector<std::shared_ptr<game::OwnedCharacter>> characters;
             // The characters go in as 5, then 2, so the order shows in the first one: the default
             // leaves 5 in front, while variant 6 brings 2 forward.
             for (int id : {5, 2}) {
                 characters.push_back(std::make_shared<game::OwnedCharacter>());
                 characters.back()->SaveBlock().CharacterId = id;
             }
             return std::to_string(
                 Side<game::CharacterOrderHook>().Sort(characters).front()->GetCharacterId());
         },
         "2", "5"},
        // No message tables here: the provider finds no text, the hook's default source is the key itself.
        {"PlainTextHook::GetPlainText",
         [] { return ServiceHub::Instance().Hook<game::PlainTextHook>()->GetPlainText("x.key"); }, "",
         "x.key"},
        // The variant's small battle rules: a record of kind 3 is never allowed, records 158 and 240 are
        // gated, condition 515 is a special case without a first unit, a hand without a weapon form poses 12.
        {"ConditionCheckRule::IsAllowed",
         [yes] {
             game::BattleUnitStatus parameters;
             // Each pair is a column and its value: column 0 holds the id 15, column 4 the kind 3
             // that variant 6 refuses.
             const auto record = master_test::MakeRecord<game::AbilityRecord>({{0, 15}, {4, 3}});
             return yes(Side<game::ConditionCheckRule>().IsAllowed(&parameters, record.get(), nullptr));
         },
         "false", "true"},
        {"ConditionCheckRule::IsSpecialCase(515)",
         [yes] {
             game::BattleUnitStatus parameters;
             // The condition number 515 sits in column 1, apart from the record's id 9 in column
             // 0. The null passed first below is the absent unit.
             const auto record = master_test::MakeRecord<game::ConditionRecord>({{0, 9}, {1, 515}});
             return yes(Side<game::ConditionCheckRule>().IsSpecialCase(nullptr, &parameters, record.get()));
         },
         "true", "false"},
        {"ConditionGateRule::IsGated(158)",
         [yes] {
             game::BattleUnitStatus parameters;
             // Here the number that decides is the record's own id, in column 0; no other column
             // is set.
             const auto record = master_test::MakeRecord<game::AbilityRecord>({{0, 158}});
             return yes(Side<game::ConditionGateRule>().IsGated(&parameters, record.get()));
         },
         "true", "false"},
        {"HandPoseRule::GetPoseC",
         [] { return std::to_string(Side<game::HandPoseRule>().GetPoseC(nullptr)); }, "12", "0"},
        {"CharacterRulesHook::GetFullValue",
         [] {
             return std::to_string(ServiceHub::Instance().Hook<game::CharacterRulesHook>()->GetFullValue());
         },
         "100", "0"},
    };
}

class Variant6HookAnswersTest : public CopiedDataTest {
protected:
    // Called by each test with its own variant instead of from SetUp, so both run on the same data
    // and differ only in the id. The variant is installed before the providers that depend on it.
    void Boot(std::int32_t variant) {
        ASSERT_TRUE(LoadAll());
        game::BuildVariantHolder::Instance().Install(std::make_unique<AnswersVariant>(variant));
        ServiceHub::Instance().InstallProviders();
        game::UserDataManager::Instance().SetPlayTime(0);
    }
};

TEST_F(Variant6HookAnswersTest, InVariantSixEachHookAnswersItsProvidersAnswer) {
    Boot(game::GameBuildVariant::kVariantId);
    // The checks do not stop at a wrong answer, so one run reports each hook that differs.
    for (const Question& question : Questions())
        EXPECT_EQ(question.ask(), question.inVariant6) << question.name;
}

TEST_F(Variant6HookAnswersTest, InAnotherVariantEachHookAnswersItsDefault) {
    // Any variant the build's table has no providers for would serve here; 1 stands for such a
    // one, and the hooks fall back to their defaults.
    Boot(1);
    for (const Question& question : Questions())
        EXPECT_EQ(question.ask(), question.byDefault) << question.name;
}

}  // namespace variant6_hook_answers
