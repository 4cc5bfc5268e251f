// The hit count popup: its digits, label form, language adjustments, centring and placement.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/state/owned/BattleSeams.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/BattlePopups.h"
#include "support/EngineTest.h"

namespace {

using game::HitCountPopup;

// Narrow and odd on purpose: the half widths are fractions, and the centring has something to
// round.
constexpr float kHitDigitWidth = 7.0f;

class HitCountPopupTest : public EngineTest {
protected:
    void SetUp() override {
        // Language 2 leaves the label as it is, so the tests begin from an unadjusted popup.
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* root = eng::GameObject::CreateUI("HitCount");
        popup = root->AddComponent<HitCountPopup>();
        eng::GameObject* group = eng::GameObject::CreateUI("Count");
        group->transform()->SetParent(root->transform(), false);
        popup->countRoot = group->transform();
        for (char c = '0'; c <= '9'; ++c)
            popup->digitSprites.push_back(eng::Sprite::Create(
                std::string(HitCountPopup::kDigitSpritePrefix) + c, eng::Rect(0, 0, kHitDigitWidth, 9)));
        // Two slots only, so a count of 100 or more cannot be shown in full.
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* slot = eng::GameObject::CreateUI("Digit" + std::to_string(i));
            slot->transform()->SetParent(group->transform(), false);
            slot->SetActive(false);
            popup->digitImages.push_back(slot->AddComponent<eng::Image>());
        }
        eng::GameObject* label = eng::GameObject::CreateUI("Label");
        label->transform()->SetParent(group->transform(), false);
        // The centring uses both the label's x of 4 and its width of 20, which is held in its
        // scale. Their sum is the 24 in the expected values.
        label->transform()->set_localPosition({4.0f, 2.0f, 0.0f});
        label->transform()->set_localScale({20.0f, 9.0f, 1.0f});
        popup->label = label->AddComponent<eng::Image>();
    }
    // Reads the sprites alone, ones digit first, and does not look at whether a slot is active. A
    // slot without a sprite gives a dot.
    std::string Shown() const {
        std::string shown;
        for (const auto& image : popup->digitImages)
            shown += image->sprite() != nullptr ? image->sprite()->name().back() : '.';
        return shown;
    }

    HitCountPopup* popup = nullptr;
};

TEST_F(HitCountPopupTest, TheDigitsGrowLeftwardsAndTheCentringCountsTwoDigitsAtMost) {
    struct Case {
        std::int32_t count;
        const char* slots;
        std::int32_t digitsWidth;
    };
    for (const Case c :
         {Case{1, "1.", 7}, Case{9, "9.", 7}, Case{10, "01", 14}, Case{99, "99", 14}, Case{123, "32", 14}}) {
        SCOPED_TRACE(c.count);
        // The popup is shared by all the cases, so a sprite left from an earlier count would be
        // read as a digit of this one.
        for (const auto& image : popup->digitImages)
            image->set_sprite(nullptr);
        popup->SetDigits(c.count);
        popup->LayoutDigits();
        EXPECT_EQ(Shown(), c.slots);
        // 123 keeps its last two digits, shown as "32", and its width is that of two digits, 14,
        // not 21.
        EXPECT_EQ(popup->GetDigitsWidth(c.count), c.digitsWidth);
        // Each slot is placed by its centre, to the left of the origin: the ones digit at -3.5 and
        // the tens digit at -10.5.
        EXPECT_FLOAT_EQ(popup->digitImages[0]->transform()->localPosition().x, -kHitDigitWidth * 0.5f);
        if (c.count >= 10)
            EXPECT_FLOAT_EQ(popup->digitImages[1]->transform()->localPosition().x, -kHitDigitWidth * 1.5f);
        // One digit gives (7 - 24) / 2 = -8, where the integer division drops the half. Two digits
        // give (14 - 24) / 2 = -5.
        popup->CentreGroup(c.count);
        // (digits width - (4 + 20)) / 2, toward zero.
        EXPECT_FLOAT_EQ(popup->countRoot->localPosition().x, static_cast<float>((c.digitsWidth - 24) / 2));
    }
}

TEST_F(HitCountPopupTest, OnlyLanguage11ShrinksTheLabelAndLanguages3To12ShiftItByOne) {
    struct Case {
        std::int32_t language;
        eng::Vector3 position;
        eng::Vector3 scale;
    };
    // Languages 3, 4 and 10 move the label down by 1 and language 12 moves it left by 1. Language
    // 11 keeps the position but scales the label to 0.8 of its size, 20 to 16 and 9 to 7.2, with a
    // z of 0.
    for (const Case c : {Case{2, {4, 2, 0}, {20, 9, 1}}, Case{3, {4, 1, 0}, {20, 9, 1}},
                         Case{4, {4, 1, 0}, {20, 9, 1}}, Case{10, {4, 1, 0}, {20, 9, 1}},
                         Case{12, {3, 2, 0}, {20, 9, 1}}, Case{11, {4, 2, 0}, {16, 7.2f, 0}}}) {
        SCOPED_TRACE(c.language);
        // The adjustment works on the label's present values, so they are set back before each
        // case. Otherwise the shifts would add up.
        popup->label->transform()->set_localPosition({4.0f, 2.0f, 0.0f});
        popup->label->transform()->set_localScale({20.0f, 9.0f, 1.0f});
        game::ConfigManager::Instance().SetLanguageId(c.language);
        popup->AdjustForLanguage();
        EXPECT_EQ(popup->label->transform()->localPosition(), c.position);
        const eng::Vector3 scale = popup->label->transform()->localScale();
        // Compared one by one with a float tolerance, because 7.2 has no exact binary form.
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        EXPECT_FLOAT_EQ(scale.z, c.scale.z);
    }
}

// The popup stands half the body's width beside the target and half its height above it, so y is 3
// + 8 / 2 = 7. A target at x 5 with its anchor at 9 gives 5 + 5 = 10, and with its anchor at 1
// gives 0. Without an anchor the target's own x decides: 5 goes left to 0, -5 goes right to 0, and
// 0 counts as left, giving -5.
TEST_F(HitCountPopupTest, ThePopupStandsOnTheAnchorsSideOfTheTargetAndLeftWithoutAnAnchorForAPositiveX) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    eng::GameObject* anchor = eng::GameObject::Create("Anchor");
    const eng::Vector2 body{10.0f, 8.0f};
    struct Case {
        float targetX;
        const eng::Component* anchor;
        float anchorX;
        float expectedX;
    };
    for (const Case c : {Case{5.0f, anchor->transform(), 9.0f, 10.0f},
                         Case{5.0f, anchor->transform(), 1.0f, 0.0f}, Case{5.0f, nullptr, 0.0f, 0.0f},
                         Case{-5.0f, nullptr, 0.0f, 0.0f}, Case{0.0f, nullptr, 0.0f, -5.0f}}) {
        SCOPED_TRACE(c.targetX);
        target->transform()->set_position({c.targetX, 3.0f, 0.0f});
        anchor->transform()->set_position({c.anchorX, 0.0f, 0.0f});
        popup->Place(c.anchor, target->transform(), body);
        EXPECT_EQ(popup->transform()->localPosition(), (eng::Vector3{c.expectedX, 7.0f, 0.0f}));
    }
    // Without a label sprite loaded the label shows none; the count picks the form.
    EXPECT_EQ(popup->GetLabelSprite(1), nullptr);
    // A count of 1 takes the singular form and the larger counts here the plural, followed by the
    // language id given as the second argument.
    EXPECT_EQ(HitCountPopup::LabelName(1, 2), "hit_2");
    EXPECT_EQ(HitCountPopup::LabelName(2, 2), "hits_2");
    EXPECT_EQ(HitCountPopup::LabelName(12, 5), "hits_5");
}

}  // namespace
