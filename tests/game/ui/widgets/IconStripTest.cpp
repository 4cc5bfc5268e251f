#include "game/ui/widgets/IconStrip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::IconStrip;

// A strip of five icons, each with its first and further mark.
class IconStripTest : public EngineTest {
protected:
    IconStripTest() {
        strip = eng::GameObject::CreateUI("Strip")->AddComponent<IconStrip>();
        for (int i = 0; i < 5; ++i) {
            IconStrip::Icon icon;
            icon.object = eng::GameObject::CreateUI("Icon");
            icon.firstMark = eng::GameObject::CreateUI("First");
            icon.mark = eng::GameObject::CreateUI("Mark");
            strip->icons.push_back(icon);
        }
    }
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

    strip->SetIcons({7, 8, 9});
    strip->ShowRange(1, 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, false}))
        << "only numbered icons of the range";
    EXPECT_TRUE(strip->icons[1].firstMark->activeSelf());
    EXPECT_FALSE(strip->icons[1].mark->activeSelf());
    EXPECT_TRUE(strip->icons[2].mark->activeSelf());
    EXPECT_FALSE(strip->icons[0].firstMark->activeSelf());

    strip->ShowRange(9, 2);
    EXPECT_EQ(Shown(), std::vector<bool>(5, false)) << "a start past the strip shows nothing";
    strip->Clear();
    EXPECT_FALSE(strip->icons[0].flag);
}

}  // namespace
