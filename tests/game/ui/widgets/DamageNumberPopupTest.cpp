// The number popup over a battle unit: its digit images, centring, bounce start, position and clamp, miss
// label, and its end after one run of its animation.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/ui/widgets/BattlePopups.h"
#include "support/EngineTest.h"

namespace {

using game::DamageNumberPopup;

// The slot count and the sprite size feed the expected centring and scale below, so those checks
// follow a change made here.
constexpr int kSlots = 5;
constexpr float kDigitWidth = 10.0f;
constexpr float kDigitHeight = 14.0f;

// A popup as the sample's prefab makes it: five digit slots with their material, the digit sprites and an
// animator whose one-second entry state plays once.
DamageNumberPopup* MakePopup(bool withAnimator = true) {
    // The root stays inactive until the animator, sprites and slots are in place, so nothing that
    // runs on activation meets a half-built popup.
    eng::GameObject* root = eng::GameObject::CreateUI("Popup");
    root->SetActive(false);
    if (withAnimator)
        root->AddComponent<eng::Animator>()->DefineState("bounce", false, 1.0f);
    auto* popup = root->AddComponent<DamageNumberPopup>();
    // Must be the name of the state defined on the animator above, since Setup starts that state.
    popup->entryState = "bounce";
    popup->digitMaterial = eng::Material::Create("UI/Default", "digits");
    // Pushed from '0' to '9', so a sprite's index is its digit. The digit is also the last
    // character of the sprite's name, which ShownDigits reads.
    for (char c = '0'; c <= '9'; ++c)
        popup->digitSprites.push_back(
            eng::Sprite::Create(std::string(DamageNumberPopup::kDigitSpritePrefix) + c,
                                eng::Rect(0, 0, kDigitWidth, kDigitHeight)));
    eng::GameObject* digits = eng::GameObject::CreateUI("Digits");
    digits->transform()->SetParent(root->transform(), false);
    popup->digitsRoot = digits;
    // The five slots begin with this one shared material. That lets the tests see that Setup gives
    // them separate ones and that Cleanup puts this one back, which they tell by its name.
    eng::Material* own = eng::Material::Create("UI/Default", "own");
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = eng::GameObject::CreateUI("Digit" + std::to_string(i));
        slot->transform()->SetParent(digits->transform(), false);
        slot->AddComponent<eng::Image>()->set_material(own);
        slot->SetActive(false);
    }
    root->SetActive(true);
    return popup;
}

// Children are in the order MakePopup added them, so index 0 is the ones digit.
eng::Image* Slot(DamageNumberPopup* popup, int i) {
    return popup->digitsRoot->transform()->GetChild(i)->GetComponent<eng::Image>();
}

// The digits the slots show, ones digit first ('.' for a hidden slot).
std::string ShownDigits(DamageNumberPopup* popup) {
    // For 250 the slots hold 0, 5 and 2, and the two hidden ones give dots: "052..". A slot that
    // is active but has no sprite also gives a dot.
    std::string shown;
    for (int i = 0; i < kSlots; ++i) {
        eng::Image* image = Slot(popup, i);
        const std::string name = image->sprite() != nullptr ? image->sprite()->name() : "";
        shown += image->gameObject()->activeSelf() && !name.empty() ? name.back() : '.';
    }
    return shown;
}

eng::Transform* Target(float x, float y) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    // The z of 3 is there to be dropped: the popup's own position is expected to have z 0.
    target->transform()->set_position({x, y, 3.0f});
    return target->transform();
}

using DamageNumberPopupTest = EngineTest;

// The start of the bounce is (4 - length) / 24 of its run: three digits give 1/24, four give 0,
// and five give -1/24. INT32_MIN has ten digits, so it starts at -6/24 and shows only its last
// five, 83648, read from the ones digit as "84638".
TEST_F(DamageNumberPopupTest, TheMagnitudeShowsOnesDigitFirstCentredByItsLengthAndTheBounceStartsByIt) {
    struct Case {
        std::int32_t value;
        const char* text;
        const char* slots;
        float bounceStart;
    };
    for (const Case c : {Case{-250, "250", "052..", 1.0f / 24.0f}, Case{0, "0", "0....", 0.125f},
                         Case{1234, "1234", "4321.", 0.0f}, Case{12345, "12345", "54321", -1.0f / 24.0f},
                         // Digits beyond the slots are not written; the magnitude does not overflow.
                         Case{INT32_MIN, "2147483648", "84638", -6.0f / 24.0f}}) {
        SCOPED_TRACE(c.value);
        DamageNumberPopup* popup = MakePopup();
        popup->Setup(Target(1.0f, 2.0f), c.value, {}, false, false);
        EXPECT_EQ(popup->shownText(), c.text);
        EXPECT_EQ(ShownDigits(popup), c.slots);
        // The length is that of the whole number, not of the digits that fit. 250 moves the digits
        // by (5 - 3) * -5 = -10, while the ten digits of INT32_MIN move them by +25.
        const auto length = static_cast<float>(std::string(c.text).size());
        EXPECT_FLOAT_EQ(popup->digitsRoot->transform()->localPosition().x,
                        (kSlots - length) * (-kDigitWidth * 0.5f));
        EXPECT_FLOAT_EQ(popup->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, c.bounceStart);
        EXPECT_EQ(popup->animator()->GetCurrentAnimatorStateInfo(0).fullPathHash,
                  eng::Animator::StringToHash("bounce"));
        // A shown digit takes its sprite's size; each slot its own copy of the digit material.
        EXPECT_EQ(Slot(popup, 0)->transform()->localScale(), (eng::Vector3{kDigitWidth, kDigitHeight, 0.0f}));
        // The slots shared one material before Setup, so a difference here means that each got its
        // own.
        EXPECT_NE(Slot(popup, 0)->material(), Slot(popup, 1)->material());
    }
}

// The last two arguments of Setup are the heal and the miss flag. A miss shows its label in slot 0
// and hides the digits, but the shift is still that of 250, three digits long: -10.
TEST_F(DamageNumberPopupTest, TheHealColourTintsTheDigitsGreenAndAMissStillCentresByTheValuesLength) {
    DamageNumberPopup* heal = MakePopup();
    heal->Setup(Target(0.0f, 0.0f), 40, {}, true, false);
    EXPECT_EQ(Slot(heal, 0)->material()->GetColor("_Color"), (eng::Color{0.0f, 1.0f, 0.0f, 1.0f}));

    DamageNumberPopup* miss = MakePopup();
    miss->Setup(Target(0.0f, 0.0f), 250, {}, false, true);
    EXPECT_TRUE(Slot(miss, 0)->gameObject()->activeSelf()) << "the label's slot shows";
    EXPECT_FALSE(Slot(miss, 1)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(miss->digitsRoot->transform()->localPosition().x, (kSlots - 3) * (-kDigitWidth * 0.5f));
}

TEST_F(DamageNumberPopupTest, ThePopupFollowsItsTargetWithTheOffsetUnlessItTakesTheRawPosition) {
    // Doubling stands in for the canvas conversion, so the expected numbers tell whether a popup
    // was converted and whether the offset came before or after.
    game::BattleSeams::Current().popupCanvasPoint = [](eng::Vector2 point, const eng::RectTransform*) {
        return eng::Vector2{point.x * 2.0f, point.y * 2.0f};
    };
    eng::Transform* target = Target(10.0f, 20.0f);
    DamageNumberPopup* converted = MakePopup();
    converted->Setup(target, 5, {1.0f, -1.0f}, false, false);
    // The offset is added after the conversion: 10 * 2 + 1 = 21 and 20 * 2 - 1 = 39. Adding it
    // first would give 22 and 38.
    EXPECT_EQ(converted->transform()->localPosition(), (eng::Vector3{21.0f, 39.0f, 0.0f}));
    DamageNumberPopup* raw = MakePopup();
    raw->rawPosition = true;
    raw->Setup(target, 5, {1.0f, -1.0f}, false, false);
    // With rawPosition set, neither the conversion nor the offset is applied.
    EXPECT_EQ(raw->transform()->localPosition(), (eng::Vector3{10.0f, 20.0f, 0.0f}));
    target->set_position({-4.0f, 6.0f, 0.0f});
    // The target has moved since Setup, and one frame is enough for both popups to follow it.
    Frames(1);
    EXPECT_EQ(converted->transform()->localPosition(), (eng::Vector3{-7.0f, 11.0f, 0.0f}));
    EXPECT_EQ(raw->transform()->localPosition(), (eng::Vector3{-4.0f, 6.0f, 0.0f}));
    // Lifts the digits' root inside the popup by half a digit, 14 / 2 = 7. The popup itself is
    // placed anew as it follows its target, so a lift of its own position would not last.
    raw->RaiseByHalfHeight();
    EXPECT_FLOAT_EQ(raw->digitsRoot->transform()->localPosition().y, kDigitHeight / 2.0f);
}

TEST_F(DamageNumberPopupTest, ThePopupCleansUpAndDestroysItselfAfterOneRunOfItsAnimationAndNeverWithoutOne) {
    DamageNumberPopup* popup = MakePopup();
    // Four digits start the bounce at exactly 0, so its full second has to run. Another length
    // would shift the moment at which the popup ends.
    popup->Setup(Target(0.0f, 0.0f), 1234, {}, false, false);
    // A Ref turns false once its object is destroyed, so it can be tested after the popup is gone,
    // when the raw pointer must no longer be used.
    eng::Ref<eng::GameObject> object(popup->gameObject());
    eng::Ref<eng::Image> first(Slot(popup, 0));
    Frames(30);
    EXPECT_TRUE(object) << "half the bounce has run";
    Frames(40);
    EXPECT_FALSE(object) << "gone once the bounce has run once";

    DamageNumberPopup* still = MakePopup(false);
    still->Setup(Target(0.0f, 0.0f), 7, {}, false, false);
    eng::Ref<eng::GameObject> kept(still->gameObject());
    Frames(120);
    EXPECT_TRUE(kept) << "no animator: the popup never ends by itself";
    // A slot's copy keeps the name of the digit material, which tells it from the slot's first
    // material, "own".
    EXPECT_EQ(Slot(still, 0)->material()->name(), "digits");
    still->Cleanup();
    EXPECT_EQ(Slot(still, 0)->material()->name(), "own") << "the clean-up gives the material back";
}

// Works on a copy of the data, so a test can append rows to a table and load everything again.
class DamageNumberPopupClampTest : public CopiedDataTest {};

TEST_F(DamageNumberPopupClampTest, PointsBeyondTheClampKeysStickToTheBoundsAndWithoutKeysNothingIsClamped) {
    DamageNumberPopup* popup = MakePopup();
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(popup->ToCanvas({500.0f, -500.0f}), (eng::Vector2{500.0f, -500.0f})) << "no keys: no clamp";
    // The upper bound comes before the lower one in each row: x runs from -200 to 200 and y from
    // -50 to 100. The unequal y bounds would show up a mix-up of the two.
    Append("game_constant", "900,PopupClampX,200,-200\n901,PopupClampY,100,-50\n");
    ASSERT_TRUE(LoadAll());
    // The popup is the one made before the keys existed, so the bounds must be looked up when the
    // point is converted and not when the popup is created.
    EXPECT_EQ(popup->ToCanvas({500.0f, -500.0f}), (eng::Vector2{200.0f, -50.0f}));
    EXPECT_EQ(popup->ToCanvas({-500.0f, 500.0f}), (eng::Vector2{-200.0f, 100.0f}));
    EXPECT_EQ(popup->ToCanvas({12.0f, 7.0f}), (eng::Vector2{12.0f, 7.0f}));
}

}  // namespace
