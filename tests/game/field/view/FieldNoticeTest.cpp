/*
 * Drives a field notice and the banner host it is shown through, one simulated frame at a time,
 * and checks which message is picked, how long it stays up and what ends it. Show opens the notice
 * and the banner together; a frame then moves the clock before Update counts the elapsed time and
 * closes both at the limit. The banner host is a singleton, so the tests read the outcome there as
 * well as on the notice, and the last test follows it on to an adopted view.
 */
#include "game/field/view/FieldNotice.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/messages/IBannerView.h"
#include "support/EngineTest.h"

namespace {

using game::BannerOverlayHost;
using game::FieldNotice;
using game::MessageKeys;

class FieldNoticeTest : public EngineTest {
protected:
    // One frame of the field: the clock moves on and the notice is updated.
    void Frame() {
        // The clock has to move first: Update measures the time that has passed, so the frame just
        // run is the one it counts.
        Frames(1);
        notice.Update();
    }
    FieldNotice notice;
    BannerOverlayHost& banner = BannerOverlayHost::Instance();
};

TEST_F(FieldNoticeTest, TheFormFollowsWhichNamesAreGiven) {
    struct Case {
        const char* first;
        const char* second;
        std::int32_t place;
    };
    // Two empty names still open a notice, in the second-only form; the first-only form needs a
    // filled first name and an empty second one.
    for (const Case& c : {Case{"location.emberford", "area.north", MessageKeys::FieldNoticeBoth},
                          Case{"", "area.north", MessageKeys::FieldNoticeSecondOnly},
                          Case{"location.emberford", "", MessageKeys::FieldNoticeFirstOnly},
                          Case{"", "", MessageKeys::FieldNoticeSecondOnly}}) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        notice.Show(c.first, c.second);
        EXPECT_EQ(notice.GetMessageKey(), MessageKeys::At(c.place));
        EXPECT_TRUE(notice.IsShowing());
        EXPECT_TRUE(banner.IsShown());
        EXPECT_EQ(banner.GetDisplayMode(), BannerOverlayHost::kDisplayMode);
    }
}

TEST_F(FieldNoticeTest, TheNoticeClosesOnTheFirstUpdateAtOrAfterTwoSeconds) {
    notice.Show("location.emberford", "");
    // At 60 frames a second, two seconds are 120 frames (give or take the float sum of the frame times).
    int frames = 0;
    float before = 0.0f;
    while (notice.IsShowing() && frames < 200) {
        // Taken before the update that may close the notice, so after the loop it holds the last
        // time at which the notice was still open.
        before = notice.GetElapsed();
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 121);
    EXPECT_LT(before, FieldNotice::kShowSeconds) << "still open before the last update";
    EXPECT_GE(notice.GetElapsed(), FieldNotice::kShowSeconds);
    EXPECT_FALSE(banner.IsShown());

    // Showing again restarts the two seconds.
    notice.Show("location.emberford", "");
    // 60 frames and then 100 make 160, past the 120-frame limit counted from the first Show. The
    // notice is still open because the second Show put the count back to zero, and 100 frames are
    // about 1.67 seconds.
    for (int i = 0; i < 60; ++i)
        Frame();
    notice.Show("location.emberford", "area.north");
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_TRUE(notice.IsShowing());
}

TEST_F(FieldNoticeTest, CloseWhileIdleStillHidesOnceAndAStoppedNoticeDoesNothing) {
    notice.Close();
    // Close passes the hide on to the banner without asking whether the notice is open.
    EXPECT_EQ(banner.GetHideCount(), 1);
    EXPECT_FALSE(notice.IsShowing());
    notice.Stop();
    notice.Show("location.emberford", "");
    notice.Update();
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_FALSE(banner.IsShown());
}

// A stand-in banner view: it keeps what it was given.
class StubBanner : public eng::MonoBehaviour, public game::IBannerView {
public:
    std::string text;
    std::int32_t mode = 0;
    bool shown = false;
    int initialised = 0;
    void Initialize() override { ++initialised; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void SetText(const std::string& value, std::int32_t displayMode) override {
        text = value;
        mode = displayMode;
    }
};

TEST_F(FieldNoticeTest, TheBannerHostHandsTheNoticeToItsViewAndTwoSecondsLaterHidesIt) {
    auto* view = eng::GameObject::CreateUI("Banner")->AddComponent<StubBanner>();
    banner.Adopt(view->gameObject());
    EXPECT_EQ(view->initialised, 1);
    EXPECT_FALSE(view->shown) << "hidden once set up";
    notice.Show("location.emberford", "");
    EXPECT_TRUE(view->shown);
    EXPECT_EQ(view->mode, BannerOverlayHost::kDisplayMode);
    EXPECT_EQ(view->text, banner.GetText());
    // Two seconds are about 120 frames; 125 leaves room for the float sum and still ends the loop
    // if the notice fails to close.
    for (int i = 0; i < 125 && notice.IsShowing(); ++i)
        Frame();
    EXPECT_FALSE(view->shown);
    EXPECT_FALSE(banner.IsShown());
}

}  // namespace
