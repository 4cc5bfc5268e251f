// Build variant 6's member rules and battle-side objects in the running sample. The road's battle of
// apps/kestrel/input/mend_after_battle.txt starts with the variant's unit visuals, start-up object and battle
// rule set picked, and its status rows show Ada's MP alone: the party holds no kind-6 catalogue entry, so
// only characters 1 and 7 show theirs. On the member command page
// (apps/kestrel/input/menu_member_commands.txt) the same rule hides Cela's MP, and Arts (command 12) keeps
// the member keys from switching while its entries show, where Magic does not.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/GameUnitFacingRules.h"
#include "game/battle/core/Variant6EffectFactoryB.h"
#include "game/battle/windows/GameBattleRuleSet.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "support/EngineTest.h"

namespace {

using game::MemberCommandScreen;

// Plays two input scripts in the running sample and inspects live objects at chosen moments: the
// battle's registries and status rows, then the member command page. Play starts a script, and
// each test then advances the host with RunUntil until a state or log line appears, within a frame
// limit. Every wait goes on from the frame where the last one ended, so the waits have to follow
// the order of the script's events. The helpers return an empty or null result while a window is
// not there, which lets them be polled or asserted on.
class Variant6MemberRulesPlayTest : public EngineTest {
protected:
    void Play(const char* scriptName) {
        const play_script::PlayScript script =
            play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input" / scriptName);
        std::vector<std::string> warnings;
        play_script::Start(host, script, warnings);
        EXPECT_TRUE(warnings.empty());
    }
    bool Logged(const std::string& text) { return console().Contains(text); }
    // A missing part counts as hidden, so a false answer alone does not tell a hidden text from an
    // absent one.
    static bool Shown(const eng::Component* part) {
        return part != nullptr && part->gameObject()->activeSelf();
    }
    // The battle menu's status rows by member name: whether each shows its MP.
    static std::map<std::string, bool> BattleRowsShowingMp() {
        // Stays empty until the menu window, its battle root, the command menu and the status
        // panel are all there, so a caller can poll it from the battle's first frame.
        std::map<std::string, bool> shown;
        if (!game::MenuWindowHost::HasInstance())
            return shown;
        // The cast gives null when another controller holds the window, and each step below passes
        // a null on instead of following it.
        auto* root =
            dynamic_cast<game::lists::BattleMenuRoot*>(game::MenuWindowHost::Instance()->GetController());
        game::lists::BattleCommandMenu* menu = root != nullptr ? root->commandMenu() : nullptr;
        game::lists::PartyStatusPanel* panel = menu != nullptr ? menu->statusPanel.get() : nullptr;
        if (panel == nullptr)
            return shown;
        for (const auto& row : panel->rows()) {
            const game::BattleUnit* unit = row ? row->Data() : nullptr;
            const game::OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
            // Rows without a unit, a character or a view are left out, so the size of the map
            // counts the members whose rows are filled.
            if (member != nullptr && row->view)
                shown[member->GetName()] = Shown(row->view->mpText.get());
        }
        return shown;
    }
    // The member command page's screen once the page showed.
    MemberCommandScreen* OpenedPage(int frames) {
        // Waits for the log line and not for an object; null comes back if the frames run out or
        // the page has no such screen, so the tests assert on the result before using it.
        if (!host.RunUntil([&] { return Logged("Menu: page 2 shown"); }, frames))
            return nullptr;
        auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
        return menu != nullptr && menu->memberCommandPage
                   ? menu->memberCommandPage->GetComponent<MemberCommandScreen>()
                   : nullptr;
    }
    // Needs a screen whose status panel and view are set, as both are followed without a check.
    static const game::MemberStatusView& StatusView(const MemberCommandScreen& screen) {
        return *screen.statusPanel->view;
    }
    static bool ShowsMp(const MemberCommandScreen& screen) {
        return Shown(StatusView(screen).currentMp.get());
    }
    // The hint is a game object and not a component, so it cannot go through Shown; the rule is
    // the same, with null counting as hidden.
    static bool ShowsSwitchHint(const MemberCommandScreen& screen) {
        const eng::GameObject* part = StatusView(screen).switchPart.get();
        return part != nullptr && part->activeSelf();
    }
    void ExpectNoExceptions() { EXPECT_EQ(console().Count(eng::LogType::Exception), 0u); }
};

TEST_F(Variant6MemberRulesPlayTest, TheRoadsBattlePicksTheVariantsSideObjectsAndShowsOnlyAdasMp) {
    Play("mend_after_battle.txt");
    // The main state alone is not enough: the battle controller must also exist and be running,
    // because the checks below read what the battle's start picked.
    ASSERT_TRUE(host.RunUntil(
        [] {
            auto* controller = eng::FindObjectOfType<game::BattleController>();
            return boot_test::MainState() == 13 && controller != nullptr && controller->IsRunning();
        },
        2500))
        << "the road's battle runs";
    EXPECT_NE(dynamic_cast<game::GameUnitFacingRules*>(game::UnitVisualRegistry::Instance().Current()),
              nullptr)
        << "the battle's start picked the variant's unit visuals, its facing rules";
    auto* startup =
        dynamic_cast<game::Variant6EffectFactoryB*>(game::StartupSpareRegistry::Instance().Current());
    // Asserted and not merely expected, because the next line reads a field through this pointer.
    ASSERT_NE(startup, nullptr) << "and its start-up object";
    EXPECT_FLOAT_EQ(startup->factor, 0.8F);
    // The cast is made on the address, so another rule set gives null and a readable failure; a
    // cast of the reference would throw.
    EXPECT_NE(dynamic_cast<const game::GameBattleRuleSet*>(&game::BattleRules::Current()), nullptr)
        << "the battle asks the variant's rule set";
    EXPECT_TRUE(Logged("GameBattleRuleSet: the battle runs with the game's rule set"));

    // The expected rows below rest on this: with the list empty, only characters 1 and 7 show
    // their MP, and of the four members that is Ada alone.
    ASSERT_TRUE(game::UserDataManager::Instance().IntListB().empty()) << "the sample holds no kind-6 entry";
    // The rows may fill later than the battle starts, so the test polls until all four members are
    // present before it compares the whole map.
    ASSERT_TRUE(host.RunUntil([] { return BattleRowsShowingMp().size() == 4; }, 600))
        << "the battle handed the menu its party";
    EXPECT_EQ(BattleRowsShowingMp(), (std::map<std::string, bool>{
                                         {"Ada", true}, {"Brann", false}, {"Cela", false}, {"Dorn", false}}));

    // After the battle the field menu's member page shows Ada's MP as well.
    MemberCommandScreen* screen = OpenedPage(3300);
    ASSERT_NE(screen, nullptr);
    // The console is searched for an order given earlier, during the battle, which shows that the
    // page was reached by way of the fight.
    EXPECT_TRUE(Logged("Battle: Ada orders command 11")) << "the road's battle was fought";
    EXPECT_TRUE(ShowsMp(*screen));
    ExpectNoExceptions();
}

TEST_F(Variant6MemberRulesPlayTest,
       ArtsKeepsThePageOnItsMemberWhileMagicLetsTheKeysSwitchAndCelasMpIsHidden) {
    Play("menu_member_commands.txt");
    MemberCommandScreen* screen = OpenedPage(1300);
    ASSERT_NE(screen, nullptr);
    // Positions count from 0: Ada stands at 0, and Cela is awaited at 2 further down.
    ASSERT_EQ(screen->memberPosition, 0);
    EXPECT_TRUE(ShowsMp(*screen)) << "Ada, character 1, shows her MP";
    EXPECT_TRUE(ShowsSwitchHint(*screen)) << "the commands: the member keys switch";

    // The script's keys open the entries; the test only waits for the state, then reads the hint
    // while the entries show.
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == MemberCommandScreen::kEntries; }, 200));
    EXPECT_FALSE(ShowsSwitchHint(*screen)) << "Arts' entries: no switching";
    // Going back to the commands must bring the hint back, so the hiding is tied to Arts' entries
    // and does not outlast them.
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == MemberCommandScreen::kCommands; }, 200));
    EXPECT_TRUE(ShowsSwitchHint(*screen));

    ASSERT_TRUE(host.RunUntil([&] { return screen->memberPosition == 2; }, 200));
    EXPECT_FALSE(ShowsMp(*screen)) << "Cela: the party holds no kind-6 entry";
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == MemberCommandScreen::kEntries; }, 200));
    // The screen is in the same state as it was for Arts, yet the hint stays, so the command
    // decides this and not the state.
    EXPECT_TRUE(ShowsSwitchHint(*screen)) << "Magic's entries: the member keys still switch";
    ExpectNoExceptions();
}

}  // namespace
