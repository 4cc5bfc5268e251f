/*
 * Drives the debug member selector from a hand-built set of buttons and labels to a reported pick.
 * The fixture fills the selector's arrays and then calls Setup; AddMember puts named units into
 * the battle manager's roster, and Show turns that roster into visible, labelled buttons. A click
 * hands the member's slot and the value given to Show to the callback and hides the selector
 * again.
 */
#include "game/battle/debug/DebugMemberSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

class DebugMemberSelectorTest : public EngineTest {
protected:
    DebugMemberSelectorTest() {
        selector = eng::GameObject::CreateUI("Selector")->AddComponent<game::DebugMemberSelector>();
        for (std::size_t i = 0; i < game::DebugMemberSelector::kButtonCount; ++i) {
            eng::GameObject* button = eng::GameObject::CreateUI("Button");
            button->transform()->SetParent(selector->transform());
            selector->buttons[i] = button->AddComponent<eng::Button>();
            selector->labels[i] = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        }
        // Comes after both arrays are filled and leaves the selector inactive, which the first
        // check of the test relies on.
        selector->Setup();
    }

    void AddMember(const std::string& name) {
        characters.push_back(std::make_unique<game::OwnedCharacter>());
        characters.back()->SetName(name);
        units.push_back(std::make_unique<game::PartyBattleUnit>(characters.back().get()));
        // The unit is already in the vector, so slots count from 1: Ava gets 1, Bram 2 and Cole 3.
        units.back()->SetSlotIndex(static_cast<int>(units.size()));
        game::BattleManager::Instance().GetRoster().AddPartyUnit(units.back().get());
    }

    bool Shown(std::size_t i) const { return selector->buttons[i]->gameObject()->activeSelf(); }

    game::DebugMemberSelector* selector = nullptr;
    // Declared before units and so destroyed after them, since each unit was built on a pointer to
    // its character.
    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::PartyBattleUnit>> units;
};

TEST_F(DebugMemberSelectorTest, OffersOneButtonPerPartyUnitAndReportsThePickWithTheShownValue) {
    EXPECT_FALSE(selector->gameObject()->activeSelf()) << "hidden once set up";
    AddMember("Ava");
    AddMember("Bram");
    AddMember("Cole");
    std::vector<std::pair<int, int>> picks;
    selector->Show([&picks](int slot, std::int32_t value) { picks.emplace_back(slot, value); }, 7);
    EXPECT_TRUE(selector->gameObject()->activeSelf());
    EXPECT_EQ((std::vector<bool>{Shown(0), Shown(1), Shown(2), Shown(3), Shown(4)}),
              (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(selector->labels[1]->text(), "Bram");

    ASSERT_TRUE(selector->buttons[1]->Click());
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{2, 7}})) << "the member number counts from 1";
    EXPECT_FALSE(selector->gameObject()->activeSelf());

    // The callback stays: shown again without a new one, a pick still reaches it.
    selector->gameObject()->SetActive(true);
    ASSERT_TRUE(selector->buttons[0]->Click());
    EXPECT_EQ(picks.back(), (std::pair<int, int>{1, 7}));
    // The units die with the fixture, so the shared roster gives up its pointers to them first.
    game::BattleManager::Instance().GetRoster().Clear();
}

}  // namespace
