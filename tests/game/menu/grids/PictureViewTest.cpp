// The picture view over the sample's foes: the screen factor, sprite sizes, the overlay's offset, parts from
// both lists, the variant cycle and the switch and cancel keys.
#include "game/menu/grids/PictureView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::grids::PictureView;
using game::setup::OverrideFlags;
using testing_support::Child;

// Keeps the ids of requested sounds in order, so tests can check both that a key sounded and that
// an ignored key stayed silent.
class RecordingView : public PictureView {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A sprite of the size in world units.
eng::Sprite* SpriteOf(const std::string& name, float width, float height) {
    // At one pixel per unit the rectangle's numbers are also the world size, which keeps the
    // expected sizes below easy to work out.
    return eng::Sprite::Create(name, eng::Rect(0.0f, 0.0f, width, height), {0.5f, 0.5f}, 1.0f);
}

// The cast yields null for a transform that is not a RectTransform, so the image must sit on a UI
// object, as those made by Build do.
eng::Vector2 Size(const eng::Image& image) {
    return dynamic_cast<const eng::RectTransform*>(image.transform())->sizeDelta();
}

eng::Vector2 Anchored(const eng::Image& image) {
    return dynamic_cast<const eng::RectTransform*>(image.transform())->anchoredPosition();
}

class PictureViewTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        view = Build(1080.0f);
        // The first foe has two variants (the third and fourth foes) and starts its own cycle.
        base = list[0];
        // The cycle runs through this list in order. The variants carry variantsOn as well, since
        // the decide key is only taken while the entry on show has it set.
        base->variants = {list[2], list[3]};
        base->variantsOn = true;
        base->restartVariants = true;
        list[2]->variantsOn = true;
        list[3]->variantsOn = true;
    }
    // Each call makes an independent view, so a test can replace the fixture's view by one with
    // another canvas height. The callbacks go in the order cancel, the switch recorded as 10, the
    // switch recorded as 9, then show. The last size pair holds the height limits: 2160 as the
    // maximum and 720 as the reference.
    RecordingView* Build(float canvasHeight) {
        eng::GameObject* root = eng::GameObject::CreateUI("Picture");
        auto* made = root->AddComponent<RecordingView>();
        made->keyGuide = Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        made->background = Child(root, "Background")->AddComponent<eng::Image>();
        made->overlay = Child(root, "Overlay")->AddComponent<eng::Image>();
        // The lists differ in length on purpose: index 2 exists only in list 1, and index 1 is
        // already past the end of list 2.
        for (int i = 0; i < 3; ++i)
            made->partList1.emplace_back(Child(root, "Front")->AddComponent<eng::Image>());
        made->partList2.emplace_back(Child(root, "Back")->AddComponent<eng::Image>());
        made->Setup(
            resources.get(), [this] { ++cancels; }, [this] { switches.push_back(10); },
            [this] { switches.push_back(9); }, [this](OverrideFlags* entry) { shown.push_back(entry); },
            {1920.0f, canvasHeight}, {2160.0f, 720.0f});
        return made;
    }
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        // The tap's own frame is followed by one without the key, so the next Tap counts as a new
        // press.
        for (int i = 0; i < 2; ++i) {
            Frames(1);
            view->Tick();
        }
    }

    RecordingView* view = nullptr;
    OverrideFlags* base = nullptr;
    int cancels = 0;
    std::vector<int> switches;
    std::vector<OverrideFlags*> shown;
};

TEST_F(PictureViewTest, TheScreenFactorComesFromTheCanvasHeightBetweenTheLimits) {
    // 1080 lies strictly between 720 and 2160, so the factor is 1080 / 720 = 1.5. Exactly on
    // either limit it falls back to 1.
    EXPECT_FLOAT_EQ(view->ScreenScale(), 1.5f);
    EXPECT_FLOAT_EQ(Build(2160.0f)->ScreenScale(), 1.0f) << "not below the maximum";
    EXPECT_FLOAT_EQ(Build(720.0f)->ScreenScale(), 1.0f) << "not above the reference";
}

TEST_F(PictureViewTest, SpritesAreFiveTimesTheirSizeNaturalPartsTheirOwnAndDimmedPartsGrey) {
    view = Build(720.0f);  // s = 1
    eng::Sprite* picture = SpriteOf("foe", 64.0f, 32.0f);
    view->Layout(picture, nullptr, 10.0f, 20.0f);
    // With factor 1 the sprite's 64 x 32 becomes 64 × 5 = 320 by 32 × 5 = 160.
    EXPECT_EQ(Size(*view->background), eng::Vector2(320.0f, 160.0f));
    EXPECT_EQ(Anchored(*view->background), eng::Vector2(10.0f, 20.0f));
    EXPECT_FALSE(view->overlay->gameObject()->activeSelf());

    // The three flags choose list 1 over list 2, dimming, and the sprite's natural size in place
    // of five times it.
    view->PlacePart(picture, 0, 4, 6, true, false, true);
    EXPECT_EQ(Size(*view->partList1[0]), eng::Vector2(64.0f, 32.0f));
    EXPECT_EQ(view->partList1[0]->color(), eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    view->PlacePart(picture, 2, 0, 0, true, true, false);
    EXPECT_EQ(Size(*view->partList1[2]), eng::Vector2(320.0f, 160.0f)) << "list 1's own length counts";
    EXPECT_EQ(view->partList1[2]->color(), eng::Color(90.0f / 255.0f, 90.0f / 255.0f, 90.0f / 255.0f, 1.0f));
    EXPECT_TRUE(view->partList1[2]->gameObject()->activeSelf());

    view->PlacePart(picture, 1, 0, 0, false, false, false);  // past list 2
    view->PlacePart(nullptr, 1, 0, 0, true, false, false);   // no sprite
    EXPECT_EQ(view->partList1[1]->sprite(), nullptr) << "nothing placed";
    EXPECT_EQ(view->partList2[0]->sprite(), nullptr);
    // Hiding also clears the sprite, so a part cannot come back with an old picture.
    view->HideParts();
    EXPECT_FALSE(view->partList1[0]->gameObject()->activeSelf());
    EXPECT_EQ(view->partList1[0]->sprite(), nullptr);
}

TEST_F(PictureViewTest, TheOverlayStandsOnTheBackgroundsFootAndWithoutOneAtTheOrigin) {
    view = Build(720.0f);
    view->Layout(SpriteOf("foe", 20.0f, 60.0f), SpriteOf("glow", 20.0f, 20.0f), 0.0f, 0.0f);
    EXPECT_EQ(Size(*view->overlay), eng::Vector2(100.0f, 100.0f));
    // The background is 60 × 5 = 300 high and centred, so its foot lies at -150. The overlay is
    // 100 high, and adding its half puts its centre at -150 + 50 = -100.
    EXPECT_EQ(Anchored(*view->overlay), eng::Vector2(0.0f, -100.0f)) << "50 - 150";
    EXPECT_FLOAT_EQ(view->overlay->color().a, 63.0f / 255.0f);

    view = Build(1080.0f);
    view->background->gameObject()->SetActive(false);
    // A canvas of 1080 would give factor 1.5, yet without a background picture the overlay stays
    // at 20 × 5 = 100. It stands with its foot at the origin, y = 100 / 2 = 50, and the passed 40,
    // 40 is not used.
    view->Layout(nullptr, SpriteOf("glow", 20.0f, 20.0f), 40.0f, 40.0f);
    EXPECT_EQ(Size(*view->overlay), eng::Vector2(100.0f, 100.0f)) << "factor 1 without a background";
    EXPECT_EQ(Anchored(*view->overlay), eng::Vector2(0.0f, 50.0f));
    EXPECT_FALSE(view->background->gameObject()->activeSelf()) << "the background is left as it was";
}

TEST_F(PictureViewTest, WithAnOriginTheImagesMoveThereAndTakeTheSizeFactors) {
    view = Build(720.0f);
    view->SetOrigin({3.0f, 4.0f, 0.0f}, {2.0f, 0.5f, 1.0f});
    eng::Sprite* picture = SpriteOf("foe", 20.0f, 60.0f);
    view->Layout(picture, SpriteOf("glow", 10.0f, 10.0f), 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(view->background->transform()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(view->background->transform()->position().y, 4.0f);
    // Five times 20 x 60 is 100 x 300, and the size factors 2 and 0.5 turn that into 200 x 150.
    EXPECT_EQ(Size(*view->background), eng::Vector2(200.0f, 150.0f));
    EXPECT_EQ(Size(*view->overlay), eng::Vector2(200.0f, 150.0f))
        << "the background's size, not the overlay's";
    EXPECT_FLOAT_EQ(view->overlay->transform()->position().x, 3.0f);

    view->PlacePart(picture, 0, 7, 9, true, false, true);
    // A natural part takes the size factors without the five: 20 × 2 = 40 and 60 × 0.5 = 30.
    EXPECT_EQ(Size(*view->partList1[0]), eng::Vector2(40.0f, 30.0f));
    EXPECT_FLOAT_EQ(view->partList1[0]->transform()->position().x, 3.0f + 7.0f) << "moved by x unscaled";
    EXPECT_FLOAT_EQ(view->partList1[0]->transform()->position().y, 4.0f + 9.0f);
}

TEST_F(PictureViewTest, DecideCyclesTheVariantsAndEndsOnTheBaseEntry) {
    view->SetEntry(base);
    const std::size_t withDecide = view->keyGuide->requests().size();
    // Four presses pass both variants, return to the base entry and start again, which shows that
    // the cycle closes. The view only asks through the callback, so without SetEntry in the loop
    // it would not move on.
    for (int i = 0; i < 4; ++i) {
        Tap(KeyCode::Return);
        if (!shown.empty())
            view->SetEntry(shown.back());  // the owner shows what the view asks for
    }
    EXPECT_EQ(shown, (std::vector<OverrideFlags*>{list[2], list[3], base, list[2]}));
    EXPECT_EQ(view->played, std::vector<std::int32_t>(4, PictureView::kMoveSound));

    // An entry without variants drops the decide line from the guide, and the key then neither
    // asks for an entry nor sounds.
    view->SetEntry(list[1]);  // variants off
    EXPECT_EQ(view->keyGuide->requests().size(), withDecide - 1) << "no decide line";
    Tap(KeyCode::Return);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(view->played.size(), 4u);
}

TEST_F(PictureViewTest, TheSwitchKeysAskTheOwnerOnlyWhileEnabledAndCancelCloses) {
    view->SetEntry(base);
    Tap(KeyCode::Alpha2);
    Tap(KeyCode::Alpha3);
    // Alpha2 runs the third callback and Alpha3 the second, hence 9 before 10.
    EXPECT_EQ(switches, (std::vector<int>{9, 10}));
    view->SetSwitchEnabled(false);
    view->played.clear();
    Tap(KeyCode::Alpha2);
    Tap(KeyCode::Alpha3);
    EXPECT_EQ(switches.size(), 2u);
    EXPECT_TRUE(view->played.empty());
    // Cancel does not depend on the switch being enabled. The sounds were cleared above, so the
    // cancel sound must be the only one.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(view->played, std::vector<std::int32_t>{PictureView::kCancelSound});
}

}  // namespace
