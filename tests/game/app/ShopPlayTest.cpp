// The key shop in the running game, played by keys alone (apps/kestrel/input/visit_town_shop.txt):
// Emberford's shop keeper opens shop 1 through its host on the UI scene's managers; the count picker buys two
// Herb Tonics and a sale of one raises the money by its sell price; the member page opens and its `left`
// brings the commands back, on a second visit too; leaving ends the event. The smith opens shop 4, whose
// Bronze Sword row previews the four members and, once bought, shows it owned.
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
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/ShopScreen.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using game::title::ShopScreen;
using game::title::ShopScreenHost;

constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kBronzeSword = 11;

class ShopPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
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

    // The smithy: the sword's preview lists the party, and the bought sword's row shows it owned.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Shop: bought 1 x Bronze Sword"); }, 250));
    EXPECT_EQ(screen->shopType(), 2);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 200 - 60 + 15 - 120);
    EXPECT_EQ(OwnedCount(kBronzeSword), 2) << "the sword Ada starts wearing and the one bought";
    ASSERT_TRUE(host.RunUntil([&] { return screen->state() == ShopScreen::kBuyList; }, 5));
    game::title::ShopListPanel* panel = screen->listPanel();
    ASSERT_TRUE(panel != nullptr && panel->list);
    const game::title::ShopItemRow* swordRow = panel->list->itemRows().front().get();
    ASSERT_EQ(swordRow->id(), kBronzeSword);
    EXPECT_EQ(swordRow->view->ownedText->text(), "2");

    ASSERT_TRUE(host.RunUntil([&] { return Logged("Event 'emberford_smithy' ended"); }, 200));
    const std::vector<std::string> expected{
        "Event 'emberford_shop' started", "Shop: 'Emberford's Goods' opened, shop type 1, 6 goods, money 200",
        "Shop: bought 2 x Herb Tonic, money 140", "Shop: sold 1 x Herb Tonic, money 155",
        "Shop: the member page opened", "Shop: the member page was left",
        // Entered again, the page still answers its `left` once: the shop holds one handler.
        "Shop: the member page opened", "Shop: the member page was left", "Shop: the player leaves",
        "Event 'emberford_shop' ended: end kind 0", "Event 'emberford_smithy' started",
        "Shop: 'Emberford's Smithy' opened, shop type 2, 2 goods, money 155",
        "Shop: the members' preview of Bronze Sword for Ada, Brann, Cela, Dorn: better for none, worse for "
        "none",
        "Shop: bought 1 x Bronze Sword, money 35", "Shop: the player leaves",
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

}  // namespace
