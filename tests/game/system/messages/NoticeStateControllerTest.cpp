/*
 * Runs the notice controller against the real overlay host, with a journal view in place of the
 * banner, so a test reads the outcome as an ordered list of calls. The controller is not handed
 * the view: what it asks for travels through the host singleton, which has adopted the view's game
 * object beforehand. The controller needs Init before Show or Close, and after Dispose it is back
 * in the state where those calls throw.
 */
#include "game/system/messages/NoticeStateController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/messages/IBannerView.h"
#include "support/EngineTest.h"

namespace {

using game::BannerOverlayHost;
using game::NoticeStateController;

// A banner view that writes down what the host asks of it.
class JournalBanner : public eng::MonoBehaviour, public game::IBannerView {
public:
    std::vector<std::string> calls;
    void Initialize() override {}
    void Show() override { calls.emplace_back("show"); }
    void Hide() override { calls.emplace_back("hide"); }
    // Notes the display mode and drops the text itself, so the tests check the key through
    // MessageKey() instead.
    void SetText(const std::string&, std::int32_t displayMode) override {
        calls.push_back("text " + std::to_string(displayMode));
    }
};

class NoticeStateControllerTest : public EngineTest {
protected:
    NoticeStateControllerTest() {
        view = eng::GameObject::CreateUI("Banner")->AddComponent<JournalBanner>();
        BannerOverlayHost::Instance().Adopt(view->gameObject());
        // Drops whatever adoption asked of the view, so the expected lists begin with the
        // controller's own calls.
        view->calls.clear();
    }
    JournalBanner* view = nullptr;
    NoticeStateController notice;
};

TEST_F(NoticeStateControllerTest, ShowSetsTheTextThenShowsAndCloseHidesAndReturnsToIdle) {
    notice.Init();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_TRUE(view->calls.empty()) << "state 0 does nothing on entry";

    notice.Show("notice.saved");
    EXPECT_TRUE(notice.IsActive());
    EXPECT_EQ(notice.CurrentState(), NoticeStateController::kShown);
    EXPECT_EQ(notice.MessageKey(), "notice.saved");
    EXPECT_EQ(view->calls, (std::vector<std::string>{"text 4", "show"}));
    notice.Update();
    EXPECT_EQ(view->calls.size(), 2u) << "no state has an update action";

    // Showing again re-enters state 1: the text follows the newest key.
    notice.Show("notice.loaded");
    EXPECT_EQ(notice.MessageKey(), "notice.loaded");
    // Two calls from the first Show and two from this one: the text is set again and the view is
    // shown again.
    EXPECT_EQ(view->calls.size(), 4u);

    notice.Close();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(notice.CurrentState(), NoticeStateController::kIdle);
    EXPECT_EQ(view->calls.back(), "hide");
    EXPECT_FALSE(BannerOverlayHost::Instance().IsShown());
}

TEST_F(NoticeStateControllerTest, CloseWithoutShowHidesTheWindowAndStaysIdle) {
    // The host is a singleton with a running count, so the test compares against this starting
    // value and expects a difference of one.
    const int hides = BannerOverlayHost::Instance().GetHideCount();
    notice.Init();
    notice.Close();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(BannerOverlayHost::Instance().GetHideCount(), hides + 1);
}

TEST_F(NoticeStateControllerTest, WithoutAMachineNothingIsShownAndTheCallsSayWhy) {
    notice.Update();
    EXPECT_FALSE(notice.IsActive());
    // Update and IsActive are tolerated before Init, but Show has to throw, so a caller notices
    // the missing machine.
    EXPECT_THROW(notice.Show("notice.saved"), eng::InvalidOperationException);
    notice.Init();
    notice.Show("notice.saved");
    notice.Dispose();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_THROW(notice.Close(), eng::InvalidOperationException);
    // A second Dispose has to pass without an exception.
    notice.Dispose();
    // The two entries are the text and the show of the one Show that succeeded; the throwing calls
    // left nothing in the journal.
    EXPECT_EQ(view->calls.size(), 2u) << "disposing runs no exit and hides nothing";
}

}  // namespace
