/*
 * Checks which icons of a strip are visible, and with which marks, after numbers are set, a range
 * is chosen and the strip is cleared. SetIcons hands numbers to the icons by position and
 * ShowRange then narrows the view to part of them, so the numbers must be set first. The tests
 * reuse one strip across calls, which also shows that a new call removes what the last one left.
 */
#include "game/ui/widgets/IconStrip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::IconStrip;

// A strip of five icons, each with its first and further mark and its extra part.
class IconStripTest : public EngineTest {
protected:
    IconStripTest() {
        strip = eng::GameObject::CreateUI("Strip")->AddComponent<IconStrip>();
        for (int i = 0; i < 5; ++i) {
            IconStrip::Icon icon;
            icon.object = eng::GameObject::CreateUI("Icon");
            icon.firstMark = eng::GameObject::CreateUI("First");
            icon.mark = eng::GameObject::CreateUI("Mark");
            icon.extra = eng::GameObject::CreateUI("Extra");
            strip->icons.push_back(icon);
        }
    }
    // Gives the visibility in strip order, so one comparison covers the shown icons and the hidden
    // ones.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& icon : strip->icons)
            shown.push_back(icon.object->activeSelf());
        return shown;
    }

    IconStrip* strip = nullptr;
};

TEST_F(IconStripTest, SetIconsShowsOneIconPerNumberAndARangeMarksItsFirstApart) {
    EXPECT_EQ(strip->SetIcons({7, 8, 9}), 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(strip->SetIcons({1, 2, 3, 4, 5, 6}), 5) << "no more than the icons";

    // The six numbers before this filled all five icons, so the shorter set is given again to
    // leave the last two without a number.
    strip->SetIcons({7, 8, 9});
    // The start is a zero-based index: icons 1 and 2 hold 8 and 9 and show, while icon 3 lies in
    // the range but has no number and stays hidden.
    strip->ShowRange(1, 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, false}))
        << "only numbered icons of the range";
    // The first mark follows the start of the range, not the start of the strip, and replaces the
    // ordinary mark on that icon.
    EXPECT_TRUE(strip->icons[1].firstMark->activeSelf());
    EXPECT_FALSE(strip->icons[1].mark->activeSelf());
    EXPECT_TRUE(strip->icons[2].mark->activeSelf());
    EXPECT_FALSE(strip->icons[0].firstMark->activeSelf());

    strip->ShowRange(9, 2);
    EXPECT_EQ(Shown(), std::vector<bool>(5, false)) << "a start past the strip shows nothing";
    strip->Clear();
    EXPECT_FALSE(strip->icons[0].flag);
}

TEST_F(IconStripTest, ANumberBelowEightShowsItsIconsExtraPartUntilCleared) {
    // Zero counts as a real number and gets the extra part, so it must not be treated as an icon
    // without a number.
    strip->SetIcons({0, 7, 8, 12});
    std::vector<bool> extra;
    for (const auto& icon : strip->icons)
        extra.push_back(icon.extra->activeSelf());
    EXPECT_EQ(extra, (std::vector<bool>{true, true, false, false, false}))
        << "7 is the last number with the extra part; an icon without a number shows none";

    // Icon 0 goes from 0 to 9 and loses its extra part, while icon 1 goes from 7 to 3 and keeps
    // it.
    strip->SetIcons({9, 3});
    EXPECT_FALSE(strip->icons[0].extra->activeSelf()) << "a new set replaces the old one's extra parts";
    EXPECT_TRUE(strip->icons[1].extra->activeSelf());
    strip->Clear();
    EXPECT_FALSE(strip->icons[1].extra->activeSelf());

    // The extra part is optional. The number 1 would normally show it, so this call takes the path
    // where it would be used.
    strip->icons[0].extra = nullptr;
    EXPECT_EQ(strip->SetIcons({1}), 1) << "an icon without an extra part still shows";
    EXPECT_TRUE(strip->icons[0].object->activeSelf());
}

}  // namespace
