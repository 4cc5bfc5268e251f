#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/menu/party/StatefulListController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"

namespace {

using game::NamedEntry;
using game::NamedEntryListController;

class OptionListBasesTest : public EntryPanelFixture {};

TEST_F(OptionListBasesTest, NamedEntriesFollowTheIdsAndAreThereOnlyWhenOwned) {
    const std::vector<NamedEntry> entries = NamedEntryListController::BuildNamedEntries({2}, {1, 2, 999});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_FALSE(entries[0].present);
    EXPECT_TRUE(entries[1].present);
    EXPECT_FALSE(entries[0].nameText.empty()) << "item 1's name";
    EXPECT_TRUE(entries[2].nameText.empty()) << "no record: empty texts";
    EXPECT_TRUE(entries[2].descriptionText.empty());
}

TEST_F(OptionListBasesTest, ADescriptionShowsOnlyForAPresentEntry) {
    std::vector<NamedEntry> list{{1, true, "A", "first", false}, {2, false, "B", "second", false}};
    auto* label = eng::GameObject::CreateUI("Description")->AddComponent<eng::Text>();
    struct Case {
        std::int32_t index;
        const char* shown;
    };
    for (const Case& c : {Case{0, "first"}, Case{1, ""}, Case{5, ""}, Case{-1, ""}}) {
        label->set_text("old");
        NamedEntryListController::SetDescriptionText(c.index, list, label);
        EXPECT_EQ(label->text(), c.shown) << c.index;
    }
}

TEST_F(OptionListBasesTest, OnlyTheMarkedEntryIsCurrent) {
    std::vector<NamedEntry> list(3);
    list[0].current = true;
    EXPECT_EQ(NamedEntryListController::MarkCurrent(2, list), &list[2]);
    EXPECT_FALSE(list[0].current);
    EXPECT_TRUE(list[2].current);
    EXPECT_EQ(NamedEntryListController::MarkCurrent(3, list), nullptr) << "past the end";
    EXPECT_FALSE(list[2].current) << "every flag cleared";
}

// A page whose first state asks for the second from its update.
class TwoStepPage : public game::StatefulListController {
public:
    std::vector<int> entered;

protected:
    void EnterClosed() override { entered.push_back(0); }
    void EnterFirst() override { entered.push_back(1); }
    void UpdateFirst() override { pendingState = 2; }
    void EnterSecond() override { entered.push_back(2); }
};

TEST_F(OptionListBasesTest, AHandlersRequestTakesEffectInTheSameTick) {
    auto* page = eng::GameObject::Create("Page")->AddComponent<TwoStepPage>();
    page->Tick();
    EXPECT_TRUE(page->entered.empty()) << "nothing before Init";
    page->Init();
    page->SetState(1);
    page->Tick();
    EXPECT_EQ(page->state(), 2);
    EXPECT_EQ(page->entered, (std::vector<int>{0, 1, 2}));
}

}  // namespace

namespace {

// Dorn, without command 7, takes and gives up the sample's Ember Stone (item 51, an option item).
class OptionPageBaseTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        std::erase_if(Dorn().LinkedRecords(),
                      [](const game::MasterRecord* command) { return command->GetId() == 7; });
    }
    static bool HasCommand(const game::OwnedCharacter& character, std::int32_t id) {
        const auto& commands = character.LinkedRecords();
        return std::any_of(commands.begin(), commands.end(),
                           [id](const game::MasterRecord* command) { return command->GetId() == id; });
    }
    game::OwnedCharacter& Dorn() const { return *game::CharacterLookup::Find(InstanceId(panel_test::kDorn)); }
    game::StatefulListController* page =
        eng::GameObject::Create("Page")->AddComponent<game::StatefulListController>();
};

TEST_F(OptionPageBaseTest,
       TakingAnOptionGivesCommandSevenAndGivingItUpTakesItBackUnlessABasicEntryIsComplete) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                             std::make_shared<party_test::LearnLimit>(3));
    page->kindHolder.id = 51;
    ASSERT_FALSE(HasCommand(Dorn(), 7));
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 51);
    EXPECT_TRUE(HasCommand(Dorn(), 7));
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(std::count_if(Dorn().LinkedRecords().begin(), Dorn().LinkedRecords().end(),
                            [](const game::MasterRecord* c) { return c->GetId() == 7; }),
              1)
        << "command 7 once";

    // A complete entry of ability kind 2 (Guard) keeps command 7; one still learning does not.
    Dorn().Pairs().push_back(Entry(2, 3));
    game::StatefulListController::ResetCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 0);
    EXPECT_TRUE(HasCommand(Dorn(), 7));
    Dorn().Pairs().back()->SetValue(2);
    game::StatefulListController::ResetCharacter(Dorn());
    EXPECT_FALSE(HasCommand(Dorn(), 7));
}

TEST_F(OptionPageBaseTest, AnItemThatIsNoOptionChangesNothing) {
    page->kindHolder.id = 1;  // the Herb Tonic
    const std::size_t commands = Dorn().LinkedRecords().size();
    page->ApplyKindToCharacter(Dorn());
    EXPECT_EQ(Dorn().GetSavedIntB(), 0);
    EXPECT_EQ(Dorn().LinkedRecords().size(), commands) << "no command 7 for a refused option";
}

}  // namespace
