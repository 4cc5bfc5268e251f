/*
 * Checks how a key guide bar orders its requests, cuts them into pages of up to four and turns
 * those pages over time. SetEntries filters and pages the list and shows page 0 at once; after
 * that, stepping frames on an enabled bar turns the page every 120 frames. The fixture gives the
 * bar four items, and OnShow reads back the texts of the active ones. The timing checks stop five
 * frames before or after a turn, so they don't depend on the exact frame.
 */
#include "game/menu/lists/KeyGuideBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/MessageKeys.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::InputAction;
using game::KeyGuideBar;
using game::MessageRequest;
using Texts = std::vector<std::string>;

// 60 frames make a second in the test engine.
constexpr int kSecond = 60;

// A null action gives a request with no keys, which ranks with order value 7 like the null action
// checked below.
MessageRequest R(const std::string& text, const InputAction* first = nullptr) {
    std::vector<const InputAction*> keys;
    if (first)
        keys.push_back(first);
    return MessageRequest(text, 0, keys);
}

const std::string& MoveKeys() {
    return game::MessageKeys::At(game::MessageKeys::GuideSelect);
}

class KeyGuideBarTest : public key_guide_test::KeyGuideFixture {
protected:
    KeyGuideBarTest() {
        bar = key_guide_test::Child(root, "Bar")->AddComponent<KeyGuideBar>();
        for (int i = 0; i < 4; ++i)
            bar->entries.emplace_back(key_guide_test::MakeEntry(bar->gameObject()));
    }

    // The texts of the items on show, in display order.
    Texts OnShow() const {
        // The entry test comes before gameObject() because one test destroys an item and leaves
        // its reference in the list.
        Texts texts;
        for (const auto& entry : bar->entries)
            if (entry && entry->gameObject()->activeSelf())
                texts.push_back(entry->textKey());
        return texts;
    }

    // Five requests whose first actions give the order values 7, 7, 3, 1, 0.
    static std::vector<MessageRequest> FiveRequests() {
        return {R("A", &InputAction::SubAction1), R("B"), R("C", &InputAction::Up),
                R("D", &InputAction::Decide), R("E", &InputAction::Cancel)};
    }

    KeyGuideBar* bar = nullptr;
};

TEST(KeyGuideBarOrder, FirstActionGivesTheOrderValue) {
    struct Case {
        int slot;
        int order;
    };
    // Several slots share a value, such as 5 to 8 with 3, so requests often tie and the order
    // within a tie has to be defined too.
    const Case cases[] = {{2, 0},  {1, 1},  {5, 3}, {6, 3},  {7, 3},  {8, 3},  {3, 4}, {4, 5},
                          {13, 6}, {14, 6}, {9, 7}, {10, 7}, {11, 7}, {12, 7}, {15, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(KeyGuideBar::GetKeyOrder(&InputAction::FromSlot(c.slot)), c.order) << "slot " << c.slot;
    EXPECT_EQ(KeyGuideBar::GetKeyOrder(nullptr), 7);
}

TEST(KeyGuideBarOrder, PagesAreCutFromTheEndOfTheSortedList) {
    const auto texts = [](const std::vector<KeyGuideBar::Page>& pages) {
        std::vector<Texts> out;
        for (const auto& page : pages) {
            out.emplace_back();
            for (const auto& r : page)
                out.back().push_back(r.text);
        }
        return out;
    };
    // Equal values keep the list's order on a single page and come out reversed inside a page of many.
    EXPECT_EQ(texts(KeyGuideBar::Paginate({R("a"), R("b"), R("c"), R("d")})),
              (std::vector<Texts>{{"a", "b", "c", "d"}}));
    // Six equal requests fill the first page from the end, f, e, d, c, and leave b, a for the
    // second. The short page is therefore the last one.
    EXPECT_EQ(texts(KeyGuideBar::Paginate({R("a"), R("b"), R("c"), R("d"), R("e"), R("f")})),
              (std::vector<Texts>{{"f", "e", "d", "c"}, {"b", "a"}}));
    EXPECT_TRUE(KeyGuideBar::Paginate({}).empty());
}

TEST_F(KeyGuideBarTest, FiveRequestsMakeTwoPagesThatAlternateEveryTwoSeconds) {
    bar->SetEntries(FiveRequests());
    // Higher order values stand first. With values 7, 7, 3, 1, 0 for A to E, the last four form
    // page 0 and A is left over for page 1.
    const Texts page0{"B", "C", "D", "E"};
    const Texts page1{"A"};
    EXPECT_EQ(OnShow(), page0);
    // The checks fall at frames 115, 125, 245 and 365, around the turns at 120, 240 and 360. The
    // third one shows that the last page wraps back to the first.
    Frames(2 * kSecond - 5);
    EXPECT_EQ(OnShow(), page0);
    Frames(10);
    EXPECT_EQ(OnShow(), page1);
    Frames(2 * kSecond);
    EXPECT_EQ(OnShow(), page0);
    Frames(2 * kSecond);
    EXPECT_EQ(OnShow(), page1);
}

TEST_F(KeyGuideBarTest, SettingEntriesAgainRestartsTheRhythmFromPageZero) {
    std::vector<MessageRequest> six = FiveRequests();
    six.push_back(R("F", &InputAction::Option1));
    bar->SetEntries(six);
    const Texts first = OnShow();
    ASSERT_EQ(first.size(), 4u);
    // At 90 frames the first list is 30 short of its turn. Had the timer carried on, the new list
    // would have turned long before the check 115 frames later.
    Frames(kSecond * 3 / 2);
    // Only x has a lower value than the rest, so it ends page 0, and y, the first of the equal
    // ones, is pushed to page 1.
    bar->SetEntries({R("x", &InputAction::Decide), R("y"), R("z"), R("w"), R("v")});
    const Texts again = OnShow();
    EXPECT_EQ(again, (Texts{"v", "w", "z", "x"})) << "the equal values reversed on a page of many";
    Frames(kSecond * 2 - 5);  // past when the first list would have turned
    EXPECT_EQ(OnShow(), again);
    EXPECT_EQ(bar->pageIndex(), 0);
    Frames(10);
    EXPECT_EQ(OnShow(), Texts{"y"});
}

TEST_F(KeyGuideBarTest, LeavesOutTheMoveKeysTextAndHidesEverythingForAnEmptyList) {
    bar->SetEntries(
        {R(MoveKeys(), &InputAction::Up), R("D", &InputAction::Decide), R("E", &InputAction::Cancel)});
    EXPECT_EQ(OnShow(), (Texts{"D", "E"}));
    EXPECT_EQ(bar->requests().size(), 2u);

    // A list holding nothing but the move keys text must behave like an empty one. The wait of 180
    // frames passes a turn, which must not bring an item back.
    for (const std::vector<MessageRequest>& nothing :
         {std::vector<MessageRequest>{}, std::vector<MessageRequest>{R(MoveKeys()), R(MoveKeys())}}) {
        bar->SetEntries(nothing);
        EXPECT_TRUE(OnShow().empty());
        EXPECT_TRUE(bar->pages().empty());
        Frames(3 * kSecond);
        EXPECT_TRUE(OnShow().empty());
    }
}

TEST_F(KeyGuideBarTest, AnInactiveBarShowsPageZeroButNeverTurns) {
    bar->set_enabled(false);
    // Page 0 is drawn by SetEntries itself, not by the frame update, so a disabled bar still shows
    // it.
    bar->SetEntries(FiveRequests());
    EXPECT_EQ(OnShow(), (Texts{"B", "C", "D", "E"}));
    Frames(3 * kSecond);
    EXPECT_EQ(OnShow(), (Texts{"B", "C", "D", "E"}));
}

TEST_F(KeyGuideBarTest, ClearHidesAndRegistersButKeepsTheRequestsTurning) {
    bar->SetEntries(FiveRequests());
    bar->Clear();
    // The second call shows that registering again adds no duplicates: the registry still holds
    // four entries and one bar.
    bar->Clear();
    EXPECT_TRUE(OnShow().empty());
    EXPECT_EQ(registry->entries().size(), 4u);
    EXPECT_EQ(registry->bars().size(), 1u);
    Frames(2 * kSecond + 5);
    EXPECT_EQ(OnShow(), Texts{"A"}) << "the next turn shows the old requests";

    bar->Refresh();  // what the registry does after a device change
    // Refresh goes back from page 1 to page 0 and shows it at once, without waiting for a turn.
    EXPECT_EQ(OnShow(), (Texts{"B", "C", "D", "E"}));
    // Valid indices here are 0 to 3; one past the end and a negative index both give null.
    EXPECT_EQ(bar->GetEntry(4), nullptr);
    EXPECT_EQ(bar->GetEntry(-1), nullptr);
    EXPECT_EQ(bar->GetEntry(0), bar->entries[0].get());
}

TEST_F(KeyGuideBarTest, DestroyedItemsAndMissingItemsAreSkipped) {
    // Requests keep their positions: B, C, D, E belong to items 0 to 3. Item 1 is destroyed and
    // item 3 removed, so C and E are dropped, not moved to a free item.
    eng::Object::DestroyImmediate(bar->entries[1]->gameObject());
    bar->entries.pop_back();
    bar->SetEntries(FiveRequests());
    EXPECT_EQ(OnShow(), (Texts{"B", "D"})) << "C's item is gone and E has no item";
}

}  // namespace
