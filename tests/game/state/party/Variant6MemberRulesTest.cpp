// Variant 6's member rules through the member filter hook: the barred lists of kinds 2 and 3, the commands
// that keep the pages from switching members, the listed and changeable characters, who shows MP, and the
// members' labels from the sample's names; without the provider every answer is the hook's default.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/Variant6MemberRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace variant6_member_rules {

using game::OwnedCharacter;
using MemberIds = std::vector<std::int32_t>;

// Two hooks answer the same questions here: variant gets a fresh provider in SetUp, while none
// never gets one and so shows the hook's own defaults. GoogleTest builds a new fixture for each
// test, so no provider carries over from one test to the next.
class Variant6MemberRulesTest : public MasterDataTestBase {
protected:
    void SetUp() override { variant.SetProvider(std::make_shared<game::Variant6MemberRules>()); }
    // Fills in only the id, so that what the rules say about the character can be put down to its
    // id. The character is not added to the user data's list.
    static std::unique_ptr<OwnedCharacter> Character(std::int32_t characterId) {
        auto character = std::make_unique<OwnedCharacter>();
        character->SaveBlock().CharacterId = characterId;
        return character;
    }
    // Both ends belong to the run, and the extra ids follow it in the order given: Span(14, 28,
    // {31, 32}) is the fifteen ids 14 to 28, then 31 and 32, so 17 entries.
    static MemberIds Span(std::int32_t first, std::int32_t last, MemberIds more) {
        MemberIds ids;
        for (std::int32_t id = first; id <= last; ++id)
            ids.push_back(id);
        ids.insert(ids.end(), more.begin(), more.end());
        return ids;
    }

    game::MemberFilterHook variant;
    const game::MemberFilterHook none{};
};

TEST_F(Variant6MemberRulesTest, KindsTwoAndThreeBarTheirListsAndOtherKindsBarNobody) {
    struct Case {
        std::int32_t kind;
        std::int32_t id;
        bool allowed;
    };
    // The ids sit on the edges of the two lists. Kind 2 bars 14 to 28 and kind 3 bars 15 to 29, so
    // 14 and 29 get opposite answers from them; 30 falls in the gap before 31 and 32. Kinds 5 and
    // 0 have no list, so even 14 and 31 pass.
    const std::vector<Case> cases{{3, 14, true}, {2, 14, false}, {2, 28, false}, {3, 29, false},
                                  {2, 29, true}, {3, 30, true},  {2, 31, false}, {3, 32, false},
                                  {2, 1, true},  {3, 4, true},   {5, 14, true},  {0, 31, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(variant.AllowsAction(c.kind, c.id), c.allowed) << c.kind << "/" << c.id;
        EXPECT_TRUE(none.AllowsAction(c.kind, c.id));
    }
    // Vectors compare place by place, so the order counts as well: 31 and 32 must come after the
    // run.
    EXPECT_EQ(variant.GetMembers(2), Span(14, 28, {31, 32}));
    EXPECT_EQ(variant.GetMembers(3), Span(15, 29, {31, 32}));
    EXPECT_TRUE(variant.GetMembers(5).empty());
    EXPECT_TRUE(none.GetMembers(2).empty());
}

TEST_F(Variant6MemberRulesTest, TheIdAndCountRulesAgainstTheHooksDefaults) {
    for (const std::int32_t command : {12, 15, 17, 22, 23})
        EXPECT_FALSE(variant.AllowsMode(command)) << command;
    // 11, 13 and 16 are neighbours of refused commands, so a rule that refused the whole range
    // from 12 to 17 would fail here.
    for (const std::int32_t command : {1, 11, 13, 16})
        EXPECT_TRUE(variant.AllowsMode(command)) << command;
    for (const std::int32_t id : {1, 7, 14}) {
        EXPECT_TRUE(variant.ListsMember(id)) << id;
        EXPECT_TRUE(variant.CanChangeMember(id)) << id;
    }
    // 0 and 15 lie just outside the accepted ids 1 to 14. The bare hook accepts them, so the
    // refusal comes from the provider.
    for (const std::int32_t id : {0, 15, 30}) {
        EXPECT_FALSE(variant.ListsMember(id)) << id;
        EXPECT_FALSE(variant.CanChangeMember(id)) << id;
        EXPECT_TRUE(none.ListsMember(id));
        EXPECT_TRUE(none.CanChangeMember(id));
    }
    EXPECT_EQ(variant.MaxMembers(), 14);
    EXPECT_EQ(none.MaxMembers(), 12);
    EXPECT_TRUE(variant.IsMemberMarked(14));
    EXPECT_FALSE(variant.IsMemberMarked(13));
    EXPECT_FALSE(none.IsMemberMarked(14));
    // 30 is refused here although neither barred list holds it, while 29, which kind 3 bars, is
    // enabled: the two rules are independent.
    EXPECT_FALSE(variant.IsMemberEnabled(30));
    EXPECT_TRUE(variant.IsMemberEnabled(29));
    EXPECT_TRUE(none.IsMemberEnabled(30));
}

TEST_F(Variant6MemberRulesTest, CharactersOneAndSevenShowMpSixteenNeverTheRestOnceTheKindSixListHoldsOne) {
    // The list belongs to the user data singleton, and the reference stays bound to it, so the
    // entry pushed further down is seen by the provider without any other call. It is cleared
    // first so that the first half starts from an empty list.
    auto& kindSix = game::UserDataManager::Instance().IntListB();
    kindSix.clear();
    const auto first = Character(1);
    const auto seventh = Character(7);
    const auto sixteenth = Character(16);
    const auto cela = Character(3);
    EXPECT_TRUE(variant.ShowsMember(first.get()));
    EXPECT_TRUE(variant.ShowsMember(seventh.get()));
    EXPECT_FALSE(variant.ShowsMember(sixteenth.get()));
    EXPECT_FALSE(variant.ShowsMember(cela.get())) << "an empty kind-6 list";
    EXPECT_TRUE(none.ShowsMember(cela.get()));

    // One entry is enough to turn character 3 from hidden to shown.
    kindSix.push_back(40);
    EXPECT_TRUE(variant.ShowsMember(cela.get()));
    EXPECT_FALSE(variant.ShowsMember(sixteenth.get())) << "16 stays hidden";
    EXPECT_TRUE(variant.ShowsMember(nullptr)) << "no character: the hook's own answer";
}

TEST_F(Variant6MemberRulesTest, TheSpecialMemberHasItsFixedLabelAndTheOthersTheirRecordsNames) {
    ASSERT_TRUE(LoadAll());
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->Reset();
    // Loading runs as a coroutine and needs frames to advance. A finished routine may still have
    // failed, which is why IsLoaded is asserted separately after the wait of at most 60 frames.
    const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 60));
    ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();

    EXPECT_EQ(variant.MemberLabel(1), messages->Get(game::Variant6MemberRules::kSpecialNameKey));
    // The literal keeps the check above from passing merely because both sides lack the text.
    EXPECT_EQ(variant.MemberLabel(1), std::optional<std::string>("Ada"));
    EXPECT_EQ(variant.MemberLabel(3), std::optional<std::string>("Cela"));
    EXPECT_EQ(variant.MemberLabel(999), std::nullopt) << "no record of that id";
    EXPECT_EQ(none.MemberLabel(3), std::nullopt);
}

}  // namespace variant6_member_rules
