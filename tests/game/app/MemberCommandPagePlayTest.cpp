// The field menu's member command page in the running game, played by keys alone
// (apps/kestrel/input/menu_member_commands.txt): the Abilities row of the command column opens it on the
// first member's status and commands, each row lit as the command rules allow; a command shows its entries,
// the member keys step through the party (each with the option row first, the party holding the sample's
// option items), and cancel goes back to the commands, to the command column and out of the menu. A spell of
// the page opens the target picker over the party (apps/kestrel/input/menu_cast_mend.txt), where a heal on a
// member at full health is refused without spending the caster's MP, and one on a member the road's battle
// hurt is cast (apps/kestrel/input/mend_after_battle.txt): the member's HP rises and the caster pays the
// spell's MP.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CommandRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "support/EngineTest.h"

namespace {

using game::MemberCommandScreen;

class MemberCommandPagePlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    // Steps until the screen is in the state (at most `frames` frames).
    bool RunUntilState(std::int32_t state, int frames = 200) {
        return host.RunUntil([&] { return screen->state() == state; }, frames);
    }
    std::string ShownName() const {
        const game::MemberStatusView* view = screen->statusPanel->view.get();
        return view != nullptr && view->nameLabel ? view->nameLabel->text() : "(none)";
    }
    // The names of the visible command rows, top first.
    std::vector<std::string> CommandRows() const {
        std::vector<std::string> names;
        for (const auto& row : screen->commandMenu->rows)
            if (row && row->gameObject()->activeSelf() && row->label)
                names.push_back(row->label->text());
        return names;
    }
    // Whether each visible command row is lit, top first.
    std::vector<bool> EnabledRows() const {
        std::vector<bool> lit;
        for (const auto& row : screen->commandMenu->rows)
            if (row && row->gameObject()->activeSelf())
                lit.push_back(row->enabled());
        return lit;
    }
    // The command rules' answer for the member the page shows and the command record, with the party as the
    // targets and the held items as the candidates, as the page asks.
    bool RulesAllow(std::int32_t commandId) const {
        game::CommandRules::CharacterList party;
        const auto members = game::UserDataManager::Instance().GetPartyCharacters();
        for (const auto& member : members)
            party.push_back(member.get());
        return game::CommandRules::CanUseCommand(
            screen->commandMenu->character().get(),
            game::MasterData::Instance()->Get<game::CommandRecord>(commandId), party,
            game::UserDataManager::Instance().GetItemsA());
    }
    // The names the entry list's rows show for its entries.
    std::vector<std::string> EntryRows() const {
        std::vector<std::string> names;
        const game::CommandEntryList& list = *screen->entryList;
        for (std::size_t i = 0; i < list.entries.size() && i < list.rows.size(); ++i)
            if (list.entries[i] != nullptr && list.rows[i] && list.rows[i]->nameText)
                names.push_back(list.rows[i]->nameText->text());
        return names;
    }

    // Plays the script as far as the member command page and finds the page's screen.
    void OpenPage(const char* scriptName, int frames = 1300) {
        const play_script::PlayScript script =
            play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input" / scriptName);
        std::vector<std::string> warnings;
        play_script::Start(host, script, warnings);
        EXPECT_TRUE(warnings.empty());
        ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: page 2 shown"); }, frames))
            << "the Abilities row below Save opens the member command page";
        menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->memberCommandPage) << "the sample's entry set offers the page";
        screen = menu->memberCommandPage->GetComponent<MemberCommandScreen>();
        ASSERT_NE(screen, nullptr);
    }
    void ExpectNoPageErrors() {
        EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
        for (const eng::LogEntry& entry : console().entries())
            if (entry.type == eng::LogType::Error)
                EXPECT_EQ(entry.text.find("MemberCommandScreen"), std::string::npos) << entry.text;
    }

    game::GuideHost* menu = nullptr;
    MemberCommandScreen* screen = nullptr;
};

TEST_F(MemberCommandPagePlayTest, ThePlayShowsTheMembersCommandsAndEntriesStepsThroughThePartyAndLeaves) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/menu_member_commands.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: page 2 shown"); }, 1300))
        << "the Abilities row below Save opens the member command page";
    auto* menu = dynamic_cast<game::GuideHost*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->memberCommandPage) << "the sample's entry set offers the page";
    screen = menu->memberCommandPage->GetComponent<MemberCommandScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->transform()->IsChildOf(menu->transform()));

    // Ada first: her status, the option row (the new game gave the party the sample's four option items) and
    // her one command the command kind table knows.
    ASSERT_EQ(screen->state(), MemberCommandScreen::kCommands);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->memberPosition, 0);
    EXPECT_EQ(ShownName(), "Ada");
    EXPECT_EQ(game::UserDataManager::Instance().OptionSourceIds(),
              (std::vector<std::int32_t>{51, 52, 53, 54}));
    const std::string option = game::FixedText::OfKey("member.command.option");
    ASSERT_FALSE(option.empty());
    EXPECT_EQ(CommandRows(), (std::vector<std::string>{option, "Arts"}));
    // Arts is lit by the command rules: it matches Ada's owned arts (their group 1).
    EXPECT_EQ(EnabledRows(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(RulesAllow(12));
    EXPECT_FALSE(RulesAllow(13)) << "Ada owns no spell of Magic's group";
    ASSERT_TRUE(menu->layout);
    for (const auto& part : menu->layout->parts)
        if (part)
            EXPECT_FALSE(part->gameObject()->activeSelf()) << "the page covers the frame's parts";
    EXPECT_FALSE(screen->guide().empty()) << "the page writes the frame's key guide";

    // Decide shows the command's entries; cancel goes back to the commands.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kEntries));
    EXPECT_EQ(EntryRows(), (std::vector<std::string>{"Slash", "Guard"}));
    EXPECT_TRUE(screen->entryList->gameObject()->activeSelf());
    // The menu command rules: neither art acts outside battle (their int 28 is 0), so both rows are greyed.
    EXPECT_EQ(screen->entryList->selectable, (std::map<std::int32_t, bool>{{1, false}, {2, false}}));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kCommands));

    // The next-member key twice: Brann, then Cela, whose Magic lists her two spells.
    ASSERT_TRUE(host.RunUntil([&] { return screen->memberPosition == 2; }, 200));
    EXPECT_EQ(ShownName(), "Cela");
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kEntries));
    EXPECT_EQ(CommandRows(), (std::vector<std::string>{option, "Magic"}));
    EXPECT_EQ(EnabledRows(), (std::vector<bool>{true, true}));
    EXPECT_EQ(EntryRows(), (std::vector<std::string>{"Mend", "Purify"}));
    EXPECT_EQ(screen->entryList->selectable, (std::map<std::int32_t, bool>{{5, true}, {6, false}}))
        << "Mend acts outside battle and Cela pays its 5 MP; Purify does not act there";

    // Cancel twice: the commands, then the command column (the page hidden, the frame's parts back), and the
    // menu key closes the menu.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kIdle));
    EXPECT_TRUE(Logged("Menu: the command list"));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    for (const auto& part : menu->layout->parts)
        if (part)
            EXPECT_TRUE(part->gameObject()->activeSelf());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 200));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    for (const eng::LogEntry& entry : console().entries())
        if (entry.type == eng::LogType::Error)
            EXPECT_EQ(entry.text.find("MemberCommandScreen"), std::string::npos) << entry.text;
}

TEST_F(MemberCommandPagePlayTest, AHealOnAMemberAtFullHealthIsRefusedInThePickerAndSpendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenPage("menu_cast_mend.txt"));
    const game::UserDataManager& store = game::UserDataManager::Instance();
    const game::UserDataManager::CharacterPtr ada = store.GetPartyCharacterAt(0);
    const game::UserDataManager::CharacterPtr cela = store.GetPartyCharacterAt(2);
    ASSERT_NE(ada, nullptr);
    ASSERT_NE(cela, nullptr);
    const std::int32_t mp = cela->GetParameters()->GetCurrentMp();
    ASSERT_EQ(ada->GetParameters()->GetCurrentHp(), ada->GetParameters()->GetMaxHp());

    // Cela's Magic, and Mend, whose effect names a target, opens the picker over the party.
    ASSERT_TRUE(host.RunUntil([&] { return screen->memberPosition == 2; }, 200));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kEntries));
    EXPECT_EQ(EntryRows(), (std::vector<std::string>{"Mend", "Purify"}));
    EXPECT_EQ(screen->entryList->selectable, (std::map<std::int32_t, bool>{{5, true}, {6, false}}))
        << "Mend acts outside battle and Cela pays its 5 MP; Purify does not act there";
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kPicker)) << "Mend is usable on the field";
    game::PartyTargetPicker& picker = *screen->targetPicker;
    EXPECT_FALSE(screen->entryList->gameObject()->activeSelf());

    // Decide on the first row picks Ada; her full health refuses the heal: nothing is spent, and the caster,
    // still able to pay, stays in the picker.
    ASSERT_TRUE(host.RunUntil([&] { return !picker.targets.empty(); }, 120));
    ASSERT_EQ(picker.targets.size(), 1u);
    ASSERT_NE(picker.targets.front(), nullptr);
    EXPECT_EQ(picker.targets.front()->GetId(), ada->GetId());
    host.RunFrames(5);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kPicker);
    // Read from the store again: it holds a member anew once a change is applied.
    EXPECT_EQ(store.GetPartyCharacterAt(2)->GetParameters()->GetCurrentMp(), mp);
    EXPECT_EQ(store.GetPartyCharacterAt(0)->GetParameters()->GetCurrentHp(),
              ada->GetParameters()->GetMaxHp());

    // Cancel three times: the entries, the commands, the command column; the menu key closes the menu.
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kEntries));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kCommands));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kIdle));
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 200));
    ExpectNoPageErrors();
}

TEST_F(MemberCommandPagePlayTest, MendOnAMemberTheRoadsBattleHurtRaisesHerHpAndSpendsTheCastersMp) {
    ASSERT_NO_FATAL_FAILURE(OpenPage("mend_after_battle.txt", 5000));
    EXPECT_TRUE(Logged("Battle: Ada orders command 11")) << "the road's battle was fought";
    const game::UserDataManager& store = game::UserDataManager::Instance();
    const game::UserDataManager::CharacterPtr ada = store.GetPartyCharacterAt(0);
    const game::UserDataManager::CharacterPtr cela = store.GetPartyCharacterAt(2);
    ASSERT_NE(ada, nullptr);
    ASSERT_NE(cela, nullptr);
    const std::int32_t hp = ada->GetParameters()->GetCurrentHp();
    const std::int32_t maxHp = ada->GetParameters()->GetMaxHp();
    const std::int32_t mp = cela->GetParameters()->GetCurrentMp();
    ASSERT_LT(hp, maxHp) << "the foes hurt Ada";

    ASSERT_TRUE(host.RunUntil([&] { return screen->memberPosition == 2; }, 200));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kPicker));
    game::PartyTargetPicker& picker = *screen->targetPicker;
    ASSERT_TRUE(host.RunUntil([&] { return !picker.targets.empty(); }, 120));
    ASSERT_EQ(picker.targets.size(), 1u);
    EXPECT_EQ(picker.targets.front()->GetId(), ada->GetId());

    // The heal lands: Ada's HP rises (never past her maximum) and Cela pays for it.
    // The heal lands on the stored members (the store holds them anew after a change, so they are read
    // again): Ada's HP rises, at most to her maximum, and Cela pays for it.
    const auto hpNow = [&] { return store.GetPartyCharacterAt(0)->GetParameters()->GetCurrentHp(); };
    ASSERT_TRUE(host.RunUntil([&] { return hpNow() > hp; }, 30)) << "Mend heals the hurt member";
    EXPECT_EQ(hpNow(), maxHp) << "Mend heals more than the battle's few points";
    EXPECT_LT(store.GetPartyCharacterAt(2)->GetParameters()->GetCurrentMp(), mp)
        << "the caster pays the spell's MP";

    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kEntries));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kCommands));
    ASSERT_TRUE(RunUntilState(MemberCommandScreen::kIdle));
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Menu: closed"); }, 200));
    ExpectNoPageErrors();
}

}  // namespace
