#include "game/ui/debug/PartyDebugPage.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/CharacterRecord.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::PartyDebugPage;
using game::UserDataManager;

// The sample data with the party caps (the counter capped at 50), its four characters stored with Ada,
// Brann and Cela in slots 0 to 2, and the page over its view.
class PartyDebugPageTest : public PartyDataTest {
protected:
    void SetUp() override {
        Load({{PartyDebugPage::kCounterCapKey, 50}});
        store().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "");
        for (int slot = 0; slot < 3; ++slot)
            game::PartyFacade::Instance().SetActiveEntry(slot, store().Characters()[slot]->GetId(), 1);
        eng::GameObject* object = eng::GameObject::CreateUI("Party");
        page = object->AddComponent<PartyDebugPage>();
        view = object->AddComponent<game::PartyDebugView>();
        page->pageView = view;
        const auto dropdown = [] {
            return eng::GameObject::CreateUI("Choice")->AddComponent<eng::Dropdown>();
        };
        const auto field = [] { return eng::GameObject::CreateUI("Field")->AddComponent<eng::InputField>(); };
        const auto button = [] { return eng::GameObject::CreateUI("Button")->AddComponent<eng::Button>(); };
        view->characterChoice = dropdown();
        view->counterField = field();
        view->counterButton = button();
        page->memberSlotChoice = dropdown();
        page->memberCharacterChoice = dropdown();
        page->setMemberButton = button();
        page->removeSlotChoice = dropdown();
        page->removeMemberButton = button();
        page->Initialize();
    }
    static UserDataManager& store() { return UserDataManager::Instance(); }
    static std::vector<std::int32_t> Formation() {
        std::vector<std::int32_t> ids;
        for (const auto& entry : store().GetPartyEntries())
            ids.push_back(entry->GetIntB());
        return ids;
    }

    PartyDebugPage* page = nullptr;
    game::PartyDebugView* view = nullptr;
};

TEST_F(PartyDebugPageTest, SettingAMemberTakesItOutOfTheChoiceAndSetsBothChoicesBackToZero) {
    const std::int32_t dorn = store().Characters()[3]->GetId();
    ASSERT_EQ(page->memberCharacterChoice->options().size(), 1u);
    EXPECT_EQ(page->memberCharacterChoice->options()[0],
              store().Characters()[3]->GetName() + PartyDebugPage::kSeparator + std::to_string(dorn));
    page->memberSlotChoice->set_value(3);
    page->SetMember();
    EXPECT_EQ(Formation().at(3), dorn);
    EXPECT_TRUE(page->memberCharacterChoice->options().empty()) << "nobody is left outside the formation";
    EXPECT_EQ(page->memberSlotChoice->value(), 0);
    EXPECT_EQ(page->memberSlotChoice->options().size(), 4u) << "one option per formation slot";

    // With nobody outside, the choice names no character: nothing changes.
    const std::vector<std::int32_t> before = Formation();
    page->SetMember();
    EXPECT_EQ(Formation(), before);

    page->removeSlotChoice->set_value(1);
    page->RemoveMember();
    EXPECT_EQ(Formation().at(1), 0);
    ASSERT_EQ(page->memberCharacterChoice->options().size(), 1u) << "Brann is outside again";
    EXPECT_EQ(page->memberCharacterChoice->value(), 0);
}

TEST_F(PartyDebugPageTest, TheCounterNeverPassesItsCapAndReadsOnlyWholeNumbers) {
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    store().SetCappedCounter(10);
    for (const Case& step : std::vector<Case>{{" 15 ", 25},
                                              {"+5", 30},
                                              {"abc", 30},
                                              {"", 30},
                                              {"2147483647", 50},
                                              {"-60", -10},
                                              {"-2147483648", std::numeric_limits<std::int32_t>::min()}}) {
        view->counterField->set_text(step.text);
        page->AddToCounter();
        EXPECT_EQ(store().GetCappedCounter(), step.expected) << "after '" << step.text << "'";
    }
}

TEST_F(PartyDebugPageTest, OutsideVariantFiveTheCharacterChoiceListsTheLearnableEntriesOfTheRecords) {
    // The sample's records name jobs 1 to 4, the three townsfolk job 1 again, the road watch's scout and
    // the sparring master's hand job 3, the hall's thirteen hirelings theirs, and the sundial's gnomon
    // job 1.
    const std::vector<std::string>& options = view->characterChoice->options();
    ASSERT_EQ(options.size(), 23u);
    EXPECT_EQ(options[0], options[4]);
    EXPECT_NE(options[0], options[1]);

    // The fifth option names job 1, whose first record is Ada's: adding makes another Ada.
    view->characterChoice->set_value(4);
    page->AddSelectedCharacter();
    ASSERT_EQ(store().Characters().size(), 5u);
    EXPECT_EQ(store().Characters()[4]->GetCharacterId(), 1);
}

// The menu is built before the master data loads: a character choice filled then holds nothing, so adding
// names no record; the page fills it once it shows with the records there.
TEST_F(PartyDebugPageTest, AnEmptyCharacterChoiceAddsNobodyAndIsFilledWhenThePageShows) {
    view->characterChoice->ClearOptions();
    page->AddSelectedCharacter();
    EXPECT_EQ(store().Characters().size(), 4u) << "nothing was chosen";

    page->SetShown(false);
    EXPECT_TRUE(view->characterChoice->options().empty()) << "only a shown page fills it";
    page->SetShown(true);
    ASSERT_EQ(view->characterChoice->options().size(), 23u);
    view->characterChoice->set_value(1);
    page->AddSelectedCharacter();
    ASSERT_EQ(store().Characters().size(), 5u);
    EXPECT_EQ(store().Characters()[4]->GetCharacterId(), 2) << "Brann's job, whose first record is his";

    // A filled choice keeps its options and value when the page shows again.
    page->SetShown(true);
    EXPECT_EQ(view->characterChoice->value(), 1);
}

TEST_F(PartyDebugPageTest, ItIsWorkedByItsButtonsClicksAloneAndNeverHoldsTheInput) {
    store().SetCappedCounter(0);
    view->counterField->set_text("7");
    EXPECT_TRUE(view->counterButton->Click());
    EXPECT_EQ(store().GetCappedCounter(), 7);

    page->removeSlotChoice->set_value(2);
    page->removeMemberButton->Click();
    EXPECT_EQ(Formation().at(2), 0);
    page->memberCharacterChoice->set_value(1);
    page->setMemberButton->Click();
    EXPECT_EQ(Formation().at(0), store().Characters()[3]->GetId()) << "the second one outside, into slot 0";

    // Its frame step reads nothing and it never holds the menu's input.
    EXPECT_FALSE(page->IsBusy());
    const std::vector<std::int32_t> before = Formation();
    page->UpdatePage();
    EXPECT_EQ(Formation(), before);
}

TEST(PartyDebugPageParseTest, NumbersTakeASignAndBlanksAroundAndNothingElse) {
    EXPECT_EQ(PartyDebugPage::ParseNumber(" -12\t"), -12);
    EXPECT_EQ(PartyDebugPage::ParseNumber("+7"), 7);
    for (const std::string text : {"", " ", "+", "+-3", "1 2", "12a", "99999999999"})
        EXPECT_EQ(PartyDebugPage::ParseNumber(text), std::nullopt) << "'" << text << "'";
}

}  // namespace
