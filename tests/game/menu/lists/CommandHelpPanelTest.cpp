/*
 * Builds a help strip by hand and checks what it shows for a command record and when its key hint
 * is visible. The fixture wires the view, gives the acting member a name and a status, and
 * registers two commands that differ in whether they ask for the MP parts. One test walks the
 * panel through a sequence of commands, each check building on the state the last one left. The
 * other steps frames to time the hint.
 */
#include "game/menu/lists/CommandHelpPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using battle_menu_test::TestUnit;
using battle_menu_test::TextUnder;
using game::lists::CommandHelpPanel;
using testing_support::Child;

// A help strip with all its parts and Ada as the actor.
class CommandHelpPanelTest : public battle_menu_test::BattleMenuFixture {
protected:
    CommandHelpPanelTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Help");
        panel = object->AddComponent<CommandHelpPanel>();
        auto* view = object->AddComponent<game::lists::CommandHelpPanelView>();
        view->nameText = TextUnder(object, "Name");
        view->descriptionText = TextUnder(object, "Description");
        view->mpCaption = TextUnder(object, "MpCaption");
        view->mpText = TextUnder(object, "Mp");
        view->maxMpText = TextUnder(object, "MaxMp");
        view->mpSeparator = TextUnder(object, "Separator");
        view->guideItem = Child(object, "Hint")->AddComponent<game::KeyGuideEntry>();
        panel->view = view;
        // Runs after the view is assigned. The first test counts on the hint being inactive once
        // this constructor is done.
        panel->ShowEmpty();
        ada.SetName("Ada");
        // The MP checks dereference GetParameters(), so the member needs a status before any test
        // body runs. They read the expected numbers back from it instead of fixing them here.
        ada.SetParameters(game::PartyMemberStatus(nullptr, game::PartyMemberStatus::BaseValues{}));
        actor = std::make_unique<TestUnit>(0, 0, &ada);
        // Each pair is a field index and its value. Command 1 holds 0 in field 2 and command 2
        // holds 1, the value that asks for the MP parts.
        commands.Add({{0, 1}, {2, 0}});
        commands.Add({{0, 2}, {2, 1}});
    }
    bool MpShown() const { return panel->view->mpText->gameObject()->activeSelf(); }

    CommandHelpPanel* panel = nullptr;
    game::OwnedCharacter ada;
    // Points at ada, so it is declared after her: members are destroyed in reverse order and the
    // unit goes first.
    std::unique_ptr<TestUnit> actor;
};

TEST_F(CommandHelpPanelTest, TheMpPartsShowOnlyForCommandsThatAskAndWhenTheRulesAllow) {
    EXPECT_FALSE(panel->view->guideItem->gameObject()->activeSelf()) << "the hint waits for a restart";
    panel->SetCommand(actor.get(), commands.Find(2));
    EXPECT_EQ(panel->view->nameText->text(), "Ada");
    EXPECT_TRUE(MpShown());
    EXPECT_EQ(panel->view->mpText->text(), std::to_string(ada.GetParameters()->GetCurrentMp()));
    EXPECT_EQ(panel->view->maxMpText->text(), std::to_string(ada.GetParameters()->GetMaxMp()));

    panel->SetCommand(actor.get(), commands.Find(1));
    EXPECT_FALSE(MpShown()) << "int 2 is not 1";

    // A rule that hides the member's MP leaves the parts as they were.
    game::lists::BattleMenuRules::Current().showsMp = [](const game::OwnedCharacter&) { return false; };
    // Command 1 has just hidden the parts. Command 2 would show them again, so their staying
    // hidden proves the rule was asked.
    panel->SetCommand(actor.get(), commands.Find(2));
    EXPECT_FALSE(MpShown());

    EXPECT_THROW(panel->SetCommand(actor.get(), nullptr), eng::NullReferenceException);
    EXPECT_EQ(panel->view->nameText->text(), "Ada") << "the name is written before the error";
}

TEST_F(CommandHelpPanelTest, ARestartShowsTheHintForThreeSecondsFromTheLatestCallUnderRuleOne) {
    const auto hint = [this] { return panel->view->guideItem->gameObject()->activeSelf(); };
    panel->RestartHint();
    EXPECT_FALSE(hint()) << "battle rule 0: nothing";

    battleRule = 1;
    panel->RestartHint();
    EXPECT_TRUE(hint());
    // The counts fit 60 frames a second, where 3 s is 180 frames. The first call alone would end
    // at frame 180, but the check below falls on frame 270, 150 after the second call. Forty more
    // make 190, past the new limit.
    Frames(120);
    panel->RestartHint();
    Frames(150);
    EXPECT_TRUE(hint()) << "3 s from the second call";
    Frames(40);
    EXPECT_FALSE(hint());
}

}  // namespace
