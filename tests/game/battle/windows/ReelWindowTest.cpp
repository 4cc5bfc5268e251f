/*
 * Checks reels that spin, stop on a symbol and glide to rest, and the window that runs three of
 * them in turn. A reel hands its symbols out to four items and recycles the items while spinning;
 * Stop chooses the item to land and sets the glide, which SettleBy then carries out. The window
 * lets one reel at a time answer clicks, and after the third stop Confirm delivers the result.
 * Rules come from a provider on the shared ServiceHub, which has to be set before Init fills the
 * reels.
 */
#include "game/battle/windows/ReelWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/windows/ReelItemView.h"
#include "game/battle/windows/ReelList.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/ReelRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "support/EngineTest.h"

namespace {

using game::ReelItem;
using game::ReelList;
using game::ReelWindow;

// A reel of four items 100 high in a viewport 300 high, on its own object.
ReelList* MakeReel(const std::string& name, std::vector<std::int32_t> symbols) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    auto* reel = object->AddComponent<ReelList>();
    reel->button = eng::GameObject::CreateUI(name + "Button")->AddComponent<eng::Button>();
    reel->viewportHeight = 300.0f;
    // The items start out without a view, so the reel's arithmetic is tested with no images
    // involved.
    reel->items.assign(4, ReelItem{0.0f, 100.0f, 0, 0.0f, 0.0f, {}});
    reel->SetSymbols(std::move(symbols));
    return reel;
}

// Reads the items in index order. That is top-down right after Reset, when item 0 is on top, but
// no longer once Spin has recycled an item.
std::vector<std::int32_t> SymbolsTopDown(const ReelList& reel) {
    std::vector<std::int32_t> shown;
    for (const ReelItem& item : reel.items)
        shown.push_back(item.symbol);
    return shown;
}

class ReelListTest : public EngineTest {};

// Reset fills the four items from the bottom with the last symbols, 5, 4, 3 and 2. Spinning goes
// on backwards from there: 1, then 0, then round to 5 again.
TEST_F(ReelListTest, ResetHandsSymbolsOutFromTheBottomAndSpinningRecyclesBackwards) {
    ReelList* reel = MakeReel("Reel", {0, 1, 2, 3, 4, 5});
    reel->Reset();
    EXPECT_EQ(SymbolsTopDown(*reel), (std::vector<std::int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(reel->TopItem(), 0);

    std::vector<std::int32_t> recycled;
    // The frame limit turns a reel that never recycles into a failed comparison instead of an
    // endless loop.
    for (int frame = 0; frame < 400 && recycled.size() < 3; ++frame) {
        const std::int32_t top = reel->TopItem();
        reel->Spin();
        // A change of the top item means that an item has just been moved up from the bottom; the
        // former top is then directly below it.
        if (reel->TopItem() != top) {
            const ReelItem& item = reel->items[static_cast<std::size_t>(reel->TopItem())];
            const ReelItem& below = reel->items[static_cast<std::size_t>(top)];
            EXPECT_FLOAT_EQ(item.y, below.y + item.height) << "a recycled item goes on top of the column";
            recycled.push_back(item.symbol);
        }
    }
    EXPECT_EQ(recycled, (std::vector<std::int32_t>{1, 0, 5}));
}

// Items at 0, -100, -200 and -300 with the stop line at -150: the candidates nearest first are the items at
// -100 (symbol b), then 0 (symbol a).
TEST_F(ReelListTest, StopPicksTheNextItemToReachTheLineOrAForcedSymbolNearby) {
    struct Case {
        std::string what;
        bool force;
        std::int32_t symbol;
        bool allowMatch;
        std::int32_t landed;
        float shiftOfFirst;
    };
    // The column moves as one, so the shift of item 0 tells which item lands. Bringing item 1 from
    // -100 to -150 moves item 0 by -50 as well; landing item 0 itself takes it from 0 to -150.
    const std::vector<Case> cases = {
        {"unforced: the next item", false, 9, true, 3, -50.0f},
        {"forced onto a symbol among the candidates", true, 2, true, 2, -150.0f},
        {"forced onto a symbol nowhere near: the next item", true, 7, true, 3, -50.0f},
        {"unforced landing on the symbol goes one further", false, 3, false, 2, -150.0f},
        {"unforced landing on the symbol is kept when a match is allowed", false, 3, true, 3, -50.0f},
    };
    for (const Case& c : cases) {
        // A new reel for each case, since Stop leaves a chosen item and a glide behind.
        ReelList* reel = MakeReel("Reel", {1, 2, 3, 4});
        reel->stopLineY = -150.0f;
        reel->Reset();
        ASSERT_EQ(SymbolsTopDown(*reel), (std::vector<std::int32_t>{1, 2, 3, 4}));
        // Makes the column 2, 3, 3, 4 from the top, so the candidates show 3 and then 2. The
        // second 3 sits at -200, already past the line, and is no candidate. In the fourth case
        // symbol 3 is to be avoided, so the nearest item is passed over and the reel lands on 2.
        reel->items[0].symbol = 2;
        reel->items[1].symbol = 3;
        EXPECT_EQ(reel->Stop(c.force, c.symbol, c.allowMatch), c.landed) << c.what;
        EXPECT_FLOAT_EQ(reel->items[0].targetY - reel->items[0].startY, c.shiftOfFirst) << c.what;
    }
}

TEST_F(ReelListTest, SettleGlidesLinearlyAndStaysAtTheTargetAfterwards) {
    ReelList* reel = MakeReel("Reel", {1, 2, 3, 4});
    reel->stopLineY = -150.0f;
    reel->Reset();
    // Unforced, with a symbol that is not on the reel, so item 1 is simply the next to land and
    // has 50 to travel.
    reel->Stop(false, 9, true);
    // A time of 1 covers half of the 50, which makes the whole glide 2 long: -100 - 25 = -125.
    reel->SettleBy(1.0f);
    EXPECT_FLOAT_EQ(reel->items[1].y, -125.0f);
    // The total is now 2.5, past the end of the glide; the item must stop at its target and not
    // run on.
    reel->SettleBy(1.5f);
    EXPECT_FLOAT_EQ(reel->items[1].y, -150.0f);
    // Moved off the target by hand, so a further SettleBy that still wrote positions would be
    // noticed.
    reel->items[1].y = 5.0f;
    reel->SettleBy(1.0f);
    EXPECT_FLOAT_EQ(reel->items[1].y, 5.0f) << "an ended glide moves nothing";
}

TEST_F(ReelListTest, TheButtonStopsTheReelOnlyThroughItsCallback) {
    ReelList* reel = MakeReel("Reel", {1});
    int clicks = 0;
    // No callback is set yet, so this click has to pass without effect and is not counted.
    reel->button->onClick.Invoke();
    reel->clickCallback = [&] { ++clicks; };
    reel->button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

// Rules: the reels carry 0-3, 0-3 and 4-5; reel 2 is forced when the first symbol is 1; any combination gives
// the kept record, whose symbols are remembered.
// Counts how often the object it sits on is enabled.
class EnableCounter final : public eng::MonoBehaviour {
public:
    int enables = 0;
    // Runs when the component is first enabled and again after its object has been switched off
    // and on, so a restart shows as one more count.
    void OnEnable() override { ++enables; }
    std::string TypeName() const override { return "EnableCounter"; }
};

// An item drawn by a view of six sprites, its image on a child.
game::ReelItemView* MakeItemView(std::vector<eng::Sprite*>& sprites) {
    auto* view = eng::GameObject::CreateUI("Item")->AddComponent<game::ReelItemView>();
    view->root = eng::Ref<eng::GameObject>(view->gameObject());
    eng::GameObject* picture = eng::GameObject::CreateUI("Image");
    picture->transform()->SetParent(view->transform(), false);
    view->image = picture->AddComponent<eng::Image>();
    picture->AddComponent<EnableCounter>();
    // Sprites are numbered on through the caller's vector: starting from an empty one, the first
    // view gets sprites[0] to sprites[5], where the index equals the symbol, and a second view
    // gets the next six.
    for (auto& sprite : view->sprites) {
        sprites.push_back(eng::Sprite::Create("symbol" + std::to_string(sprites.size())));
        sprite = eng::Ref<eng::Sprite>(sprites.back());
    }
    return view;
}

TEST_F(ReelListTest, AnItemShowsItsSymbolsSpriteAndKeepsItForAnUnknownSymbol) {
    EXPECT_EQ(ReelItem{}.GetSymbol(), 1) << "a new item";
    std::vector<eng::Sprite*> sprites;
    ReelItem item;
    item.view = MakeItemView(sprites);
    item.SetSymbol(3);
    EXPECT_EQ(item.view->image->sprite(), sprites[3]);
    // One past the last sprite index of 5: the item takes the symbol but leaves its picture alone,
    // so the two can differ.
    item.SetSymbol(6);
    EXPECT_EQ(item.GetSymbol(), 6);
    EXPECT_EQ(item.view->image->sprite(), sprites[3]) << "symbol 6 has no sprite";
    EXPECT_EQ(item.GetViewRoot(), item.view->gameObject());
    EXPECT_EQ(ReelItem{}.GetViewRoot(), nullptr);
}

TEST_F(ReelListTest, NewSymbolsRestartEveryItemsImage) {
    std::vector<eng::Sprite*> sprites;
    // The reel gets its first symbols before any view is attached, so the SetSymbols call below is
    // the single one that can restart the images.
    ReelList* reel = MakeReel("Reel", {0, 1});
    for (ReelItem& item : reel->items)
        item.view = MakeItemView(sprites);
    reel->SetSymbols({2, 3});
    for (const ReelItem& item : reel->items) {
        EXPECT_EQ(item.view->image->GetComponent<EnableCounter>()->enables, 2) << "made, then restarted";
        EXPECT_TRUE(item.view->image->gameObject()->activeSelf());
    }
}

class PairRules final : public game::ReelRulesProvider {
public:
    const game::MasterRecord* result = nullptr;
    // Holds the arguments of the latest Combine call; mutable because Combine is const.
    mutable std::vector<std::int32_t> combined;
    std::int32_t VariantId() const override { return 0; }
    std::optional<std::vector<std::int32_t>> GetReel1Symbols() const override {
        return std::vector<std::int32_t>{0, 1, 2, 3};
    }
    std::optional<std::vector<std::int32_t>> GetReel2Symbols() const override {
        return std::vector<std::int32_t>{0, 1, 2, 3};
    }
    std::optional<std::vector<std::int32_t>> GetReel3Symbols() const override {
        return std::vector<std::int32_t>{4, 5};
    }
    bool ForceReel2(std::int32_t symbol1) const override { return symbol1 == 1; }
    const game::MasterRecord* Combine(std::int32_t a, std::int32_t b, std::int32_t c) const override {
        combined = {a, b, c};
        return result;
    }
};

class ReelWindowTest : public EngineTest {
protected:
    void SetUp() override {
        window = eng::GameObject::CreateUI("Reels")->AddComponent<ReelWindow>();
        window->reel1 = MakeReel("Reel1", {});
        window->reel2 = MakeReel("Reel2", {});
        window->reel3 = MakeReel("Reel3", {});
        // Puts the line between the items at -100 and -200, so item 1 is the next to reach it, as
        // in the reel tests.
        for (ReelList* reel : {window->reel1.get(), window->reel2.get(), window->reel3.get()})
            reel->stopLineY = -150.0f;
        window->playSe = [this](std::int32_t id) { sounds.push_back(id); };
    }
    // The hub outlives the test, so a provider left in it would give its rules to the next one.
    void TearDown() override { Hook().SetProvider(nullptr); }
    static game::ReelRules& Hook() { return game::ServiceHub::Instance().GetSideHook<game::ReelRules>(); }
    // The first callback is counted when the first reel stops, the second collects the records
    // that Confirm delivers.
    void Open() {
        window->Open([this] { ++firstStops; },
                     [this](const ReelWindow::RecordList& got) { results.push_back(got); });
    }
    // Clicks the reel's button (it answers only while it is the active one).
    static void Click(ReelList* reel) {
        // Invoke would run the click handler whatever the reel's state, so the check for an active
        // button is made here.
        if (reel->IsInteractable())
            reel->button->onClick.Invoke();
    }

    ReelWindow* window = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<ReelWindow::RecordList> results;
    int firstStops = 0;
};

TEST_F(ReelWindowTest, WithoutRulesTheReelsAreEmptyAndTheResultIsOneEmptyRecord) {
    window->Init();
    EXPECT_EQ(window->CurrentState(), ReelWindow::kHidden);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->reel1->Symbols().empty());

    Open();
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->IsIdle());
    window->Confirm();
    EXPECT_TRUE(results.empty()) << "confirm before every reel stopped does nothing";

    // Each reel is paired with the state that its stop leads to; stopping the third leads to the
    // state in which Confirm works.
    const std::vector<std::pair<ReelList*, std::int32_t>> steps = {
        {window->reel1.get(), 2}, {window->reel2.get(), 3}, {window->reel3.get(), ReelWindow::kAllStopped}};
    for (const auto& [reel, state] : steps) {
        window->UpdateFrame();
        EXPECT_TRUE(reel->IsInteractable() && reel->IsHighlighted());
        Click(reel);
        EXPECT_EQ(window->CurrentState(), state);
        EXPECT_FALSE(window->IsIdle());
    }
    EXPECT_EQ(firstStops, 1);
    EXPECT_FALSE(window->reel3->IsInteractable() || window->reel3->IsHighlighted());
    // The second Confirm finds the window done and must not deliver again, hence the single result
    // below.
    window->Confirm();
    window->Confirm();
    ASSERT_EQ(results.size(), 1u);
    // Without a provider the list is not empty: it holds one null record, which the receiver has
    // to expect.
    EXPECT_EQ(results[0], (ReelWindow::RecordList{nullptr}));
    EXPECT_EQ(window->CurrentState(), ReelWindow::kDone);
    // Four sounds of id 2, as many as the three stops and the one Confirm that took effect.
    EXPECT_EQ(sounds, (std::vector<std::int32_t>(4, 2)));
    window->Hide();
    EXPECT_TRUE(window->IsIdle());
}

TEST_F(ReelWindowTest, TheRulesFillTheReelsForceTheSecondAndNameTheResult) {
    // The test keeps its own share of the provider so that it can read the recorded combination
    // afterwards.
    auto rules = std::make_shared<PairRules>();
    game::AbilityRecord record;
    rules->result = &record;
    Hook().SetProvider(rules);
    window->Init();
    EXPECT_EQ(window->reel3->Symbols(), (std::vector<std::int32_t>{4, 5}));
    Open();
    // Reel 1 holds 0 1 2 3 top-down: its next item to reach the line shows 1, which forces reel 2.
    Click(window->reel1.get());
    EXPECT_EQ(window->Symbol1(), 1);
    // The nearest candidate now shows 0 and the one behind it 1. An unforced stop would land on 0,
    // so a result of 1 can come only from the forcing.
    window->reel2->items[1].symbol = 0;
    window->reel2->items[0].symbol = 1;
    Click(window->reel2.get());
    EXPECT_EQ(window->Symbol2(), 1) << "a forced reel stops on the first reel's symbol";
    Click(window->reel3.get());
    window->Confirm();
    // The third symbol is read back from the window, as the test does not fix which of 4 and 5
    // reel 3 lands on.
    EXPECT_EQ(rules->combined, (std::vector<std::int32_t>{1, 1, window->Symbol3()}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (ReelWindow::RecordList{&record}));
}

}  // namespace
