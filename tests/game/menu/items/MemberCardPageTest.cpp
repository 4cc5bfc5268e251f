/*
 * Checks how member cards are split into pages, how an element value becomes an icon index, and
 * how a page turns card data into card objects. The paging and index functions are called
 * directly. The page tests first register a code-made card under the page's part key, then fill a
 * page and read back the names, face colours and sprites of the cards it made.
 */
#include "game/menu/items/MemberCardPage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/menu/items/MenuPartMaker.h"
#include "support/EngineTest.h"

namespace {

using game::items::MemberCard;
using game::items::MemberCardData;
using game::items::MemberCardPage;
using testing_support::Child;

// Only the name is set, so canEquip and the sprite fields keep their defaults, which the page
// tests rely on.
std::vector<MemberCardData> Cards(int n) {
    std::vector<MemberCardData> cards(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        cards[static_cast<std::size_t>(i)].name = "Member" + std::to_string(i);
    return cards;
}

TEST(MemberCardPagingTest, FullPagesThenOnePageOfTheRest) {
    struct Case {
        int cards;
        std::vector<std::size_t> pages;
    };
    // Seven cards at four a page give 4 and 3, eight give two full pages with no empty third, and
    // no cards give no page at all.
    for (const Case& c : {Case{7, {4, 3}}, Case{8, {4, 4}}, Case{0, {}}, Case{3, {3}}}) {
        std::vector<std::size_t> sizes;
        for (const auto& page : game::items::PaginateCards(Cards(c.cards), 4))
            sizes.push_back(page.size());
        EXPECT_EQ(sizes, c.pages) << c.cards;
    }
}

TEST(MemberCardPagingTest, IconIndexOfEachElementValue) {
    // The position is the element value: 2 gives 5 and 4 gives 7, while 0 and 9 both give 0. A
    // negative value also falls back to 0.
    const std::vector<std::int32_t> expected{0, 1, 5, 3, 7, 9, 6, 8, 10, 0};
    for (std::int32_t value = 0; value <= 9; ++value)
        EXPECT_EQ(game::items::MapIconIndex(value), expected[static_cast<std::size_t>(value)]) << value;
    EXPECT_EQ(game::items::MapIconIndex(-1), 0);
}

class MemberCardPageTest : public EngineTest {
protected:
    void SetUp() override {
        game::items::MenuPartMaker::Instance().Register(MemberCardPage::kCardKey, [](eng::GameObject* root) {
            auto* card = root->AddComponent<MemberCard>();
            card->nameText = Child(root, "Name")->AddComponent<eng::Text>();
            card->face = Child(root, "Face")->AddComponent<eng::Image>();
        });
        eng::GameObject* root = eng::GameObject::CreateUI("Page");
        page = root->AddComponent<MemberCardPage>();
        page->owner = Child(root, "Cards");
    }
    MemberCardPage* page = nullptr;
};

TEST_F(MemberCardPageTest, CardsShowNamesAndGreyTheFacesOfThoseWhoMayNotEquip) {
    // The second card keeps its default canEquip, so its face is expected at half brightness with
    // full alpha.
    std::vector<MemberCardData> cards = Cards(2);
    cards[0].canEquip = true;
    page->Fill(cards);
    ASSERT_EQ(page->cards().size(), 2u);
    EXPECT_EQ(page->cards()[0]->nameText->text(), "Member0");
    EXPECT_EQ(page->cards()[0]->face->color(), (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(page->cards()[1]->face->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // Filling again replaces the earlier cards: one card after two leaves one, not three, and an
    // empty list empties the page.
    page->Fill(Cards(1));
    EXPECT_EQ(page->cards().size(), 1u);
    page->Fill({});
    EXPECT_TRUE(page->IsEmpty());
}

TEST_F(MemberCardPageTest, AFaceTheRegistryLacksShowsBlankWithoutAnError) {
    MemberCardData data;
    data.name = "Ada";
    data.spriteGroup = "no_such_group";
    data.spriteName = "no_such_face";
    data.canEquip = true;
    EXPECT_NO_THROW(page->Fill({data}));
    ASSERT_EQ(page->cards().size(), 1u);
    EXPECT_EQ(page->cards()[0]->face->sprite(), nullptr);
    EXPECT_EQ(page->cards()[0]->nameText->text(), "Ada");
}

}  // namespace
