/*
 * Checks two pieces of interface: a direction icon whose type number picks an arrow or a key
 * guide, and a caption panel that is emptied and then filled by its holder. Objects are built bare
 * in code, so each test wires the parts the component expects before calling it. The icon test
 * goes through the type numbers and then past both ends of the range. The panel test needs its
 * order: wire the captions, reset, then fill through the holder.
 */
#include "game/ui/managers/CaptionPanel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/system/input/InputAction.h"
#include "game/ui/managers/CaptionPanelHolder.h"
#include "game/ui/managers/DirectionIcon.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace {

using game::DirectionIcon;
using game::UiColorTable;

class CaptionPanelTest : public EntrySelectFixture {
protected:
    // Makes a new icon on every call, with its three parts on separate objects, so no part state
    // carries over from one type to the next unless a test reuses the same icon on purpose.
    DirectionIcon* Icon() {
        auto* icon = eng::GameObject::CreateUI("Direction")->AddComponent<DirectionIcon>();
        icon->straightArrow = eng::GameObject::CreateUI("Straight")->AddComponent<eng::Image>();
        icon->diagonalArrow = eng::GameObject::CreateUI("Diagonal")->AddComponent<eng::Image>();
        icon->guideEntry = eng::GameObject::CreateUI("Guide")->AddComponent<game::KeyGuideEntry>();
        return icon;
    }
    // Writes the visible parts as three fixed places, so "S--" is the straight arrow alone and
    // "--G" the guide alone. A part that is wrongly left on shows up as well as one that is
    // missing.
    static std::string Parts(const DirectionIcon& icon) {
        return std::string(icon.straightArrow->gameObject()->activeSelf() ? "S" : "-") +
               (icon.diagonalArrow->gameObject()->activeSelf() ? "D" : "-") +
               (icon.guideEntry->gameObject()->activeSelf() ? "G" : "-");
    }
};

TEST_F(CaptionPanelTest, EveryDirectionShowsItsArrowTurnedAndTheGuideTypesShowTheGuide) {
    struct Case {
        std::int32_t type;
        const char* parts;
        eng::Quaternion rotation;
    };
    const Case cases[] = {
        {0, "S--", eng::Quaternion::Euler(0, 0, 90)},  {1, "-D-", eng::Quaternion::Euler(180, 0, 0)},
        {2, "S--", eng::Quaternion::Euler(0, 0, 0)},   {3, "-D-", eng::Quaternion::Euler(180, 180, 0)},
        {4, "S--", eng::Quaternion::Euler(0, 0, -90)}, {5, "-D-", eng::Quaternion::Euler(0, 180, 0)},
        {6, "S--", eng::Quaternion::Euler(0, 0, 180)}, {7, "-D-", eng::Quaternion::Euler(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DirectionIcon* icon = Icon();
        icon->SetType(c.type);
        EXPECT_EQ(Parts(*icon), c.parts);
        // The first character of the expected parts names the visible arrow, and only that one has
        // its rotation checked.
        const eng::Image* arrow = c.parts[0] == 'S' ? icon->straightArrow.get() : icon->diagonalArrow.get();
        const eng::Quaternion& q = arrow->transform()->localRotation();
        // A quaternion and its negation are the same turn, so the absolute dot product is compared
        // with 1. For 90 degrees about z, (0, 0, 0.707, 0.707) against its negation gives -1,
        // which still passes.
        EXPECT_NEAR(
            std::fabs(q.x * c.rotation.x + q.y * c.rotation.y + q.z * c.rotation.z + q.w * c.rotation.w),
            1.0f, 1e-5f);
        // The guide gets the key of slot 1 even for types 0 to 7, where it is hidden.
        EXPECT_EQ(icon->guideEntry->keys(),
                  std::vector<const game::InputAction*>{&game::InputAction::FromSlot(1)});
    }

    // From here one icon goes through several types in a row, because the out-of-range checks
    // depend on what the previous type left visible.
    DirectionIcon* icon = Icon();
    icon->SetType(8);
    EXPECT_EQ(Parts(*icon), "--G");
    EXPECT_EQ(icon->guideEntry->keys(),
              std::vector<const game::InputAction*>{&game::InputAction::FromSlot(1)});
    icon->SetType(10);
    EXPECT_EQ(icon->guideEntry->keys(),
              std::vector<const game::InputAction*>{&game::InputAction::FromSlot(10)});
    // Type 2 sets a known arrow first, so the next two calls can show that 11 and -1 leave it
    // alone.
    icon->SetType(2);
    EXPECT_EQ(Parts(*icon), "S--");
    icon->SetType(11);
    EXPECT_EQ(Parts(*icon), "S--") << "past 10: no part changes";
    EXPECT_EQ(icon->guideEntry->keys(),
              std::vector<const game::InputAction*>{&game::InputAction::FromSlot(1)})
        << "the guide entry is updated all the same";
    icon->SetType(-1);
    EXPECT_EQ(Parts(*icon), "S--");

    icon->SetDimmed(false);
    // Both arrows take the colour, the hidden diagonal one included.
    EXPECT_EQ(icon->straightArrow->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
    EXPECT_EQ(icon->diagonalArrow->color(), UiColorTable::GetColor(UiColorTable::kDimmed));
}

TEST_F(CaptionPanelTest, ResetThenFillLeavesEveryCaptionShownWithItsFixedText) {
    auto* panel = eng::GameObject::CreateUI("Captions")->AddComponent<game::CaptionPanel>();
    // Holds the addresses of the panel's own fields, so the loop below assigns into the panel
    // itself; an array of copied references would leave the panel unwired.
    const std::array<eng::Ref<eng::Text>*, 8> captions{&panel->caption1, &panel->caption2, &panel->caption3,
                                                       &panel->caption4, &panel->caption5, &panel->caption6,
                                                       &panel->caption7, &panel->caption8};
    for (eng::Ref<eng::Text>* caption : captions)
        *caption = eng::GameObject::CreateUI("Caption")->AddComponent<eng::Text>();
    // Gives the reset some text to clear, since the other captions have had none set.
    panel->caption7->set_text("old");

    panel->Reset();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const eng::Text& caption = **captions[i];
        EXPECT_FALSE(caption.gameObject()->activeSelf()) << i;
        EXPECT_EQ(caption.text(), "") << i;
        // Indexes 0 to 6 share the caption colour; index 7, which is caption8, has the normal text
        // colour.
        EXPECT_EQ(caption.color(),
                  UiColorTable::GetColor(i < 7 ? UiColorTable::kCaption : UiColorTable::kNormalText))
            << i;
    }

    auto* holder = panel->gameObject()->AddComponent<game::CaptionPanelHolder>();
    holder->ResetAndFill();  // no panel held: nothing
    holder->panel = panel;
    holder->ResetAndFill();
    const std::array<std::string, 8> texts{
        "By reading", "Kind", "Place", "Found", "Lv", "MP", game::MessageTable::Instance()->GetText(""),
        "Notes"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_TRUE((*captions[i])->gameObject()->activeSelf()) << i;
        EXPECT_EQ((*captions[i])->text(), texts[i]) << i;
    }
}

}  // namespace
