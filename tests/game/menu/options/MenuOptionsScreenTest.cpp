// The options screen's three game-play rows: what they show from the user record, what stepping them applies
// and stores, the battle mode's two-line description, and every other row left to the base screen.
#include "game/menu/options/MenuOptionsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/options/OptionRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/UiObjects.h"

namespace {

using game::InputAction;
using game::options::MenuOptionsScreen;
using game::options::OptionRow;
using testing_support::Child;

// Both overriding types here keep the tests silent: the sound hook only records the id asked for,
// in call order, and does not forward to the base class.
class RecordingMenuOptions : public MenuOptionsScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Builds a row with the parts a choice option uses and no slider or list parts, so the ids passed
// in should be options that the screen shows as choices.
OptionRow* MakeGamePlayRow(eng::GameObject* parent, std::int32_t optionId) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<OptionRow>();
    auto* view = object->AddComponent<game::options::OptionRowView>();
    view->firstAnchor = Child(object, "Anchor");
    view->root = Child(object, "Root");
    view->choicePart = Child(object, "Choice");
    view->labelText = Child(object, "Label")->AddComponent<eng::Text>();
    view->choiceValueText = Child(object, "ChoiceValue")->AddComponent<eng::Text>();
    row->view = view;
    row->optionId = optionId;
    return row;
}

// Holds one screen over a user record with known values. The order in the constructor matters:
// messages and settings must be in place before Initialize(), which copies the stored values into
// the rows.
class MenuOptionsScreenTest : public InputFixture {
protected:
    MenuOptionsScreenTest() {
        cursor_test::LoadCursors(host);
        auto* messages = eng::GameObject::CreateUI("Messages")->AddComponent<game::MessageTable>();
        using game::MessageKeys;
        for (const auto& [place, text] :
             std::vector<std::pair<std::int32_t, std::string>>{{MessageKeys::OptionBattleModeNote, "Mode"},
                                                               {MessageKeys::BattleModeSecondNote, "Waits"},
                                                               {MessageKeys::BattleModeFirstNote, "Runs"}})
            messages->AddIfAbsent(MessageKeys::At(place), text);
        // The user data is reached through a shared instance, so it is emptied first; otherwise
        // settings left by an earlier test could show up in the rows.
        game::UserDataManager::Instance().Clear();
        // Options B, C and D feed rows 0, 1 and 2. Option A has no row here, so its 9 must still
        // be there after other rows are stepped.
        Settings().SetOptionA(9);
        Settings().SetOptionB(1);
        Settings().SetOptionC(3);
        Settings().SetOptionD(7);
        Settings().SetMessageSpeed(1);
        eng::GameObject* root = eng::GameObject::CreateUI("MenuOptions");
        screen = root->AddComponent<RecordingMenuOptions>();
        screen->root = Child(root, "Root");
        screen->descriptionText = Child(root, "Description")->AddComponent<eng::Text>();
        // The tests address rows by position, not by id: Row(0) to Row(2) are options 1 to 3, and
        // Row(3) is option 6, the message speed handled by the base screen.
        for (std::int32_t id : {1, 2, 3, 6})
            screen->rows.emplace_back(MakeGamePlayRow(screen->root.get(), id));
        screen->Initialize();
        // Drops any sound requested during setup, so the tests compare only what their own input
        // causes.
        screen->played.clear();
    }
    static game::UserSettings& Settings() { return *game::UserDataManager::Instance().GetSettings(); }
    // The index is not range checked; it must be below the number of ids listed in the
    // constructor.
    OptionRow* Row(int index) const { return screen->rows[static_cast<std::size_t>(index)].get(); }
    std::string ChoiceText(int index) const { return Row(index)->view->choiceValueText->text(); }

    RecordingMenuOptions* screen = nullptr;
};

TEST_F(MenuOptionsScreenTest, TheGamePlayRowsShowTheirStoredValuesAndAValueOutsideTheChoicesShowsNone) {
    EXPECT_EQ(Row(0)->valueLabels.size(), 2u) << "wait and active time";
    EXPECT_EQ(Row(1)->valueLabels.size(), 5u);
    EXPECT_EQ(Row(2)->valueLabels.size(), 5u);
    EXPECT_EQ(Row(0)->choiceIndex, 1);
    EXPECT_EQ(Row(1)->choiceIndex, 3);
    EXPECT_EQ(ChoiceText(1), Row(1)->valueLabels[3]);
    // These rows keep a stored 7 as their index although there are only five labels. The base
    // screen's own choice rows differ: they move such a value to the nearest label.
    EXPECT_EQ(Row(2)->choiceIndex, 7) << "the stored step is kept as it is";
    EXPECT_EQ(ChoiceText(2), "") << "no choice at 7";
    for (int index : {0, 1, 2})
        EXPECT_TRUE(Row(index)->IsChoicePartShown()) << index;
    // The base's own row beside them.
    EXPECT_EQ(Row(3)->choiceIndex, 1);
    EXPECT_EQ(Row(3)->valueLabels.size(), 5u);
}

TEST_F(MenuOptionsScreenTest, TheBattleSpeedStepGivesTheBattleManagersFactor) {
    // Steps 0 to 4 each have their own factor. A step outside that range, such as 7 or -1, gives
    // 1.0, the same factor as step 2.
    const std::vector<std::pair<std::int32_t, float>> cases{{0, 0.5f}, {1, 0.75f}, {2, 1.0f}, {3, 1.5f},
                                                            {4, 2.0f}, {7, 1.0f},  {-1, 1.0f}};
    for (const auto& [step, factor] : cases) {
        // No case expects 9.0, so a match must come from the call below. Without this reset the -1
        // case would also pass on the 1.0 left behind by the case for 7.
        game::BattleManager::Instance().SetSpeedFactor(9.0f);
        MenuOptionsScreen::SetBattleSpeed(step);
        EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), factor) << step;
    }
}

TEST_F(MenuOptionsScreenTest, SteppingAGamePlayRowAppliesAndStoresItAndNeverWritesOptionA) {
    const InputAction right = InputAction::Right;
    const InputAction left = InputAction::Left;
    screen->OnChoiceInput(Row(1), &right);
    EXPECT_EQ(Settings().GetOptionC(), 4);
    EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), 2.0f);
    // The row is at index 4, the last of five labels, so one more step to the right gives 0 and
    // the factor falls from 2.0 to 0.5.
    screen->OnChoiceInput(Row(1), &right);
    EXPECT_EQ(Settings().GetOptionC(), 0) << "past the fastest wraps to the slowest";
    EXPECT_FLOAT_EQ(game::BattleManager::Instance().GetSpeedFactor(), 0.5f);

    // Option D is still 7 here. Plain modular stepping would give (7 + 1) % 5 = 3; the expected 0
    // shows that an index outside the labels restarts at the first one.
    screen->OnChoiceInput(Row(2), &right);
    EXPECT_EQ(Settings().GetOptionD(), 0) << "from outside the choices the next step is the first";

    // The switch starts as true so that the false read after stepping to value 0 can only come
    // from the step itself.
    game::ConfigManager::Instance().SetSwitch1(true);
    screen->OnChoiceInput(Row(0), &left);
    EXPECT_EQ(Settings().GetOptionB(), 0);
    EXPECT_FALSE(game::ConfigManager::Instance().GetSwitch1());
    // One line break means two lines, the heading and the note of the new value, so the
    // description was rebuilt by the step and not left for the next focus change.
    EXPECT_EQ(
        std::count(screen->descriptionText->text().begin(), screen->descriptionText->text().end(), '\n'), 1)
        << "the description follows the new value";
    screen->OnChoiceInput(Row(0), &right);
    EXPECT_EQ(Settings().GetOptionB(), 1);
    EXPECT_TRUE(game::ConfigManager::Instance().GetSwitch1());

    EXPECT_EQ(Settings().GetOptionA(), 9);
    // The parentheses matter: they build five copies of sound 2, one for each OnChoiceInput() call
    // above, while braces would build the two elements 5 and 2.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>(5, 2)));
}

TEST_F(MenuOptionsScreenTest, TheConfigurationSwitchTakesOnlyZeroOrOne) {
    game::ConfigManager& config = game::ConfigManager::Instance();
    // Both starting states are tried because a value wrongly written as true or false would go
    // unnoticed if the switch already held it.
    for (const bool start : {false, true}) {
        config.SetSwitch1(start);
        MenuOptionsScreen::SetConfigOption(2);
        EXPECT_EQ(config.GetSwitch1(), start);
        MenuOptionsScreen::SetConfigOption(-1);
        EXPECT_EQ(config.GetSwitch1(), start);
    }
    MenuOptionsScreen::SetConfigOption(1);
    EXPECT_TRUE(config.GetSwitch1());
    MenuOptionsScreen::SetConfigOption(0);
    EXPECT_FALSE(config.GetSwitch1());
}

TEST_F(MenuOptionsScreenTest, TheBattleModeDescriptionHasASecondLineOnlyForItsTwoValues) {
    for (const auto& [value, lines] :
         std::vector<std::pair<std::int32_t, int>>{{0, 2}, {1, 2}, {2, 1}, {-1, 1}}) {
        const std::string text = screen->GetValueDescription(MenuOptionsScreen::kBattleMode, value);
        // Lines are counted as line breaks plus one, so "Mode" alone counts as 1 and "Mode\nWaits"
        // as 2.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, lines) << value;
        EXPECT_EQ(screen->descriptionText->text(), text) << "written into the description too";
    }
    // The note keys run opposite to the values: value 0 takes the text stored under
    // BattleModeSecondNote and value 1 the one under BattleModeFirstNote.
    EXPECT_EQ(screen->GetValueDescription(MenuOptionsScreen::kBattleMode, 0), "Mode\nWaits");
    EXPECT_EQ(screen->GetValueDescription(MenuOptionsScreen::kBattleMode, 1), "Mode\nRuns");
    EXPECT_EQ(screen->GetValueDescription(MenuOptionsScreen::kBattleMode, 4), "Mode");
}

TEST_F(MenuOptionsScreenTest, OtherOptionIdsAreTheBaseScreens) {
    const InputAction right = InputAction::Right;
    screen->OnChoiceInput(Row(3), &right);
    EXPECT_EQ(Settings().GetMessageSpeed(), 2) << "the message speed row stores as the base does";
    EXPECT_EQ(Settings().GetOptionC(), 3);
    game::options::OptionsScreen& base = *screen;
    // The qualified call switches off virtual dispatch, so the derived screen's answer is compared
    // with the base implementation and not with itself.
    EXPECT_EQ(screen->GetDescription(6, 0), base.OptionsScreen::GetDescription(6, 0));
    EXPECT_EQ(screen->GetValueDescription(26, 0), base.OptionsScreen::GetValueDescription(26, 0));
    EXPECT_EQ(screen->GetDescription(2, 0), screen->GetDescription(2, 5)) << "the battle speed's note";
}

}  // namespace
