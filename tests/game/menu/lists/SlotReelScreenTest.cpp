/*
 * Plays a slot screen of three reels from opening to outcome, by keys and by tap buttons, and
 * checks its state numbers, sounds, symbols and callbacks. SetUp builds the screen and its reels
 * in code, Open hands over callbacks that write into outcomes and cancels, and Press or Tap then
 * moves the play on. The state is 1, 2 or 3 while that reel turns, 4 once the three have stopped
 * and 5 after the outcome is confirmed. Each test calls Initialize before it opens the screen, and
 * the rules provider sits in a shared hub, so TearDown takes it out again.
 */
#include "game/menu/lists/SlotReelScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/ReelRulesProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/SlotReel.h"
#include "game/menu/lists/SlotReelRow.h"
#include "game/menu/lists/SlotReelRowView.h"
#include "game/system/input/InputFixture.h"

namespace {

using game::lists::SlotReel;
using game::lists::SlotReelScreen;

// The screen with its sounds written down.
class SoundSlotScreen final : public SlotReelScreen {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// Reel 1 carries 0-5, reel 2 0-5, reel 3 only 4; reel 2 lines up with reel 1; any stop is worth the record.
class LineUpRules final : public game::ReelRulesProvider {
public:
    // Returned by Combine for any three symbols; while it is null, no combination yields a record.
    const game::MasterRecord* prize = nullptr;
    std::int32_t VariantId() const override { return 0; }
    std::optional<std::vector<std::int32_t>> GetReel1Symbols() const override {
        return std::vector<std::int32_t>{0, 1, 2, 3, 4, 5};
    }
    std::optional<std::vector<std::int32_t>> GetReel2Symbols() const override {
        return std::vector<std::int32_t>{0, 1, 2, 3, 4, 5};
    }
    std::optional<std::vector<std::int32_t>> GetReel3Symbols() const override {
        // With a single symbol on the strip, reel 3 shows 4 wherever it is stopped, so the test
        // can name the result.
        return std::vector<std::int32_t>{4};
    }
    bool ForceReel2(std::int32_t) const override { return true; }
    const game::MasterRecord* Combine(std::int32_t, std::int32_t, std::int32_t) const override {
        return prize;
    }
};

// Three reels of four rows 100 high in windows 250 high, their stop lines at -100, each with a tap button.
class SlotReelScreenTest : public InputFixture {
protected:
    void SetUp() override {
        // The screen comes first because MakeReel parents each reel to it and stores the reel's
        // button in its reelTaps.
        screen = eng::GameObject::CreateUI("Slots")->AddComponent<SoundSlotScreen>();
        screen->reel1 = MakeReel(0);
        screen->reel2 = MakeReel(1);
        screen->reel3 = MakeReel(2);
    }
    void TearDown() override { Rules().SetProvider(nullptr); }
    static game::ReelRules& Rules() { return game::ServiceHub::Instance().GetSideHook<game::ReelRules>(); }

    // The place counts from 0 and is the index of the reel's button, so Tap(0) presses reel 1.
    SlotReel* MakeReel(std::size_t place) {
        eng::GameObject* object = eng::GameObject::CreateUI("Reel");
        object->transform()->SetParent(screen->transform(), false);
        auto* reel = object->AddComponent<SlotReel>();
        auto* frame = static_cast<eng::RectTransform*>(object->transform());
        frame->set_sizeDelta({100.0f, 250.0f});
        reel->window = frame;
        reel->stopLineY = -100.0f;
        screen->reelTaps[place] = object->AddComponent<eng::Button>();
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
            static_cast<eng::RectTransform*>(rowObject->transform())->set_sizeDelta({100.0f, 100.0f});
            auto* view = rowObject->AddComponent<game::lists::SlotReelRowView>();
            view->symbolImage = rowObject->AddComponent<eng::Image>();
            auto* row = rowObject->AddComponent<game::lists::SlotReelRow>();
            row->view = view;
            reel->rows.emplace_back(row);
        }
        return reel;
    }
    void Open() {
        screen->Open([this](const SlotReelScreen::Outcome& got) { outcomes.push_back(got); },
                     [this] { ++cancels; });
    }
    void Press(eng::KeyCode key) {
        script->Tap(key, Next());
        Frames(2);
    }
    // Invokes the button's event directly, without a pointer or a frame, so the new state can be
    // checked in the next statement.
    void Tap(std::size_t reel) { screen->reelTaps[reel]->onClick.Invoke(); }

    SoundSlotScreen* screen = nullptr;
    std::vector<SlotReelScreen::Outcome> outcomes;
    int cancels = 0;
};

TEST_F(SlotReelScreenTest, WithoutRulesEveryReelShowsZeroAndTheOutcomeIsOneNull) {
    screen->Initialize();
    EXPECT_EQ(screen->CurrentState(), 0);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    Open();
    EXPECT_EQ(screen->CurrentState(), 1);
    Frames(3);
    Press(eng::KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{2});
    // The second and third press stop reels 2 and 3, taking the state from 2 through 3 to 4.
    Press(eng::KeyCode::Return);
    Press(eng::KeyCode::Return);
    ASSERT_EQ(screen->CurrentState(), 4);
    EXPECT_EQ(screen->symbol1(), 0);
    EXPECT_EQ(screen->symbol2(), 0);
    EXPECT_EQ(screen->symbol3(), 0);
    Press(eng::KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), 5);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], (SlotReelScreen::Outcome{nullptr}));
}

TEST_F(SlotReelScreenTest, OnlyTheTurningReelTakesATapAndReelTwoLinesUpWithReelOne) {
    auto provider = std::make_shared<LineUpRules>();
    Rules().SetProvider(provider);
    screen->Initialize();
    Open();
    Frames(5);
    Tap(1);
    EXPECT_EQ(screen->CurrentState(), 1) << "reel 2's tap does nothing while reel 1 turns";
    Tap(0);
    ASSERT_EQ(screen->CurrentState(), 2);
    Tap(0);
    EXPECT_EQ(screen->CurrentState(), 2) << "reel 1 is done";
    Tap(1);
    ASSERT_EQ(screen->CurrentState(), 3);
    EXPECT_EQ(screen->symbol2(), screen->symbol1()) << "the rules line reel 2 up";
    Tap(2);
    EXPECT_EQ(screen->symbol3(), 4);
    // The symbol is known as soon as a reel is stopped, while its rows still ease towards the
    // line; after they settle, the reel's own result must agree with it.
    Frames(200);
    EXPECT_EQ(screen->reel2->GetResult(), screen->symbol2());
}

TEST_F(SlotReelScreenTest, CancelBacksOutOnlyWhileTheFirstReelTurns) {
    screen->Initialize();
    Open();
    Press(eng::KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(screen->sounds, std::vector<std::int32_t>{902});
    EXPECT_EQ(screen->CurrentState(), 1) << "the owner closes the screen";
    Tap(0);
    // Reel 1 has stopped by now, so the same key must leave the cancel count at 1.
    Press(eng::KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(screen->CanCancel());
}

TEST_F(SlotReelScreenTest, JumpsAndAMissingResultCallbackStillEndThePlay) {
    screen->Initialize();
    // Pairs of the phase asked for and the state it gives: 0, 2 and 3 lead to the state one
    // higher, while 7 and -1 lie outside the play and end it in state 5.
    const std::vector<std::pair<std::int32_t, std::int32_t>> jumps{{0, 1}, {2, 3}, {3, 4}, {7, 5}, {-1, 5}};
    for (const auto& [phase, state] : jumps) {
        screen->JumpTo(phase);
        EXPECT_EQ(screen->CurrentState(), state) << "phase " << phase;
    }
    // The last jump left the state at 5, so opening must start a fresh play, and that play must
    // reach 5 again with neither callback to call.
    screen->Open(nullptr, nullptr);
    Tap(0);
    Tap(1);
    Tap(2);
    ASSERT_EQ(screen->CurrentState(), 4);
    Press(eng::KeyCode::Return);
    EXPECT_EQ(screen->CurrentState(), 5);
}

}  // namespace
