// The pointer family's shop in the running game, played by the mouse on a desktop with the pointer-driven
// interface (apps/kestrel/input/pointer_shop_visit.txt): Emberford's shop keeper opens shop 1 through the
// pointer shop's host in place of the key shop; a click on the tonic's row and the count popup buy two Herb
// Tonics, a sale of one raises the money by its sell price, and Leave ends the visit and the event. The
// smith's shop 4 shows the members' panel; there the count popup's cancel returns to the list, the Bronze
// Sword is bought, and the Hunting Knife, which the money left no longer covers, is refused with sound 4 and
// the list kept. Its Equipment command opens the field menu's equipment page over the shop, and leaving that
// page brings the shop back on its buy list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/native/sound/VornFake.h"
#include "engine/native/sound/VornWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/SamplePointerShopPrefabs.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/popups/PointerShopHost.h"
#include "game/menu/popups/QuantityPopup.h"
#include "game/menu/popups/ShopDetailPanel.h"
#include "game/menu/popups/ShopGoodsPanel.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopHeader.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/menu/popups/ShopMemberRow.h"
#include "game/menu/popups/ShopScreen.h"
#include "game/menu/title/ShopScreenHost.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"

namespace {

using game::PointerShopHost;

constexpr std::int32_t kPointerShopTonic = 1;
constexpr std::int32_t kPointerShopTonicPrice = 30;
constexpr std::int32_t kPointerShopTonicSellPrice = 15;
constexpr std::int32_t kSmithyVest = 14;
constexpr std::int32_t kSmithySword = 11;
constexpr std::int32_t kSmithySwordPrice = 120;
constexpr std::int32_t kSmithyKnife = 13;
// The sample's sounds of the shop's effects 902 (cancel) and 4 (refusal), by their played names.
constexpr const char* kCancelSound = "cancel";
constexpr const char* kRefusalSound = "cursor";

class PointerShopPlayTest : public EngineTest {
protected:
    bool Logged(const std::string& text) { return console().Contains(text); }
    std::string Log() {
        std::string all;
        for (const eng::LogEntry& entry : console().entries())
            all += entry.text + "\n";
        return all;
    }
    void RunTo(std::int64_t frame) {
        host.RunUntil([frame] { return eng::Time::frameCount() >= frame; }, 2000);
    }
    static std::int32_t Money() { return game::UserDataManager::Instance().GetMoney(); }
    // The sound engine's plays so far, by the played sound's name.
    static std::vector<std::string> PlayedSounds() {
        const eng::vorn::VornFake& fake = eng::vorn::VornFake::Current();
        std::vector<std::string> names;
        for (const eng::vorn::VornCall& call : fake.Calls("vornSoundPlay")) {
            const auto* sound = call.args.empty()
                                    ? nullptr
                                    : fake.FindSound(static_cast<eng::vorn::VornHandle>(call.args[0]));
            names.push_back(sound != nullptr ? sound->item.name : std::string());
        }
        return names;
    }
    static std::vector<std::string> PlayedSince(std::size_t from) {
        std::vector<std::string> names = PlayedSounds();
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(from, names.size())));
        return names;
    }
    static std::int32_t OwnedCount(std::int32_t itemId) {
        for (const auto& item : game::UserDataManager::Instance().GetAllItems())
            if (item != nullptr && item->GetItemId() == itemId)
                return item->GetCount();
        return 0;
    }
};

TEST_F(PointerShopPlayTest,
       TheKeeperTradesThroughThePointerShopAndTheSmithsEquipmentCommandOpensTheMenuPage) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/pointer_shop_visit.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    EXPECT_TRUE(warnings.empty());

    RunTo(1060);
    ASSERT_TRUE(Logged("Pointer shop: shop 1 opened")) << Log();
    EXPECT_FALSE(game::title::ShopScreenHost::HasInstance()) << "the pointer family opens its own shop";
    ASSERT_TRUE(PointerShopHost::HasInstance());
    PointerShopHost* shop = PointerShopHost::Instance().get();
    game::ShopScreen* screen = shop->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_EQ(screen->shopType(), 1);
    ASSERT_NE(screen->activeGoodsPanel(), nullptr);
    EXPECT_EQ(screen->activeGoodsPanel(), screen->GoodsPanel(1));
    EXPECT_TRUE(screen->activeGoodsPanel()->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->activeDetailPanel(), nullptr) << "an item shop shows no members' panel";
    ASSERT_NE(screen->header(), nullptr);
    EXPECT_FALSE(screen->header()->view->titleLabel->text().empty());
    EXPECT_EQ(Money(), 200);
    const std::int32_t tonics = OwnedCount(kPointerShopTonic);

    // The goods rows stand one below the other, each where the pointer reaches it.
    game::ShopGoodsPanel* goods = screen->activeGoodsPanel();
    ASSERT_GE(goods->RowCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        game::ShopGoodsRow* row = goods->RowAt(i);
        ASSERT_NE(row, nullptr);
        const float y = game::SamplePointerShopPrefabs::kGoodsRowY -
                        game::SamplePointerShopPrefabs::kGoodsRowPitch * static_cast<float>(i);
        const eng::GameObject* hit =
            eng::EventSystem::RaycastTop({game::SamplePointerShopPrefabs::kGoodsRowX, y});
        ASSERT_NE(hit, nullptr) << "row " << i;
        EXPECT_TRUE(hit->transform()->IsChildOf(row->transform())) << "row " << i;
    }

    // A click on the tonic's row, the selected one, decides it and opens the count popup on 1; the up area
    // raises it to 2; decide buys them.
    RunTo(1100);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuyQuantity);
    EXPECT_EQ(screen->selectedId(), kPointerShopTonic);
    game::QuantityPopup* popup = screen->quantityPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->count(), 1);
    RunTo(1130);
    EXPECT_EQ(popup->count(), 2);
    RunTo(1160);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_EQ(Money(), 200 - 2 * kPointerShopTonicPrice);
    EXPECT_EQ(OwnedCount(kPointerShopTonic), tonics + 2);

    // Sell shows the sell list on the tonic; decide and decide sell one.
    RunTo(1190);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kSell);
    RunTo(1215);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kSellQuantity);
    RunTo(1250);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kSell);
    EXPECT_EQ(Money(), 200 - 2 * kPointerShopTonicPrice + kPointerShopTonicSellPrice);
    EXPECT_EQ(OwnedCount(kPointerShopTonic), tonics + 1);

    // Leave closes the visit and the keeper's event ends.
    RunTo(1290);
    EXPECT_TRUE(Logged("Pointer shop: closed")) << Log();
    EXPECT_TRUE(Logged("Event 'emberford_shop' ended")) << Log();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kIdle);

    // The smithy: a gear shop, the members' panel beside its list with a row per party member.
    RunTo(1395);
    ASSERT_TRUE(Logged("Pointer shop: shop 4 opened")) << Log();
    EXPECT_EQ(shop->screen(), screen) << "the second visit reuses the screen";
    EXPECT_EQ(screen->shopType(), 2);
    game::ShopDetailPanel* detail = screen->activeDetailPanel();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail, screen->DetailPanel(2));
    EXPECT_TRUE(detail->gameObject()->activeInHierarchy());
    int shownRows = 0;
    for (std::size_t i = 0; detail->RowAt(i) != nullptr; ++i)
        shownRows += detail->RowAt(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownRows, 4);
    const std::int32_t money = Money();
    const std::int32_t swords = OwnedCount(kSmithySword);

    // The vest's row: a first click selects it, a second decides it and the count popup opens; its cancel
    // closes it with sound 902 and the list is back.
    RunTo(1420);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    RunTo(1450);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuyQuantity);
    EXPECT_EQ(screen->selectedId(), kSmithyVest);
    ASSERT_NE(screen->quantityPopup(), nullptr);
    EXPECT_TRUE(screen->quantityPopup()->gameObject()->activeInHierarchy());
    const std::size_t beforeCancel = PlayedSounds().size();
    RunTo(1480);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_FALSE(screen->quantityPopup()->gameObject()->activeInHierarchy());
    EXPECT_EQ(PlayedSince(beforeCancel), std::vector<std::string>{kCancelSound});
    EXPECT_EQ(Money(), money);

    // The sword is bought through the count popup.
    RunTo(1540);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuyQuantity);
    EXPECT_EQ(screen->selectedId(), kSmithySword);
    RunTo(1570);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_EQ(Money(), money - kSmithySwordPrice);
    EXPECT_EQ(OwnedCount(kSmithySword), swords + 1);

    // The knife costs more than is left: a first click selects it, and deciding it plays the refusal alone
    // and keeps the list, no popup.
    RunTo(1600);
    EXPECT_EQ(screen->selectedId(), kSmithySword) << "selecting a row decides nothing";
    const std::size_t beforeKnife = PlayedSounds().size();
    RunTo(1630);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_EQ(screen->requestedState(), game::ShopScreen::kBuy);
    EXPECT_EQ(screen->selectedId(), kSmithyKnife);
    EXPECT_FALSE(screen->quantityPopup()->gameObject()->activeInHierarchy());
    EXPECT_EQ(PlayedSince(beforeKnife), std::vector<std::string>{kRefusalSound});
    EXPECT_EQ(Money(), money - kSmithySwordPrice);

    // Equipment opens the field menu's equipment page over the hidden shop; its back button returns.
    RunTo(1670);
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kEquipMenu);
    EXPECT_TRUE(screen->subScreenOpen());
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(frame->currentKind(), PointerShopHost::kEquipmentPage);
    EXPECT_FALSE(screen->panelArea->activeSelf());
    RunTo(1730);
    EXPECT_FALSE(frame->isOpen());
    EXPECT_FALSE(screen->subScreenOpen());
    EXPECT_EQ(screen->currentState(), game::ShopScreen::kBuy);
    EXPECT_TRUE(screen->panelArea->activeSelf());

    RunTo(1800);
    EXPECT_TRUE(Logged("Event 'emberford_smithy' ended")) << Log();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    // Every part the screen copies was named and loaded.
    EXPECT_FALSE(Logged("Shop screen: the prefab")) << Log();
    EXPECT_FALSE(Logged("PointerShopHost:")) << Log();
}

}  // namespace
