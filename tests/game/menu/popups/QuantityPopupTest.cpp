/*
 * Drives a quantity popup through its arrows, hold events and answer buttons, and checks the
 * count, the total and the callbacks. The fixture loads copied master data with a lowered money
 * cap, fills in the view and then initializes the popup. Each test starts from Open, which can be
 * called again on the same popup with a new price and maximum. Price hooks and build variants live
 * in process-wide singletons, so TearDown empties them.
 */
#include "game/menu/popups/QuantityPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ValueScaleProvider.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/popups/QuantityPopupView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "support/UiObjects.h"

namespace {

using game::QuantityPopup;
using testing_support::Child;

// Stores the sound ids instead of passing them on, so a test can see which sound came last.
class RecordingQuantityPopup : public QuantityPopup {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// A price hook that charges double.
class DoublePrice final : public game::ValueScaleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t Scale(std::int32_t a, std::int32_t b) const override { return 2 * a * b; }
};

// Reports a chosen variant id, which lets a test switch the popup's step rule through
// BuildVariantHolder.
class QuantityVariant final : public game::BuildVariantSource {
public:
    explicit QuantityVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The sample's tables with a money cap of 3000, and a popup over every part of its view.
class ShopQuantityPopupTest : public CopiedDataTest {
protected:
    // The constants must be rewritten before LoadAll reads them. The view must be complete before
    // the popup gets it and is initialized.
    void SetUp() override {
        const auto path = copy.root() / "master" / "game_constant.csv";
        std::string constants = master_test::ReadFile(path);
        const std::string cap = "MaxMoney,9999999,";
        // If the row is not in the table, find returns npos and replace throws std::out_of_range,
        // so a changed sample stops here instead of running with the wrong cap.
        constants.replace(constants.find(cap), cap.size(), "MaxMoney,3000,");
        master_test::WriteFile(path, constants);
        ASSERT_TRUE(LoadAll());
        eng::GameObject* root = eng::GameObject::CreateUI("Quantity");
        view = root->AddComponent<game::QuantityPopupView>();
        // The list holds the addresses of the view's members, so assigning through the pointer
        // fills the view itself.
        for (auto* label : {&view->promptLabel, &view->moneyCaption, &view->secondCaption, &view->countLabel,
                            &view->totalLabel, &view->firstAnswerLabel, &view->secondAnswerLabel,
                            &view->valueCaption, &view->valueLabel})
            *label = Child(root, "Label")->AddComponent<eng::Text>();
        auto* name = Child(root, "Name")->AddComponent<game::IconLabelView>();
        name->label = Child(name->gameObject(), "Text")->AddComponent<eng::Text>();
        view->nameLabel = name;
        for (auto* button : {&view->upArrow, &view->downArrow, &view->firstAnswer, &view->secondAnswer})
            *button = Child(root, "Button")->AddComponent<eng::Button>();
        view->upHold = Child(root, "UpHold")->AddComponent<game::PressHoldEvents>();
        view->downHold = Child(root, "DownHold")->AddComponent<game::PressHoldEvents>();
        popup = root->AddComponent<RecordingQuantityPopup>();
        popup->view = view;
        popup->Initialize();
    }
    // Both singletons outlive the fixture. A hook or variant left installed would change prices or
    // steps in the next test.
    void TearDown() override {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookM, nullptr);
        game::BuildVariantHolder::Instance().Install(nullptr);
    }
    // The 7 is the number that the value label shows. The callbacks record into decided and
    // cancelled, which are not cleared between two openings in one test.
    void Open(std::int32_t unitPrice, std::int32_t maximum, bool sell = false) {
        popup->Open(
            "Herb Tonic", unitPrice, maximum, 7, sell, "", "", "",
            [this](std::int32_t n) { decided.push_back(n); }, [this] { ++cancelled; }, 10, 99);
    }
    bool UpOn() const { return view->upArrow->interactable(); }
    bool DownOn() const { return view->downArrow->interactable(); }

    std::vector<std::int32_t> decided;
    int cancelled = 0;
    game::QuantityPopupView* view = nullptr;
    RecordingQuantityPopup* popup = nullptr;
};

TEST_F(ShopQuantityPopupTest, NothingToTradeOpensOnZeroWithBothArrowsOffAndRefusesTheDecide) {
    // A negative maximum is treated like zero: -4 also reads back as 0.
    for (const std::int32_t maximum : {0, -4}) {
        Open(30, maximum);
        EXPECT_EQ(popup->count(), 0) << maximum;
        EXPECT_EQ(popup->maximum(), 0) << maximum;
        EXPECT_EQ(view->totalLabel->text(), "0");
        EXPECT_FALSE(UpOn());
        EXPECT_FALSE(DownOn());
        // The second answer is the decide button and the first answer is the cancel.
        view->secondAnswer->onClick.Invoke();
        EXPECT_TRUE(decided.empty()) << maximum;
        EXPECT_EQ(popup->sounds.back(), QuantityPopup::kRefusalSound);
        EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popup stays";
    }
    view->firstAnswer->onClick.Invoke();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ShopQuantityPopupTest, TheCountStaysWithinOneAndTheMaximumAndTheDecideTakesIt) {
    Open(30, 3);
    EXPECT_EQ(popup->count(), 1);
    EXPECT_EQ(view->valueLabel->text(), "7");
    EXPECT_FALSE(DownOn());
    popup->StepDown();
    EXPECT_EQ(popup->count(), 1) << "down at 1 keeps 1";
    // The count starts at 1, so five steps would reach 6. It stops at 3, and the total is 30 x 3 =
    // 90.
    for (int i = 0; i < 5; ++i)
        popup->StepUp();
    EXPECT_EQ(popup->count(), 3);
    EXPECT_FALSE(UpOn());
    EXPECT_TRUE(DownOn());
    EXPECT_EQ(view->totalLabel->text(), "90");
    view->secondAnswer->onClick.Invoke();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{3}));
}

TEST_F(ShopQuantityPopupTest, TheTotalStopsAtTheMoneyCapAndASaleIgnoresThePriceHook) {
    Open(1000, 5);
    // Four steps take the count from 1 to the maximum of 5.
    for (int i = 0; i < 4; ++i)
        popup->StepUp();
    EXPECT_EQ(popup->GetTotal(), 3000) << "1000 x 5 above the cap shows the cap";

    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookM, std::make_shared<DoublePrice>());
    Open(100, 5);
    // One step makes the count 2, so the hook gives 2 x 100 x 2 = 400. The sale below has the same
    // count and gives 100 x 2 = 200 although the hook is still installed.
    popup->StepUp();
    EXPECT_EQ(view->totalLabel->text(), "400") << "a purchase pays the hook's price";
    Open(100, 5, true);
    popup->StepUp();
    EXPECT_EQ(view->totalLabel->text(), "200") << "a sale is unit x count";
}

TEST_F(ShopQuantityPopupTest, HoldingUpStepsOnThePressThenAfterTenFramesThenSevenAndNeverAtTheMaximum) {
    Open(10, 20);
    std::vector<int> stepFrames;
    view->upHold->Press();
    // The gaps add up to 10 + 7 = 17 frames, so three steps fit into frames 0 to 17 only when the
    // first one falls in frame 0.
    for (int frame = 0; frame < 18; ++frame) {
        // The count is read on both sides of a single frame, which ties a step to the frame it
        // happened in.
        const std::int32_t before = popup->count();
        Frames(1);
        if (popup->count() != before)
            stepFrames.push_back(frame);
    }
    view->upHold->Release();
    ASSERT_GE(stepFrames.size(), 3u);
    EXPECT_EQ(stepFrames[1] - stepFrames[0], 10);
    EXPECT_EQ(stepFrames[2] - stepFrames[1], 7);

    // With a maximum of 1 the count opens at its limit, so 30 held frames must leave it alone.
    Open(10, 1);
    view->upHold->Press();
    Frames(30);
    view->upHold->Release();
    EXPECT_EQ(popup->count(), 1) << "at the maximum the up arrow is off";
}

TEST_F(ShopQuantityPopupTest, TheGrowingMaximumVariantUndoesEveryStepWithoutAPurchaseHook) {
    // The holder takes ownership of the variant. No price hook is set here, and under this variant
    // both steps below leave the count at 1.
    game::BuildVariantHolder::Instance().Install(std::make_unique<QuantityVariant>(3));
    Open(10, 5);
    popup->StepUp();
    popup->StepUp();
    EXPECT_EQ(popup->count(), 1);
}

}  // namespace
