/*
 * Drives a whole shop screen, loaded from hand-built parts, through opening, buying, selling,
 * equipping and leaving. SetUp loads tables, texts and cursors, hands the screen a copier that
 * builds a part for each key, and runs frames until the screen reports itself loaded. Calls such
 * as OnBuyDecided and OnCommand request a state that the next Update enters, so the tests follow
 * them with an Update before checking the new state. Money, items, rules and the build variant sit
 * in shared instances, which SetUp or the test itself resets.
 */
#include "game/menu/popups/ShopScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/EquipTargetList.h"
#include "game/menu/popups/QuantityPopup.h"
#include "game/menu/popups/ShopDetailPanel.h"
#include "game/menu/popups/ShopGoodsFixture.h"
#include "game/menu/popups/ShopGoodsPanel.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/menu/popups/ShopHeader.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/menu/popups/YesNoPopup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/ShopQuantityLimits.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/UiObjects.h"

namespace {

using game::ShopScreen;
using testing_support::Child;

// The sample's Emberford goods (shop 1) hold the Herb Tonic, the Clearwater and the Cleave lesson (an
// ability, bought into a slot).
constexpr std::int32_t kEmberfordShop = 1;
constexpr std::int32_t kTonicId = 1;
constexpr std::int32_t kClearwaterId = 3;
constexpr std::int32_t kCleaveId = 30;

// The size test has to come first: for a text of 2 characters and a tail of 3, the unsigned 2 - 3
// would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

eng::GameObject* MakeGoodsPanel(eng::GameObject* parent) {
    eng::GameObject* root = Child(parent, "Goods");
    game::ShopGoodsPanelView* view = shop_fixture::MakeGoodsPanelView(root);
    auto* panel = root->AddComponent<game::ShopGoodsPanel>();
    panel->view = view;
    // The panel makes its rows through a copier of its own, separate from the screen's. This one
    // ignores the key and returns a fixture row, so row keys do not show up in the fixture's list
    // of copied keys.
    panel->prefabCopier = [](const std::string&, eng::GameObject* rowParent) {
        return shop_fixture::MakeGoodsRow(rowParent);
    };
    return root;
}

// Builds the header with its labels, back button, popup layer and detail area but no backing. The
// view is filled before the header component receives it.
eng::GameObject* MakeHeader(eng::GameObject* parent) {
    eng::GameObject* root = Child(parent, "Header");
    auto* view = root->AddComponent<game::ShopHeaderView>();
    view->titleLabel = Child(root, "Title")->AddComponent<eng::Text>();
    view->moneyCaption = Child(root, "MoneyCaption")->AddComponent<eng::Text>();
    view->moneyLabel = Child(root, "Money")->AddComponent<eng::Text>();
    view->backButton = Child(root, "Back")->AddComponent<eng::Button>();
    view->helpLabel = Child(root, "Help")->AddComponent<eng::Text>();
    view->popupLayer = Child(root, "Popups");
    view->detailArea = Child(root, "Details");
    root->AddComponent<game::ShopHeader>()->view = view;
    return root;
}

// Buys ability items straight into a member's slot.
class BuysIntoSlots final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsVariantRuleC() const override { return true; }
};

// Stores sound ids in the order they are requested instead of playing them. The tests mostly look
// at sounds.back(), which needs at least one earlier sound, and clear the list when they must show
// that a call stayed silent.
class RecordingShopScreen : public ShopScreen {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// The sample's tables and texts, and a shop screen loaded from plain copies of its parts.
class ShopScreenTest : public MasterDataTestBase {
protected:
    // The order matters: tables, texts and cursors are in place before the screen object exists,
    // and the screen's areas and copier are set before the first frame runs, because the screen
    // begins to copy its parts during RunUntil.
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::ConfigManager::Instance().SetLanguageId(2);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        eng::Coroutine texts = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&texts] { return texts.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);
        // The user data is shared by all tests in the process. Starting from a cleared state lets
        // them compare absolute amounts, such as money equal to exactly two sell prices after
        // selling two items.
        game::UserDataManager::Instance().Clear();
        eng::GameObject* root = eng::GameObject::CreateUI("Shop");
        screen = root->AddComponent<RecordingShopScreen>();
        screen->panelArea = Child(root, "Panels");
        screen->headerArea = Child(root, "HeaderArea");
        screen->prefabCopier = [this](const std::string& key, eng::GameObject* parent) {
            return Copy(key, parent);
        };
        // Leaving the shop is only counted here and nothing closes the screen, so a test can go on
        // using it after an end request.
        screen->endRequest = [this] { ++ends; };
        // The engine starts the screen, which loads its parts over a few frames.
        ASSERT_TRUE(host.RunUntil([this] { return screen->loaded(); }, 60));
        ASSERT_TRUE(screen->loaded());
    }

    // Stands in for the prefab loader. Each key is recorded before its part is built, so the list
    // holds the keys in the order asked for. Goods panels are matched by suffix because their
    // prefix changes with the category, while the other parts are matched by their full key. A key
    // that fits no case gives a bare object without a component.
    eng::GameObject* Copy(const std::string& key, eng::GameObject* parent) {
        keys.push_back(key);
        if (EndsWith(key, ShopScreen::kGoodsPanelSuffix))
            return MakeGoodsPanel(parent);
        if (key == ShopScreen::kHeaderKey)
            return MakeHeader(parent);
        eng::GameObject* made = Child(parent, key);
        // The count popup and the ability's purchase popup are two objects of the same component
        // type, told apart only by their key.
        if (key == ShopScreen::kQuantityPopupKey || key == ShopScreen::kPurchasePopupKey)
            made->AddComponent<game::QuantityPopup>();
        else if (key == ShopScreen::kYesNoPopupKey)
            made->AddComponent<game::YesNoPopup>();
        else if (key == ShopScreen::kDetailPanelKey)
            made->AddComponent<game::ShopDetailPanel>();
        else if (key == ShopScreen::kEquipTargetListKey)
            made->AddComponent<game::EquipTargetList>();
        return made;
    }

    // Opens shop 1 and runs one Update, so the buy state has been entered when the test goes on.
    void OpenEmberford() {
        screen->Open("Emberford's Goods", game::ShopRules::GetLineup(kEmberfordShop));
        screen->Update();
    }
    std::string Help() const { return screen->header()->view->helpLabel->text(); }
    static std::int32_t Money() { return game::UserDataManager::Instance().GetMoney(); }
    // Gives 0 for an item that has no entry, so a test reads "never bought" and "none left" in the
    // same way.
    static std::int32_t Owned(std::int32_t id) {
        for (const auto& item : game::UserDataManager::Instance().GetAllItems())
            if (item->GetItemId() == id)
                return item->GetCount();
        return 0;
    }
    // Finds a record in shop 1's current lineup. The result refers into a static vector that the
    // next call refills, so a reference from an earlier call must not be used after another one.
    // An unknown id throws, which fails the test at the lookup and not later on a wrong record.
    static const game::RecordHolder& Goods(std::int32_t id) {
        static std::vector<game::RecordHolder> lineup;
        lineup = game::ShopRules::GetLineup(kEmberfordShop);
        for (const game::RecordHolder& entry : lineup)
            if (entry.GetRecordId() == id)
                return entry;
        throw std::runtime_error("no such goods");
    }

    RecordingShopScreen* screen = nullptr;
    std::vector<std::string> keys;
    int ends = 0;
};

TEST_F(ShopScreenTest, LoadingBuildsEveryPartHiddenAndOpeningShowsTheBuyList) {
    EXPECT_EQ(screen->currentState(), ShopScreen::kIdle);
    // Types 1, 2, 3, 4 and 8 are the buying categories, and 0 is the panel that the selling state
    // shows.
    for (const std::int32_t type : {1, 2, 3, 4, 8, 0})
        EXPECT_NE(screen->GoodsPanel(type), nullptr) << type;
    EXPECT_EQ(keys.front(), "shop_items_pointer_panel");
    // There are fewer detail panels than goods panels: only kinds 2, 4 and 8 have one, and types
    // are mapped onto them when shown.
    for (const std::int32_t kind : {2, 4, 8})
        EXPECT_NE(screen->DetailPanel(kind), nullptr) << kind;
    EXPECT_FALSE(screen->header()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->equipTargetList()->gameObject()->activeSelf());
    // An opener loads what PrefabKeys names before it makes the screen: each key the loading copied, once.
    const std::vector<std::string> named = ShopScreen::PrefabKeys();
    // A key that was copied but is not named fails the first loop, and a key that is named twice
    // fails the second.
    for (const std::string& key : keys)
        EXPECT_NE(std::find(named.begin(), named.end(), key), named.end()) << key;
    for (const std::string& key : named)
        EXPECT_EQ(std::count(named.begin(), named.end(), key), 1) << key;

    OpenEmberford();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);
    EXPECT_EQ(screen->shopType(), 1);
    EXPECT_EQ(screen->activeGoodsPanel(), screen->GoodsPanel(1));
    for (const std::int32_t type : {2, 3, 4, 8, 0})
        EXPECT_FALSE(screen->GoodsPanel(type)->gameObject()->activeSelf()) << type;
    EXPECT_EQ(screen->activeDetailPanel(), nullptr) << "an item shop has no member panel";
    EXPECT_TRUE(screen->header()->gameObject()->activeSelf());
    EXPECT_EQ(screen->header()->view->titleLabel->text(), "Emberford's Goods");
    EXPECT_FALSE(Help().empty());

    // An empty lineup is an item shop too.
    screen->Open("Nothing", {});
    // The type is already set when Open returns, with no Update in between.
    EXPECT_EQ(screen->shopType(), 1);

    // Close works at once: the state is idle and the panel area hidden without waiting for an
    // Update, unlike the changes that go through a request.
    screen->Close();
    EXPECT_EQ(screen->currentState(), ShopScreen::kIdle);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_FALSE(screen->panelArea->activeSelf());
}

TEST_F(ShopScreenTest, DetailKindsFollowTheShopType) {
    const struct {
        std::int32_t type;
        std::int32_t kind;  // 0: none shown
    } cases[] = {{1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {7, 0}};
    // All three panels are switched on before each case, so a hidden one shows that
    // ShowDetailPanel turned it off. For type 3, kind 2 stays on while 4 and 8 go off; for types 1
    // and 7, all three go off.
    for (const auto& c : cases) {
        for (const std::int32_t kind : {2, 4, 8})
            screen->DetailPanel(kind)->gameObject()->SetActive(true);
        screen->ShowDetailPanel(c.type);
        for (const std::int32_t kind : {2, 4, 8})
            EXPECT_EQ(screen->DetailPanel(kind)->gameObject()->activeSelf(), kind == c.kind)
                << "type " << c.type << " kind " << kind;
    }
}

class SixthVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

// A goods panel whose prefab is missing keeps an empty entry in the panel table, named in one error line,
// and the loading goes on without waiting for it; build variant 6 loads the wide detail panel's key.
TEST_F(ShopScreenTest, AMissingGoodsPanelLeavesAnEmptyEntryAndVariantSixLoadsTheWideDetailPanel) {
    // The variant has to be installed before the second screen begins to load, since it decides
    // which detail panel key is asked for. It is taken out again as soon as the loading is over.
    game::BuildVariantHolder::Instance().Install(std::make_unique<SixthVariant>());
    const std::string missing = game::ShopRules::GetCategoryAssetPrefix(4) + ShopScreen::kGoodsPanelSuffix;
    // The screen made in SetUp has already recorded the normal detail panel's key. Without this
    // clear, the last check, which wants that key absent, would find the old entry.
    keys.clear();
    eng::GameObject* root = eng::GameObject::CreateUI("OtherShop");
    auto* other = root->AddComponent<RecordingShopScreen>();
    other->panelArea = Child(root, "Panels");
    other->headerArea = Child(root, "HeaderArea");
    other->prefabCopier = [this, missing](const std::string& key, eng::GameObject* parent) {
        // The missing key gives null without reaching Copy, so it is not recorded; every other key
        // is built as usual.
        return key == missing ? nullptr : Copy(key, parent);
    };
    ASSERT_TRUE(host.RunUntil([other] { return other->loaded(); }, 60));
    game::BuildVariantHolder::Instance().Install(nullptr);

    // Type 4 keeps its place in the table although its panel is null, so code that walks the types
    // has to expect a null panel.
    EXPECT_EQ(other->GoodsPanelTypes(), (std::vector<std::int32_t>{1, 2, 3, 4, 8, 0}));
    EXPECT_EQ(other->GoodsPanel(4), nullptr);
    for (const std::int32_t type : {1, 2, 3, 8, 0})
        EXPECT_NE(other->GoodsPanel(type), nullptr) << type;
    EXPECT_TRUE(console().Contains("Shop screen: the prefab ui_menu_window/" + missing + " is missing"));
    EXPECT_EQ(other->currentState(), ShopScreen::kIdle);
    EXPECT_NE(std::find(keys.begin(), keys.end(), ShopScreen::kWideDetailPanelKey), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), ShopScreen::kDetailPanelKey), keys.end());
}

TEST_F(ShopScreenTest, BuyingACountOfAnItemPaysThroughTheShopRules) {
    game::PartyRules::AddMoney(1000);
    OpenEmberford();
    const game::RecordHolder& tonic = Goods(kTonicId);

    screen->OnBuyDecided(kTonicId);
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kDecideSound);
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy) << "the change waits for the next frame";
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kBuyQuantity);
    game::QuantityPopup* popup = screen->quantityPopup();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // The popup's upper limit has to agree with the shop's own limit for this record, so the
    // player cannot step to a count the limits rule out.
    EXPECT_EQ(popup->maximum(), game::ShopQuantityLimits::MaxBuyCount(tonic));
    EXPECT_EQ(popup->count(), 1);

    // Back does nothing while a popup is up.
    screen->sounds.clear();
    screen->OnBack();
    EXPECT_TRUE(screen->sounds.empty());
    EXPECT_EQ(ends, 0);

    popup->StepUp();
    popup->StepUp();
    ASSERT_EQ(popup->count(), 3);
    // Decide carries out the trade within the call: the money, the item count, the sound and the
    // hidden popup can all be checked before the next Update. Only the return to the buy list
    // waits for that Update. The count starts at 1, so two steps give 3 and the price is paid
    // three times.
    popup->Decide();
    EXPECT_EQ(Money(), 1000 - 3 * tonic.GetUnitPrice());
    EXPECT_EQ(Owned(kTonicId), 3);
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kTradeSound);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);
    EXPECT_EQ(screen->header()->view->moneyLabel->text(), std::to_string(Money()));

    // Cancelling the count goes back to the list without a trade.
    screen->OnBuyDecided(kClearwaterId);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kBuyQuantity);
    popup->Cancel();
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kCancelSound);
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);
    EXPECT_EQ(Owned(kClearwaterId), 0);
}

TEST_F(ShopScreenTest, WithoutMoneyTheBuyListRefusesAndStays) {
    // No money is added here, and SetUp has cleared the user data, so the player cannot pay for
    // even one tonic.
    OpenEmberford();
    screen->OnBuyDecided(kTonicId);
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kRefusalSound);
    // This Update would enter a requested state. Staying in the buy list shows that the refusal
    // requested none.
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);
    screen->OnBuyDecided(999);  // not among the goods
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kRefusalSound);
}

TEST_F(ShopScreenTest, ARefusedTradeLeavesMoneyItemsAndThePopupAsTheyWere) {
    game::PartyRules::AddMoney(1000);
    OpenEmberford();
    screen->OnBuyDecided(kTonicId);
    screen->Update();
    game::QuantityPopup* popup = screen->quantityPopup();
    // The money goes between the count's opening and its decide.
    game::UserDataManager::Instance().SetMoney(0);
    // The popup opened while the player could pay, so the refusal has to come from a new check at
    // the moment of the decision. It stays open, and the state remains the quantity choice even
    // after an Update.
    popup->Decide();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Owned(kTonicId), 0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuyQuantity);
}

TEST_F(ShopScreenTest, SellingACountRaisesTheMoneyAtTheSellPrice) {
    game::PartyRules::AddItemById(kTonicId, 5);
    OpenEmberford();
    // Command 2 switches to selling, which uses panel 0 and a list made from what the player owns.
    screen->OnCommand(2);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kSell);
    EXPECT_EQ(screen->activeGoodsPanel(), screen->GoodsPanel(0));
    // The size has to be asserted before the entry is read, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(screen->sellList().size(), 1u);
    // The sell price is read from the sell list's own entry through GetStatG, not through
    // GetUnitPrice, which the buying tests use for the cost.
    const std::int32_t sellPrice = screen->sellList().front()->GetStatG();

    screen->OnSellDecided(kTonicId);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kSellQuantity);
    game::QuantityPopup* popup = screen->quantityPopup();
    EXPECT_EQ(popup->maximum(), 5);
    // One step takes the count from 1 to 2, so of the five tonics three are left and the money is
    // exactly two sell prices.
    popup->StepUp();
    popup->Decide();
    EXPECT_EQ(Owned(kTonicId), 3);
    EXPECT_EQ(Money(), 2 * sellPrice);
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kTradeSound);
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kSell);

    screen->OnSellDecided(kClearwaterId);  // not owned
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kRefusalSound);
}

TEST_F(ShopScreenTest, AnAbilityIsBoughtOnceThroughThePurchasePopup) {
    // With rule C on, the same purchase would go to the target choice first, so the test stops
    // here if another set of rules is still installed.
    ASSERT_FALSE(game::ConfigManager::IsVariantRuleC());
    game::PartyRules::AddMoney(5000);
    OpenEmberford();
    const game::RecordHolder& cleave = Goods(kCleaveId);
    // The kind decides the path: a record of kind 4 opens the purchase popup, while the tonic in
    // the other tests opens the count popup.
    ASSERT_EQ(cleave.GetRecordKind(), 4);
    screen->OnBuyDecided(kCleaveId);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kPurchase);
    game::QuantityPopup* popup = screen->purchasePopup();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    popup->Cancel();
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy)
        << "without buy-and-equip the cancel is back to the list";
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // The same popup is used again after the cancel, so this also shows that a cancelled purchase
    // leaves nothing behind that blocks the next one.
    screen->OnBuyDecided(kCleaveId);
    screen->Update();
    popup->Decide();
    EXPECT_EQ(Money(), 5000 - cleave.GetUnitPrice());
    EXPECT_FALSE(game::ShopRules::CanBuyOne(cleave)) << "the party holds the ability now";
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "leaving the purchase hides its popup";
    screen->OnBuyDecided(kCleaveId);
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kRefusalSound);
}

TEST_F(ShopScreenTest, BuyAndEquipGoesThroughTheTargetChoiceAndARefusedSlotKeepsThePopup) {
    // Rule C is read when a purchase is decided, so the rules go in before the first OnBuyDecided.
    // They turn the way to an ability from list and purchase into list, target and purchase.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<BuysIntoSlots>());
    game::PartyRules::AddMoney(5000);
    OpenEmberford();
    const std::string listHelp = Help();
    screen->OnBuyDecided(kCleaveId);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kEquipTarget);
    EXPECT_TRUE(screen->equipTargetList()->gameObject()->activeSelf());
    // The goods panel is still the active one while the targets are shown. It is only hidden, so
    // going back needs no new choice of panel.
    EXPECT_FALSE(screen->activeGoodsPanel()->gameObject()->activeSelf());
    EXPECT_NE(Help(), listHelp);
    screen->OnBack();  // the target choice's back action returns to the list
    EXPECT_EQ(ends, 0);
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kBuy);

    screen->OnBuyDecided(kCleaveId);
    screen->Update();
    // No slot holds an ability yet: the confirmation goes straight on to the purchase.
    screen->RequestState(ShopScreen::kConfirmReplace);
    screen->Update();
    EXPECT_EQ(screen->requestedState(), ShopScreen::kPurchase);
    EXPECT_FALSE(screen->yesNoPopup()->gameObject()->activeSelf());
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kPurchase);
    game::QuantityPopup* popup = screen->purchasePopup();
    popup->Decide();  // no member was chosen: the rules refuse
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kPurchase);
    popup->Cancel();
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kEquipTarget)
        << "with buy-and-equip the cancel is back to the targets";
    // The hub outlives this test, and the test of a plain ability purchase asserts that rule C is
    // off, so the rules have to be removed here.
    game::ServiceHub::Instance().SetVariantRules(nullptr);
}

TEST_F(ShopScreenTest, BackLeavesTheShopAndTheEquipmentMenuReturnsToTheStateBefore) {
    OpenEmberford();
    screen->OnBack();
    EXPECT_EQ(screen->sounds.back(), ShopScreen::kCancelSound);
    EXPECT_EQ(ends, 1);
    // Command 4 asks to leave just as the back action does, which brings the count from 1 to 2.
    screen->OnCommand(4);
    EXPECT_EQ(ends, 2);
    screen->OnCommand(9);  // unknown: nothing
    EXPECT_EQ(screen->requestedState(), ShopScreen::kBuy);

    std::function<void()> closeMenu;
    // The opener only keeps the callback it is given, so the test decides when the equipment menu
    // closes and can look at the screen while it is open.
    screen->equipmentMenuOpener = [&closeMenu](std::function<void()> closed) {
        closeMenu = std::move(closed);
    };
    // The screen is moved to selling first. The shop opens in the buy state, so a return to
    // selling can only come from a remembered state and not from a default.
    screen->OnCommand(2);
    screen->Update();
    screen->OnCommand(3);
    screen->Update();
    ASSERT_EQ(screen->currentState(), ShopScreen::kEquipMenu);
    EXPECT_TRUE(screen->subScreenOpen());
    EXPECT_FALSE(screen->panelArea->activeSelf());
    // Calling an empty std::function throws, so the test first makes sure that the opener really
    // received a callback.
    ASSERT_TRUE(closeMenu);
    // The callback clears the sub-screen flag and shows the panel area again at once, but the
    // earlier state is entered only by the next Update.
    closeMenu();
    EXPECT_FALSE(screen->subScreenOpen());
    EXPECT_TRUE(screen->panelArea->activeSelf());
    screen->Update();
    EXPECT_EQ(screen->currentState(), ShopScreen::kSell);
}

}  // namespace
