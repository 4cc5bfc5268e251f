// The key shop in the running game, played by keys alone (apps/kestrel/input/visit_town_shop.txt):
// Emberford's shop keeper opens shop 1 through its host on the UI scene's managers; the count picker buys two
// Herb Tonics and a sale of one raises the money by its sell price; the member page opens and its `left`
// brings the commands back, on a second visit too; leaving ends the event. The smith opens shop 4: a Hunting
// Knife bought and put in Ada's hand through the member page makes the Bronze Sword's preview mark her
// better, and the sword, once bought, shows it owned; the member page's automatic equipping then puts a
// sword in her hand. The keeper's ability scroll
// goes into a slot of the member chosen in the member select, which asks before it replaces a held ability.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/SampleVariantRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/menu/title/MemberSlotPicker.h"
#include "game/menu/title/QuantityPicker.h"
#include "game/menu/title/QuantityPickerView.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/ShopScreen.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/menu/title/TwoOptionPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"

namespace {

using game::title::ShopScreen;
using game::title::ShopScreenHost;

constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kBronzeSword = 11;
constexpr std::int32_t kHuntingKnife = 13;
// The keeper's ability scroll: Cleave, which only Ada may learn, into slot table 1.
constexpr std::int32_t kCleaveScroll = 30;
constexpr std::int32_t kCleave = 18;
constexpr std::int32_t kCleaveRow = 6;
// What a slot holds before the scroll replaces it: Guard, from its scroll.
constexpr std::int32_t kHeldAbility = 2;
constexpr std::int32_t kHeldScroll = 22;

// The sample's rules but for ability items, which the whole party learns from.
class PartyWideAbilityItems final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return game::GameBuildVariant::kVariantId; }
};

class ShopPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    // The lines that contain one of the texts, in the order logged.
    std::vector<std::string> LinesWith(const std::vector<std::string>& texts) {
        std::vector<std::string> lines;
        for (const eng::LogEntry& entry : console().entries())
            for (const std::string& text : texts)
                if (const std::size_t at = entry.text.find(text); at != std::string::npos) {
                    lines.push_back(entry.text.substr(at));
                    break;
                }
        return lines;
    }
    // Boots the sample, plays the title's New Game and the opening, and opens shop 1 on its buy list.
    ShopScreen* OpenShop() {
        boot_test::Boot(host);
        EXPECT_TRUE(
            host.RunUntil([] { return ShopScreenHost::HasInstance() && boot_test::DataReady(); }, 900));
        eng::InputScript& input = eng::InputScript::Current();
        const std::int64_t start = eng::Time::frameCount();
        input.Tap(eng::KeyCode::Space, start + 300);
        input.Hold(eng::KeyCode::UpArrow, start + 330, start + 400);
        input.Tap(eng::KeyCode::DownArrow, start + 420);
        input.Tap(eng::KeyCode::Return, start + 440);
        EXPECT_TRUE(host.RunUntil([this] { return Logged("Event 'opening' ended"); }, 1500));
        Frames(30);
        ShopScreenHost::Instance()->Open(1);
        EXPECT_TRUE(host.RunUntil(
            [] {
                const ShopScreen* screen = ShopScreenHost::Instance()->screen();
                return screen != nullptr && screen->state() == ShopScreen::kBuyList;
            },
            700));
        Frames(2);
        return ShopScreenHost::Instance()->screen();
    }
    // Taps the key and counts the playbacks of the sound that start over the next three frames.
    int TapCounting(eng::KeyCode key, std::int32_t soundId) {
        MarkSounds(soundId);
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        int started = 0;
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            started += MarkSounds(soundId);
        }
        return started;
    }
    int MarkSounds(std::int32_t soundId) {
        int fresh = 0;
        game::SoundManager::Instance()->playbacks.ForEach([&](game::ISoundPlayback& playback) {
            if (playback.Entry() && playback.Entry()->Id() == soundId &&
                seen_.insert(playback.Handle()).second)
                ++fresh;
            return true;
        });
        return fresh;
    }
    std::set<std::int32_t> seen_;

    void Press(eng::KeyCode key, int frames = 4) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(frames);
    }
    // From the buy list's first row onto the scroll's row, and decide: the member select.
    void OpenMemberSelect(ShopScreen* screen) {
        Frames(50);
        for (int i = 0; i < kCleaveRow; ++i)
            Press(eng::KeyCode::DownArrow);
        Press(eng::KeyCode::Return);
        ASSERT_EQ(screen->state(), ShopScreen::kMemberSelect);
    }
    static std::shared_ptr<game::IdPairRecord> SlotOf(const game::OwnedCharacter& member, std::int32_t slot) {
        for (const auto& table : member.SlotTables())
            if (table != nullptr && table->GetKey() == 1)
                return table->Get(slot);
        return nullptr;
    }
    // The stored character, not the party list's copy.
    static std::shared_ptr<game::OwnedCharacter> Ada() {
        return game::UserDataManager::Instance().Characters().front();
    }

    static std::int32_t OwnedCount(std::int32_t itemId) {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetItemId() == itemId)
                return item->GetCount();
        return 0;
    }
};

TEST_F(ShopPlayTest, TheKeeperAndTheSmithTradeThroughTheKeyShopAndTheirEventsEndWhenThePlayerLeaves) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/visit_town_shop.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Shop: 'Emberford's Goods' opened"); }, 1500));
    const std::int32_t tonics = OwnedCount(kHerbTonic);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200);
    ShopScreen* screen = ShopScreenHost::Instance()->screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == ShopScreen::kBuyList; }, 5))
        << "opening asks for the buy list, entered on the next step";
    EXPECT_EQ(screen->shopType(), 1);

    // Two bought, one sold: the money and the bag follow the trades.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Shop: sold"); }, 200));
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200 - 2 * 30 + 15);
    EXPECT_EQ(OwnedCount(kHerbTonic), tonics + 1);

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'emberford_shop' ended"); }, 200));
    EXPECT_FALSE(ShopScreenHost::Instance()->IsOpen());
    EXPECT_EQ(screen->state(), ShopScreen::kIdle);

    // The smithy: through the member page Ada puts on the Bronze Sword the bag holds in place of the Hunting
    // Knife she starts with (the candidate list's row the script decides), so the sword's preview marks no
    // one, and the bought sword's row shows two owned.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Shop: bought 1 x Bronze Sword"); }, 700));
    EXPECT_EQ(screen->shopType(), 2);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200 - 60 + 15 - 100 + 5 * 15 - 120);
    const std::shared_ptr<game::OwnedCharacter> ada = Ada();
    ASSERT_NE(ada, nullptr);
    const auto hand = ada->Equipment().find(1);
    ASSERT_NE(hand, ada->Equipment().end());
    EXPECT_EQ(hand->second->GetItemId(), kBronzeSword);
    EXPECT_EQ(OwnedCount(kBronzeSword), 2) << "the sword Ada put on and the one bought";
    EXPECT_EQ(OwnedCount(kHuntingKnife), 2) << "the knife she took off and the one bought";
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == ShopScreen::kBuyList; }, 5));
    game::title::ShopListPanel* panel = screen->listPanel();
    ASSERT_TRUE(panel != nullptr && panel->list);
    ASSERT_EQ(panel->list->ShownRowCount(), 4);
    const game::title::ShopItemRow* swordRow = panel->list->itemRows()[1].get();
    ASSERT_EQ(swordRow->id(), kBronzeSword);
    EXPECT_EQ(swordRow->view->ownedText->text(), "2");

    // The member page's second choice equips Ada automatically: a sword, the strongest weapon she may hold,
    // stays in her hand, and the log line names it after the line of the sword put on by hand.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Equip: Ada equipped automatically"); }, 200));
    const std::vector<std::string> equips = LinesWith({"Equip: "});
    ASSERT_EQ(equips.size(), 2u) << ::testing::PrintToString(equips);
    EXPECT_EQ(
        equips[0].rfind("Equip: Ada puts on Bronze Sword in slot 1 in place of Hunting Knife; attack ", 0),
        0u)
        << equips[0];
    EXPECT_EQ(equips[1], "Equip: Ada equipped automatically: 1 Bronze Sword");
    const std::shared_ptr<game::OwnedCharacter> equipped = Ada();
    ASSERT_NE(equipped, nullptr);
    const auto newHand = equipped->Equipment().find(1);
    ASSERT_NE(newHand, equipped->Equipment().end());
    EXPECT_EQ(newHand->second->GetItemId(), kBronzeSword);
    EXPECT_EQ(OwnedCount(kBronzeSword), 2) << "equipping keeps the owned copies";

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'emberford_smithy' ended"); }, 300));
    const std::vector<std::string> expected{
        "Event 'emberford_shop' started", "Shop: 'Emberford's Goods' opened, shop type 1, 7 goods, money 200",
        "Shop: bought 2 x Herb Tonic, money 140", "Shop: sold 1 x Herb Tonic, money 155",
        "Shop: the member page opened", "Shop: the member page was left",
        // Entered again, the page still answers its `left` once: the shop holds one handler.
        "Shop: the member page opened", "Shop: the member page was left", "Shop: the player leaves",
        "Event 'emberford_shop' ended: end kind 0", "Event 'emberford_smithy' started",
        "Shop: 'Emberford's Smithy' opened, shop type 2, 4 goods, money 155",
        // Ada holds the same knife in her first hand and her second hand is empty: no mark. Brann may take
        // the knife and holds nothing: no mark either.
        "Shop: the members' preview of Hunting Knife for Ada, Brann, Cela, Dorn: better for none, worse for "
        "none",
        "Shop: bought 1 x Hunting Knife, money 55", "Shop: sold 5 x Herb Tonic, money 130",
        "Shop: the member page opened", "Shop: the member page was left",
        // With a sword in her hand already another one does not raise Ada's attack; no one else may wield it.
        "Shop: the members' preview of Bronze Sword for Ada, Brann, Cela, Dorn: better for none, worse for "
        "none",
        "Shop: bought 1 x Bronze Sword, money 10", "Shop: the member page opened",
        "Shop: the member page was left", "Shop: the player leaves",
        "Event 'emberford_smithy' ended: end kind 0"};
    const std::vector<std::string> lines =
        LinesWith({"Shop: ", "Event 'emberford_sh", "Event 'emberford_sm"});
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// What the rules refuse is refused in the screen with the buzzer (4), and nothing changes: an article owned
// up to the count cap never opens the count picker, and with the money at its cap nothing is sold.
TEST_F(ShopPlayTest, ARefusedPurchaseOrSaleSoundsTheBuzzerKeepsTheListAndChangesNothing) {
    ShopScreen* screen = OpenShop();
    ASSERT_NE(screen, nullptr);
    game::UserDataManager& user = game::UserDataManager::Instance();
    game::PartyRules::AddItemById(kHerbTonic,
                                  game::ConfigManager::GetMasterConstantB() - OwnedCount(kHerbTonic));
    const std::int32_t money = user.GetMoney();
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 4), 1) << "the Herb Tonic's row, at the cap";
    EXPECT_EQ(screen->state(), ShopScreen::kBuyList);
    EXPECT_EQ(user.GetMoney(), money);

    user.SetMoney(game::ConfigManager::GetMasterConstantA());
    eng::InputScript::Current().Tap(eng::KeyCode::Backspace, eng::Time::frameCount() + 1);
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == ShopScreen::kCommand; }, 10));
    eng::InputScript::Current().Tap(eng::KeyCode::DownArrow, eng::Time::frameCount() + 2);
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 6);
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == ShopScreen::kSellList; }, 20));
    Frames(3);
    const std::int32_t tonics = OwnedCount(kHerbTonic);
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 4), 1) << "no room under the money cap";
    EXPECT_EQ(screen->state(), ShopScreen::kSellList);
    EXPECT_EQ(OwnedCount(kHerbTonic), tonics);
    EXPECT_EQ(user.GetMoney(), game::ConfigManager::GetMasterConstantA());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The keeper's scroll in a play (visit_town_shop_arts.txt): its member select offers Ada alone, her first
// empty slot takes it without a question, and the member select opened again shows her block owned (203).
TEST_F(ShopPlayTest, TheKeeperSellsAnAbilityScrollIntoTheSlotOfTheMemberChosenInTheMemberSelect) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/visit_town_shop_arts.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'emberford_shop' ended"); }, 1800));
    const std::vector<std::string> expected{
        "Event 'emberford_shop' started",
        "Shop: 'Emberford's Goods' opened, shop type 1, 7 goods, money 200",
        "Shop: the member select of Cleave: Ada (may take it), Brann (Cannot learn), Cela (Cannot learn), "
        "Dorn "
        "(Cannot learn)",
        "Shop: bought Cleave for Ada, slot 1, money 150",
        "Shop: the member select of Cleave: Ada (Owned), Brann (Cannot learn), Cela (Cannot learn), Dorn "
        "(Cannot learn)",
        "Shop: the player leaves",
        "Event 'emberford_shop' ended: end kind 0"};
    const std::vector<std::string> lines = LinesWith({"Shop: ", "Event 'emberford_sh"});
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
    const std::shared_ptr<game::IdPairRecord> slot = SlotOf(*Ada(), 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetFirst()->GetId(), kCleave);
    EXPECT_EQ(slot->GetSecond()->GetId(), kCleaveScroll);
    EXPECT_EQ(OwnedCount(kCleaveScroll), 0) << "the scroll is learned, not carried";
    // The game's own lines are error-type entries labelled by their level ("[General] ..."); no other error.
    for (const eng::LogEntry& entry : console().entries())
        EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// A chosen slot that holds an ability asks before replacing it: cancel and the second answer go back to the
// member select with the cancel sound (902); the first answer goes on to the single purchase with decide (2),
// which puts the scroll in the slot.
TEST_F(ShopPlayTest, AChosenSlotThatHoldsAnAbilityAsksBeforeTheScrollReplacesIt) {
    ShopScreen* screen = OpenShop();
    ASSERT_NE(screen, nullptr);
    const game::MasterData& data = *game::MasterData::Instance();
    const std::shared_ptr<game::OwnedCharacter> ada = Ada();
    for (const auto& table : ada->SlotTables())
        if (table->GetKey() == 1)
            table->Set(1,
                       std::make_shared<game::IdPairRecord>(data.Get<game::AbilityRecord>(kHeldAbility),
                                                            data.Get<game::ContentRecord>(kHeldScroll), 0));
    const std::int32_t money = game::UserDataManager::Instance().GetMoney();
    ASSERT_NO_FATAL_FAILURE(OpenMemberSelect(screen));
    game::title::MemberSlotPicker* picker = screen->slotPanel();
    game::title::TwoOptionPanel* question = screen->confirmPanel();
    ASSERT_TRUE(picker != nullptr && question != nullptr);
    EXPECT_EQ(picker->cursor()->Index(), 1) << "the first empty slot";

    // Up onto the held slot each time: the member select puts the cursor back on the empty one.
    const auto askAgain = [&] {
        Press(eng::KeyCode::UpArrow);
        EXPECT_EQ(TapCounting(eng::KeyCode::Return, 2), 1);
        EXPECT_EQ(screen->state(), ShopScreen::kReplaceConfirm);
        EXPECT_TRUE(question->gameObject()->activeInHierarchy());
        EXPECT_EQ(question->CursorIndex(), 1) << "the second answer first";
    };
    askAgain();
    EXPECT_TRUE(Logged("Shop: replace Guard with Cleave?"));
    EXPECT_EQ(TapCounting(eng::KeyCode::Backspace, 902), 1);
    EXPECT_EQ(screen->state(), ShopScreen::kMemberSelect);
    EXPECT_FALSE(question->gameObject()->activeSelf());

    askAgain();
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 902), 1) << "the second answer";
    EXPECT_EQ(screen->state(), ShopScreen::kMemberSelect);
    EXPECT_EQ(SlotOf(*Ada(), 1)->GetFirst()->GetId(), kHeldAbility);

    askAgain();
    Press(eng::KeyCode::LeftArrow);
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 2), 1) << "the first answer";
    EXPECT_EQ(screen->state(), ShopScreen::kSinglePurchase);
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 7), 1) << "bought";
    EXPECT_EQ(screen->state(), ShopScreen::kBuyList);
    EXPECT_EQ(SlotOf(*Ada(), 1)->GetFirst()->GetId(), kCleave);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), money - 50);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// Each cancel goes back one step: the single purchase to the member select under the per-member rule, the
// member select to the list; an empty slot asks nothing; the single purchase's footer shows the ability's
// column 2; closing the shop in the member select hides the picker.
TEST_F(ShopPlayTest, TheMemberSelectStepsBackOneStateAtATimeAndClosesWithTheShop) {
    ShopScreen* screen = OpenShop();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game::ConfigManager::IsVariantRuleC()) << "the sample buys ability items per member";
    ASSERT_NO_FATAL_FAILURE(OpenMemberSelect(screen));
    game::title::MemberSlotPicker* picker = screen->slotPanel();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->gameObject()->activeInHierarchy());

    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 2), 1) << "an empty slot: decide once, no question";
    Frames(1);
    EXPECT_EQ(screen->state(), ShopScreen::kSinglePurchase);
    EXPECT_FALSE(screen->confirmPanel()->gameObject()->activeSelf());
    EXPECT_EQ(screen->singlePanel()->view->footerValue->text(), "1");
    EXPECT_EQ(screen->singlePanel()->maximum(), 1);

    EXPECT_EQ(TapCounting(eng::KeyCode::Backspace, 902), 1);
    EXPECT_EQ(screen->state(), ShopScreen::kMemberSelect);
    EXPECT_EQ(TapCounting(eng::KeyCode::Backspace, 902), 1);
    EXPECT_EQ(screen->state(), ShopScreen::kBuyList);
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    EXPECT_EQ(SlotOf(*Ada(), 1), nullptr) << "nothing bought";

    Press(eng::KeyCode::Return);
    ASSERT_EQ(screen->state(), ShopScreen::kMemberSelect);
    ShopScreenHost::Instance()->Close();
    EXPECT_EQ(screen->state(), ShopScreen::kIdle);
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    for (const auto& entry : picker->entries())
        EXPECT_FALSE(entry->click.onClick) << "the picker's clicks are cleared";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// Without the per-member rule the scroll skips the member select: decide opens the single purchase at once,
// whose cancel goes back to the list.
TEST_F(ShopPlayTest, WithoutThePerMemberRuleTheScrollGoesStraightToTheSinglePurchase) {
    ShopScreen* screen = OpenShop();
    ASSERT_NE(screen, nullptr);
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<PartyWideAbilityItems>());
    const std::int32_t money = game::UserDataManager::Instance().GetMoney();
    Frames(50);
    for (int i = 0; i < kCleaveRow; ++i)
        Press(eng::KeyCode::DownArrow);
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 2), 1);
    EXPECT_EQ(screen->state(), ShopScreen::kSinglePurchase);
    EXPECT_FALSE(screen->slotPanel()->gameObject()->activeSelf());
    EXPECT_EQ(TapCounting(eng::KeyCode::Backspace, 902), 1);
    EXPECT_EQ(screen->state(), ShopScreen::kBuyList);

    Press(eng::KeyCode::Return);
    ASSERT_EQ(screen->state(), ShopScreen::kSinglePurchase);
    EXPECT_EQ(TapCounting(eng::KeyCode::Return, 7), 1) << "bought";
    EXPECT_EQ(screen->state(), ShopScreen::kBuyList);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), money - 50);
    EXPECT_EQ(SlotOf(*Ada(), 1), nullptr) << "into no member's slot";
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<game::SampleVariantRules>());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
