/*
 * Checks how GuideHost opens, closes, changes state and lends out its key guide, and in which
 * order its callbacks run. The fixture wires the host by hand instead of running its set-up, with
 * four command rows, two pages and a quick save panel. The page states, the closed handler and the
 * panel's callback append to one log, so a test can compare whole sequences. Sounds are collected
 * in a list.
 */
#include "game/menu/grids/GuideHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/owned/FocusChain.h"
#include "game/system/input/InputFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/OptionListPanel.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::GuideHost;
using testing_support::Child;
using Log = std::vector<std::string>;

class RecordingHost : public GuideHost {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class GuideHostTest : public InputFixture {
protected:
    GuideHostTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Menu");
        host_ = root->AddComponent<RecordingHost>();
        layout = root->AddComponent<game::GuideHostLayout>();
        layout->guideSlot = Child(root, "GuideSlot");
        layout->openHidden = Child(root, "OpenHidden");
        for (auto& part : layout->parts)
            part = Child(root, "Part")->AddComponent<eng::Text>();
        host_->layout = layout;
        host_->commandList = Child(root, "Commands")->AddComponent<game::OptionListPanel>();
        // The tests use row indices directly: id 1 is row 0, id 4 is row 1, id 9 is row 2 and id
        // 11 is row 3.
        for (int id : {1, 4, 9, 11}) {
            auto* row = Child(root, "Row")->AddComponent<game::OptionRow>();
            row->entry.id = id;
            row->label = Child(row->gameObject(), "Label")->AddComponent<eng::Text>();
            host_->commandList->rows.emplace_back(row);
        }
        host_->keyGuide = Child(layout->guideSlot.get(), "Guide")->AddComponent<game::KeyGuideBar>();
        host_->quickSavePanel = std::make_unique<game::SlotSaveConfirmPanel>();
        host_->quickSavePanel->Initialize([this] { log.push_back("quick save closed"); }, host_);
        for (int page : {1, 4}) {
            host_->pages[page] = Child(root, "Page")->AddComponent<game::FocusChain>();
            // The callbacks copy the loop variable, which is gone by the time they run. No state
            // is added here for 0, so entering or leaving the root leaves nothing in the log.
            host_->AddState(
                page, [this, page] { log.push_back("enter " + std::to_string(page)); },
                [this, page] {
                    log.push_back("update " + std::to_string(page));
                    if (onPageUpdate)
                        onPageUpdate();
                },
                [this, page] { log.push_back("exit " + std::to_string(page)); });
        }
        host_->AddClosedHandler([this] { log.push_back("closed"); });
    }

    // The close key tapped (after a frame without it), then the frame's step.
    void PressClose() {
        Frames(1);
        script->Tap(eng::KeyCode::Tab, Next());
        Frames(1);
        host_->Tick();
    }

    RecordingHost* host_ = nullptr;
    game::GuideHostLayout* layout = nullptr;
    Log log;
    // Runs inside the update of page 1 or 4, after its log entry; while it is empty the update
    // just logs.
    std::function<void()> onPageUpdate;
};

TEST_F(GuideHostTest, OpenGivesTheOpenerCommandItsFlagAndRestoreGivesExactlyThatBack) {
    for (bool opener : {false, true}) {
        SCOPED_TRACE(opener);
        host_->Open(opener);
        EXPECT_EQ(host_->commandList->IsAvailable(9), opener);
        EXPECT_TRUE(host_->commandList->IsAvailable(4));
        EXPECT_FALSE(layout->openHidden->activeSelf());
        // Turns off both 4 and 9, so the restore has to know what 9 was before. With opener false,
        // 9 comes back off while 4 comes back on; turning everything on would fail that pass.
        host_->ShowOnlyCommand11();
        EXPECT_FALSE(host_->commandList->IsAvailable(9));
        EXPECT_FALSE(host_->commandList->IsAvailable(4));
        EXPECT_EQ(host_->commandList->cursorIndex(), 3);
        host_->RestoreCommandList();
        EXPECT_EQ(host_->commandList->IsAvailable(9), opener);
        EXPECT_TRUE(host_->commandList->IsAvailable(4));
        EXPECT_TRUE(host_->commandList->rows[0]->label->raycastTarget());
        host_->Close();
    }
}

TEST_F(GuideHostTest, TheCloseInputClosesOnlyWhenEveryPageIsIdleAndClosingIsAllowed) {
    host_->Open(true);
    // Two separate reasons to stay open are tried one at a time: a busy page, then an open quick
    // save panel. The page is freed before the second press, so that press tests the panel alone.
    host_->pages[4]->SetBusy(true);
    PressClose();
    host_->pages[4]->SetBusy(false);
    host_->quickSavePanel->RequestOpen();
    // The request alone does not open the panel; the Update after it does, as the assertion on
    // done confirms.
    host_->quickSavePanel->Update();
    ASSERT_FALSE(host_->quickSavePanel->done());
    PressClose();
    EXPECT_TRUE(host_->isOpen());
    EXPECT_TRUE(host_->played.empty());

    host_->quickSavePanel->Dismiss();
    // Drops what was logged so far, so the comparison at the end covers the real close alone.
    log.clear();
    int cancels = 0;
    const int token = host_->AddCancelHandler([&cancels] { ++cancels; });
    PressClose();
    EXPECT_EQ(cancels, 1) << "a cancel handler is raised instead of closing";
    EXPECT_TRUE(host_->isOpen());
    // The object hidden by Open is shown again although the menu stays open, because the handler
    // took the place of the close.
    EXPECT_TRUE(layout->openHidden->activeSelf());
    EXPECT_EQ(host_->played, std::vector<std::int32_t>{game::CommonSe::Cancel});

    // Without a handler the same key closes the menu. The second sound comes from this press,
    // since the two blocked presses made none.
    host_->RemoveCancelHandler(token);
    PressClose();
    EXPECT_FALSE(host_->isOpen());
    EXPECT_EQ(log, (Log{"closed", "quick save closed"}));
    EXPECT_EQ(host_->played.size(), 2u);
}

TEST_F(GuideHostTest, CloseInTheRootStateRunsNoStateChangeButTellsAndClosesThePages) {
    host_->Open(true);
    // Activated directly and not through a state request, so the host stays in state 0 and logs no
    // enter or exit. Close must still deactivate the page.
    host_->pages[1]->Activate(true);
    host_->Close();
    EXPECT_EQ(log, (Log{"closed", "quick save closed"}));
    EXPECT_FALSE(host_->pages[1]->isActive());
    EXPECT_TRUE(host_->quickSavePanel->done());
    EXPECT_EQ(host_->state(), 0);
}

TEST_F(GuideHostTest, TheCallbackOfOpenAtPageRunsOnceAfterTheClosedNotification) {
    host_->OpenAtPage(4, [this] { log.push_back("callback"); });
    EXPECT_EQ(host_->state(), 4);
    EXPECT_FALSE(host_->commandList->IsAvailable(9));
    EXPECT_FALSE(host_->commandList->rows[0]->label->raycastTarget());
    EXPECT_TRUE(host_->pages[4]->isActive());
    host_->Close();
    // The page's exit comes last: the closed handler, the panel and the callback all run before
    // the state is left.
    EXPECT_EQ(log, (Log{"enter 4", "closed", "quick save closed", "callback", "exit 4"}));
    log.clear();
    host_->Open(true);
    host_->Close();
    // A second Close on a closed menu notifies again, which gives the two pairs in the log. The
    // callback from the first opening must not appear in either.
    host_->Close();
    EXPECT_EQ(log, (Log{"closed", "quick save closed", "closed", "quick save closed"}))
        << "the callback belongs to its own opening";
}

TEST_F(GuideHostTest, AStateRequestedInAPageUpdateTakesEffectAtTheEndOfTheSameTick) {
    host_->OpenAtPage(1, nullptr);
    // The request is made in the middle of the update, yet page 1 finishes its update before its
    // exit runs, and page 4 is entered without another Tick.
    onPageUpdate = [this] { host_->RequestState(4); };
    log.clear();
    host_->Tick();
    EXPECT_EQ(log, (Log{"update 1", "exit 1", "enter 4"}));
    EXPECT_EQ(host_->state(), 4);

    // Cleared so that a later update would not request state 4 again.
    onPageUpdate = nullptr;
    auto argument = std::make_shared<int>(7);
    // Page 4 is the current state, so it receives the argument with the value 3. Its command stays
    // available while command 1 is turned off.
    host_->OpenPageWithArgument(argument, 3);
    ASSERT_TRUE(host_->pages[4]->args().has_value());
    EXPECT_EQ(host_->pages[4]->args()->value, 3);
    EXPECT_EQ(host_->pages[4]->page(), 1);
    EXPECT_TRUE(host_->commandList->IsAvailable(4));
    EXPECT_FALSE(host_->commandList->IsAvailable(1));
}

TEST_F(GuideHostTest, TheKeyGuideIsLentAndGivenBack) {
    host_->SetKeyGuide({game::MessageRequest("guide.decide", 0, {&game::InputAction::Decide})});
    EXPECT_EQ(host_->keyGuide->requests().size(), 1u);
    eng::GameObject* top = eng::GameObject::CreateUI("Top");
    // Moves the guide under another object, as a borrower would. Close has to put it back into the
    // layout's slot whoever its parent is by then.
    host_->GetKeyGuideObject()->transform()->SetParent(top->transform(), true);
    host_->Open(true);
    host_->Close();
    EXPECT_EQ(host_->keyGuide->transform()->parent(), layout->guideSlot->transform());

    host_->SetPartsVisible(false);
    for (const auto& part : layout->parts)
        EXPECT_FALSE(part->gameObject()->activeSelf());
    host_->SetFlag(false);
    EXPECT_FALSE(host_->commandList->rows[2]->label->raycastTarget());
}

}  // namespace
