#include "game/menu/lists/SlotReel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/lists/SlotReelRow.h"
#include "game/menu/lists/SlotReelRowView.h"
#include "support/EngineTest.h"

namespace {

using game::lists::SlotReel;
using game::lists::SlotReelRow;

// A reel of three rows 100 high in a window 250 high, its stop line at -100.
class SlotReelTest : public EngineTest {
protected:
    SlotReelTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Reel");
        reel = object->AddComponent<SlotReel>();
        eng::GameObject* windowObject = eng::GameObject::CreateUI("Window");
        auto* frame = static_cast<eng::RectTransform*>(windowObject->transform());
        frame->set_sizeDelta({100.0f, 250.0f});
        reel->window = frame;
        reel->stopLineY = -100.0f;
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
            static_cast<eng::RectTransform*>(rowObject->transform())->set_sizeDelta({100.0f, 100.0f});
            auto* view = rowObject->AddComponent<game::lists::SlotReelRowView>();
            view->symbolImage = rowObject->AddComponent<eng::Image>();
            auto* row = rowObject->AddComponent<SlotReelRow>();
            row->view = view;
            reel->rows.emplace_back(row);
        }
    }
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (const auto& row : reel->rows)
            ys.push_back(row->Position().y);
        return ys;
    }
    std::vector<std::int32_t> Symbols() const {
        std::vector<std::int32_t> symbols;
        for (const auto& row : reel->rows)
            symbols.push_back(row->symbol());
        return symbols;
    }
    SlotReel* reel = nullptr;
};

TEST_F(SlotReelTest, AResetLaysTheRowsOutAndDealsTheStripFromItsEnd) {
    reel->SetSymbols({0, 1, 2, 3, 4, 5});
    reel->Reset();
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, -100.0f, -200.0f}));
    EXPECT_EQ(Symbols(), (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(reel->SymbolIndex(), 2);
    EXPECT_EQ(reel->topRow(), reel->rows[0].get());

    // The bottom row stands at the window's edge after 50 steps of 1 and leaves it on the next.
    reel->spinStep = 1.0f;
    for (int i = 0; i < 50; ++i)
        reel->Spin();
    EXPECT_EQ(Ys()[2], -250.0f) << "at the edge a row is not recycled yet";
    reel->Spin();
    EXPECT_EQ(Ys()[2], 49.0f) << "recycled one height above the top row";
    EXPECT_EQ(reel->rows[2]->symbol(), 2);
    EXPECT_EQ(reel->topRow(), reel->rows[2].get());
}

TEST_F(SlotReelTest, AnEmptyStripShowsSymbolZeroEverywhere) {
    reel->SetSymbols({});
    reel->Reset();
    EXPECT_EQ(Symbols(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(reel->SymbolIndex(), -1);
}

TEST_F(SlotReelTest, StopsLandTheChosenRowOnTheLine) {
    reel->SetSymbols({0, 1, 2, 3, 4, 5});
    reel->spinStep = 1.0f;
    // After 51 steps the rows stand at -51 (symbol 3), -151 (4) and 49 (2, recycled): the rows above the
    // line at -100 reach it in the order 3, 2.
    struct Case {
        bool match;
        std::int32_t wanted;
        bool allow;
        std::int32_t result;
    };
    const std::vector<Case> cases{
        {false, 9, false, 3},  // the first candidate
        {true, 2, false, 2},   // wanted and among the next five
        {true, 4, false, 3},   // wanted but already past the line: the first candidate
        {false, 3, false, 2},  // the unwanted natural result: one row further, the row above lands
        {false, 3, true, 3},   // the allow flag keeps it
    };
    for (const Case& c : cases) {
        reel->Reset();
        for (int i = 0; i < 51; ++i)
            reel->Spin();
        ASSERT_EQ(Ys(), (std::vector<float>{-51.0f, -151.0f, 49.0f}));
        EXPECT_EQ(reel->Stop(c.match, c.wanted, c.allow), c.result)
            << c.match << " " << c.wanted << " " << c.allow;
    }
}

TEST_F(SlotReelTest, SettlingEasesTheRowsToTheirTargetsOverTheSettleTime) {
    reel->SetSymbols({0, 1, 2, 3, 4, 5});
    reel->Reset();
    reel->Stop(false, 9, false);  // every target 100 lower
    eng::Time::set_maximumDeltaTime(1.0f);
    host.SetFrameDuration(0.5);
    std::vector<float> tops;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        reel->Settle();
        tops.push_back(Ys()[0]);
    }
    EXPECT_EQ(tops, (std::vector<float>{-25.0f, -50.0f, -75.0f, -100.0f}));
    Frames(1);
    reel->Settle();
    EXPECT_EQ(Ys()[0], -100.0f);
    EXPECT_EQ(reel->GetResult(), 3);
}

}  // namespace
