// The save and viewer screens' one-line views: which parts they show or colour, in which order, and how a
// missing part is skipped; the configured choice between two values.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/save/EntryPanelView.h"
#include "game/menu/save/FlaggedComponent.h"
#include "game/menu/save/OptionValueChoice.h"
#include "game/menu/save/PartyTargetRowView.h"
#include "game/menu/save/TwoLabelView.h"
#include "game/menu/save/TwoPartView.h"
#include "game/menu/save/ViewRefHolder.h"
#include "game/system/config/ConfigManager.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

class SmallViewsTest : public EngineTest {
protected:
    // The object is switched off before the text is added. A part found active later was therefore
    // switched on by the view under test.
    static eng::Text* HiddenText(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* object = Child(parent, name);
        object->SetActive(false);
        return object->AddComponent<eng::Text>();
    }
};

// Each view is given some of its parts or all of them; a missing one must neither stop the call
// nor keep the others hidden.
TEST_F(SmallViewsTest, ShowOperationsActivateEveryPartTheyKeepAndSkipMissingOnes) {
    eng::GameObject* root = Child(nullptr, "Views");
    auto* pair = root->AddComponent<game::TwoPartView>();
    pair->first = HiddenText(root, "First");
    pair->second = HiddenText(root, "Second");
    pair->ShowBoth();
    EXPECT_TRUE(pair->first->gameObject()->activeSelf());
    EXPECT_TRUE(pair->second->gameObject()->activeSelf());

    auto* panel = root->AddComponent<game::EntryPanelView>();
    panel->title = HiddenText(root, "Title");
    panel->buttonPart = HiddenText(root, "Button");
    panel->ShowAll();  // no subtitle: skipped
    EXPECT_TRUE(panel->title->gameObject()->activeSelf());
    EXPECT_TRUE(panel->buttonPart->gameObject()->activeSelf());

    auto* row = root->AddComponent<game::PartyTargetRowView>();
    // The first call comes before a label is assigned and must simply return. The second shows
    // that the view works once it has one.
    row->ShowLabel();
    row->nameLabel = HiddenText(root, "Name");
    row->ShowLabel();
    EXPECT_TRUE(row->nameLabel->gameObject()->activeSelf());
}

// Without a view the holder gives null; with one it passes on that view's first part, the same
// pointer and not a copy.
TEST_F(SmallViewsTest, TheHolderHandsOutItsViewsFirstPartOrNone) {
    eng::GameObject* root = Child(nullptr, "Holder");
    auto* holder = root->AddComponent<game::ViewRefHolder>();
    EXPECT_EQ(holder->GetPart(), nullptr);
    auto* pair = root->AddComponent<game::TwoPartView>();
    pair->first = HiddenText(root, "First");
    holder->view = pair;
    EXPECT_EQ(holder->GetPart(), pair->first.get());
}

TEST_F(SmallViewsTest, SetColorColoursBothLabelsAndTheFirstAloneWhenTheSecondIsMissing) {
    eng::GameObject* root = Child(nullptr, "Labels");
    auto* labels = root->AddComponent<game::TwoLabelView>();
    labels->first = HiddenText(root, "First");
    // Colours are kept packed in 32 bits, and the labels hold the unpacked form, so the checks
    // unpack before comparing.
    const std::uint32_t caption = game::UiColorTable::Get(game::UiColorTable::kCaption);
    labels->SetColor(caption);
    EXPECT_EQ(labels->first->color(), game::UiColorTable::Unpack(caption));
    labels->second = HiddenText(root, "Second");
    // A different colour from the first round, so the first label's check cannot pass on what it
    // was given earlier.
    const std::uint32_t dimmed = game::UiColorTable::Get(game::UiColorTable::kDimmed);
    labels->SetColor(dimmed);
    EXPECT_EQ(labels->first->color(), game::UiColorTable::Unpack(dimmed));
    EXPECT_EQ(labels->second->color(), game::UiColorTable::Unpack(dimmed));
}

TEST_F(SmallViewsTest, ResolveFollowsTheListPositionFlagAndIsStableWhileItStays) {
    // The choice starts at 0, which is neither 11 nor 22, so a stored result must come from
    // Resolve.
    game::OptionValueChoice choice{11, 22, 0};
    for (const bool keeps : {true, false}) {
        // The flag is read when Resolve runs: the same object gives 11 with it on and 22 after it
        // goes off, so the first answer is not kept for good.
        game::ConfigManager::Instance().SetKeepsListPosition(keeps);
        const std::int32_t expected = keeps ? 11 : 22;
        EXPECT_EQ(choice.Resolve(), expected);
        EXPECT_EQ(choice.Resolve(), expected) << "a second call";
        EXPECT_EQ(choice.chosen, expected);
    }
    // The setting lives in a singleton that outlives the fixture, so it is left off.
    game::ConfigManager::Instance().SetKeepsListPosition(false);
}

TEST_F(SmallViewsTest, AFlaggedComponentStartsWithItsFlagSet) {
    // The flag is read straight after the component is added, with no setup call in between.
    EXPECT_TRUE(Child(nullptr, "Flagged")->AddComponent<game::FlaggedComponent>()->flag);
}

}  // namespace
