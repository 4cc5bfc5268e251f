/*
 * Checks when a field menu's set-up coroutine lets the menu take input: its state stays at -1
 * until the pages are ready and the frame is closed, and then becomes kReadyState. SetUp registers
 * makers for the side pages and page 2, makes the frame and puts the menu on the frame's object. A
 * test then sets the side page keys or the frame, starts a routine on the menu and steps frames to
 * move it along. Page 2 starts unready, so a set-up with a frame ends only after the test has
 * found that probe and set its flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/MenuFrameFixture.h"

namespace {

using game::items::FieldMenuController;
using menu_frame_test::MenuPartMaker;
using menu_frame_test::ProbePage;

// The pointer field menu's set-up over the code-made frame: its pages are ProbePages, whose readiness the
// test holds back.
class FieldMenuControllerTest : public menu_frame_test::MenuFrameFixture {
protected:
    void SetUp() override {
        MenuFrameFixture::SetUp();
        // Each call of a maker adds a record under its key, so a key used twice gives two probes,
        // which the tests tell apart by an index.
        for (const char* key : {"SidePageA", "SidePageB"})
            MenuPartMaker::Instance().Register(key, [this, key](eng::GameObject* root) {
                made.emplace_back(key, root->AddComponent<ProbePage>());
            });
        // Page 2 reports ready only when the test says so.
        MenuPartMaker::Instance().Register("MenuPage2", [this](eng::GameObject* root) {
            auto* page = root->AddComponent<ProbePage>();
            page->ready = false;
            made.emplace_back("MenuPage2", page);
        });
        // The makers are registered before the frame is made, so they are in place whenever the
        // frame or the menu asks for a part.
        MakeFrame();
        menu = frame->gameObject()->AddComponent<FieldMenuController>();
        menu->frame = frame;
    }
    // Looks for a part of an entry's text, so a test can name just the words it cares about.
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    FieldMenuController* menu = nullptr;
};

TEST_F(FieldMenuControllerTest, TheMenuTakesInputOnlyOnceItsSetUpHasReachedStateZero) {
    // The same key stands twice on purpose: it must give two separate pages, and index 1 is
    // compared with the second SidePageA probe below.
    menu->sidePageKeys = {"SidePageA", "SidePageA", "SidePageB"};
    eng::Coroutine setup = menu->StartCoroutine(menu->SetupRoutine());
    Frames(30);

    // The frame's start-up has ended, the command panel and side pages are made, but page 2 is not ready.
    EXPECT_FALSE(setup.IsFinished());
    // With the requested state at -1 as well, the set-up has not even asked for the ready state
    // yet.
    EXPECT_EQ(menu->CurrentState(), -1);
    EXPECT_EQ(menu->requestedState(), -1);
    EXPECT_EQ(menu->commandPanel(), frame->commandBar());
    ASSERT_NE(menu->commandPanel(), nullptr);
    for (std::size_t i = 0; i < FieldMenuController::kSidePageCount; ++i) {
        // The cast shows that the page came from one of the makers above, and the assert stops the
        // test before a null page is used.
        auto* side = dynamic_cast<ProbePage*>(menu->sidePage(i));
        ASSERT_NE(side, nullptr) << i;
        EXPECT_EQ(side->frame(), frame) << i;
        EXPECT_EQ(side->gameObject()->transform()->parent(), frame->pageParent()->transform()) << i;
        EXPECT_FALSE(side->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(Page("SidePageA", 1), menu->sidePage(1));
    EXPECT_EQ(Page("SidePageB"), menu->sidePage(2));
    // Both ways of opening are tried in state -1, and the frame staying closed shows that neither
    // got through.
    menu->OpenFor(1);
    EXPECT_FALSE(frame->isOpen());
    menu->OpenWith(9, nullptr);
    EXPECT_FALSE(frame->isOpen());

    // The frame open while the set-up runs holds its closing wait after every page is ready.
    frame->Open(true);
    Page("MenuPage2")->ready = true;
    Frames(10);
    EXPECT_FALSE(setup.IsFinished());
    EXPECT_EQ(menu->CurrentState(), -1);
    // Closing the frame meets the last condition. Without this call the set-up would go on waiting
    // although its pages are ready.
    frame->HideAll();
    ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 10));
    EXPECT_EQ(menu->CurrentState(), FieldMenuController::kReadyState);
    EXPECT_EQ(menu->requestedState(), FieldMenuController::kReadyState);

    // The call that did nothing in state -1 now opens both the frame and the guide, so it was the
    // state that held it back.
    menu->OpenFor(1);
    EXPECT_TRUE(frame->isOpen());
    EXPECT_TRUE(menu->IsGuideOpen());
}

TEST_F(FieldMenuControllerTest, NoSidePageOrAMissingOneAndAKindOutsideTheLayoutDoNotHoldTheSetUp) {
    // The layout has no page 8; the second side page names a part nobody makes, the third none.
    menu->sidePageKeys = {"SidePageA", "NoSuchSidePage", ""};
    eng::Coroutine setup = menu->StartCoroutine(menu->SetupRoutine());
    Frames(30);
    // Page 2 has to exist before its flag can be set, so the test ends here if the frame's
    // start-up has not made it.
    ASSERT_NE(Page("MenuPage2"), nullptr);
    Page("MenuPage2")->ready = true;
    ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 10));
    EXPECT_TRUE(menu->IsReady());
    EXPECT_NE(menu->sidePage(0), nullptr);
    EXPECT_EQ(menu->sidePage(1), nullptr);
    EXPECT_EQ(menu->sidePage(2), nullptr);
    EXPECT_TRUE(LogHas("the side page 'NoSuchSidePage' is missing"));
    EXPECT_EQ(frame->PageOf(8), nullptr);
}

TEST_F(FieldMenuControllerTest, OpeningTheFrameRunsItsStartUpToTheEndAndThenHidesItOnce) {
    int hides = 0;
    bool builtWhenHidden = false;
    frame->AddHidden([&] {
        ++hides;
        // The command bar is looked at during the hiding itself, because a look after the routine
        // could not tell which of the two came first.
        builtWhenHidden = frame->commandBar() != nullptr;
    });
    eng::Coroutine open = menu->StartCoroutine(menu->OpenFrameRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return open.IsFinished(); }, 30));
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(builtWhenHidden) << "the frame is hidden only after its start-up has ended";
    EXPECT_FALSE(frame->isOpen());

    // A menu that lost its frame meanwhile ends without touching it.
    menu->frame = nullptr;
    eng::Coroutine again = menu->StartCoroutine(menu->OpenFrameRoutine());
    Frames(1);
    EXPECT_TRUE(again.IsFinished());
    EXPECT_EQ(hides, 1);
}

TEST_F(FieldMenuControllerTest, AMenuWithoutAFrameNamesItAndNeverTakesInput) {
    menu->frame = nullptr;
    eng::Coroutine setup = menu->StartCoroutine(menu->SetupRoutine());
    Frames(2);
    // A finished set-up is not the same as a ready menu: without a frame the routine ends early
    // and IsReady stays false.
    EXPECT_TRUE(setup.IsFinished());
    EXPECT_FALSE(menu->IsReady());
    EXPECT_TRUE(LogHas("FieldMenuController: the menu has no frame"));
    // Neither call may reach through the null frame, and the guide has to stay closed.
    menu->OpenFor(1);
    menu->StepGuide();
    EXPECT_FALSE(menu->IsGuideOpen());
}

}  // namespace
