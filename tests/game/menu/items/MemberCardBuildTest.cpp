#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/EquipmentRuleFixtures.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::items::EquipDetailPanel;
using game::items::MemberCardPages;

// The hub's character order.
class Order final : public game::CharacterRulesProvider {
public:
    std::vector<std::int32_t> ids;
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> OrderIds() const override { return ids; }
};

// The sample's party of Ada (already made by the fixture) and characters 2 to 4, with the bronze sword
// (only character 1 may wield it) and the leather vest (characters 1 to 4 may wear it).
class MemberCardBuildTest : public slot_list_test::SlotListFixture {
protected:
    static constexpr std::int32_t kSword = 11;
    static constexpr std::int32_t kVest = 14;

    void SetUp() override {
        SlotListFixture::SetUp();
        for (std::int32_t id = 2; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(
                game::MasterData::Instance()->Get<game::CharacterRecord>(id), "Hero" + std::to_string(id));
        game::PartyRules::AddItemById(kSword, 1);
        game::PartyRules::AddItemById(kVest, 1);
        panel = eng::GameObject::CreateUI("Detail")->AddComponent<EquipDetailPanel>();
    }

    std::optional<MemberCardPages> Build(std::int32_t id) {
        game::ItemRowRecord entry;
        entry.masterId = id;
        entry.kind = 2;
        panel->SetEntry(entry, false);
        return panel->BuildCardPages();
    }

    static std::vector<std::string> Names(const MemberCardPages& pages) {
        std::vector<std::string> names;
        for (const auto& page : pages)
            for (const auto& card : page)
                names.push_back(card.name);
        return names;
    }

    EquipDetailPanel* panel = nullptr;
};

TEST_F(MemberCardBuildTest, CardsFollowTheCharacterOrderWithUnlistedIdsFirstAndOnlyFlagOneMayEquip) {
    equipment_rules_test::Install<Order>()->ids = {3, 1};
    auto rules = equipment_rules_test::Install<equipment_rules_test::CardRules>();
    rules->perPage = 3;
    const auto pages = Build(kSword);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ((*pages)[0].size(), 3u);
    EXPECT_EQ((*pages)[1].size(), 1u);
    EXPECT_EQ(Names(*pages), (std::vector<std::string>{"Hero2", "Hero4", "Hero3", "Ada"}));
    std::vector<bool> equips;
    for (const auto& page : *pages)
        for (const auto& card : page)
            equips.push_back(card.canEquip);
    EXPECT_EQ(equips, (std::vector<bool>{false, false, false, true}));

    // Four to a page: one full page and no empty second one; the vest fits all four.
    rules->perPage = 4;
    const auto vest = Build(kVest);
    ASSERT_TRUE(vest.has_value());
    ASSERT_EQ(vest->size(), 1u);
    for (const auto& card : vest->front())
        EXPECT_TRUE(card.canEquip);
}

TEST_F(MemberCardBuildTest, TheRulesChooseShownCardsTheirNamesAndFaces) {
    auto rules = equipment_rules_test::Install<equipment_rules_test::CardRules>();
    rules->shows = [](std::int32_t id) { return id != 2; };
    rules->joins = [](std::int32_t) { return false; };
    auto context = std::make_shared<game::RunContext>();
    context->characterFaces = {{3, {"face_c", "face_c2"}}, {1, {}}};
    game::SharedContext::Instance().SetCurrent(context);
    auto pages = Build(kVest);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->front().size(), 3u);
    const auto& cards = pages->front();
    // No joined member to lend a name; the face list's first name, none listed for character 1.
    EXPECT_EQ(Names(*pages), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(cards[0].spriteName, "");
    EXPECT_EQ(cards[1].spriteName, "face_c");

    equipment_rules_test::InstallVariant()->namesFromRecords = true;
    pages = Build(kVest);
    ASSERT_TRUE(pages.has_value());
    // The record's own name, not the one the member was given.
    EXPECT_FALSE((*pages)[0][1].name.empty());
    EXPECT_NE((*pages)[0][1].name, "Hero3");
}

TEST_F(MemberCardBuildTest, APieceNotOwnedOrWithoutAPermissionRecordHasNoPages) {
    EXPECT_FALSE(Build(12 + 100).has_value());  // no such item
    EXPECT_FALSE(Build(15).has_value());        // the cloak is not owned
    // A potion is no equipment: no permission id.
    game::ItemRowRecord potion;
    potion.masterId = 1;
    potion.kind = 1;
    game::PartyRules::AddItemById(1, 1);
    panel->SetEntry(potion, false);
    EXPECT_FALSE(panel->BuildCardPages().has_value());
}

}  // namespace
