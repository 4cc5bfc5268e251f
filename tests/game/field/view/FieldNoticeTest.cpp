#include "game/field/view/FieldNotice.h"

#include <gtest/gtest.h>

#include "game/core/MessageKeys.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "support/EngineTest.h"

namespace {

using game::BannerOverlayHost;
using game::FieldNotice;
using game::MessageKeys;

class FieldNoticeTest : public EngineTest {
protected:
    // One frame of the field: the clock moves on and the notice is updated.
    void Frame() {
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
    for (int i = 0; i < 60; ++i)
        Frame();
    notice.Show("location.emberford", "area.north");
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_TRUE(notice.IsShowing());
}

TEST_F(FieldNoticeTest, CloseWhileIdleStillHidesOnceAndAStoppedNoticeDoesNothing) {
    notice.Close();
    EXPECT_EQ(banner.GetHideCount(), 1);
    EXPECT_FALSE(notice.IsShowing());
    notice.Stop();
    notice.Show("location.emberford", "");
    notice.Update();
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_FALSE(banner.IsShown());
}

}  // namespace
