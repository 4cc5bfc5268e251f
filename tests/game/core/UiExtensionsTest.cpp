/*
 * Covers null-tolerant helpers for showing, hiding and filling UI objects, and setters for a
 * rect's anchors, pivot and position. The first kind skips a target that is null or already
 * destroyed without logging anything, and touches the active flag only when it would change. The
 * rect setters are strict instead and throw the engine's null errors. Each test builds real
 * objects, calls the helper and reads the state back from the component, with a probe counting
 * activation callbacks where the number of changes matters.
 */
#include "game/core/UiExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using game::UiExtensions;

// Counts the activation notifications of its object.
class ActivationProbe : public eng::MonoBehaviour {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

using UiExtensionsTest = EngineTest;

TEST_F(UiExtensionsTest, ShowAndHideNotifyOnlyOnARealChange) {
    eng::GameObject* go = eng::GameObject::Create("Panel");
    auto* probe = go->AddComponent<ActivationProbe>();
    // Adding a component to an active object enables it at once, so the counting below starts from
    // 1, not 0.
    ASSERT_EQ(probe->enables, 1);

    UiExtensions::SetObjectActive(go, true);
    UiExtensions::SetComponentActive(probe, true);
    EXPECT_EQ(probe->enables, 1);
    EXPECT_EQ(probe->disables, 0);

    // Hiding through the component switches off its whole object. The next call then finds the
    // object already inactive, so the two calls together raise one disable.
    UiExtensions::SetComponentActive(probe, false);
    UiExtensions::SetObjectActive(go, false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(probe->disables, 1);

    UiExtensions::SetObjectActive(go, true);
    EXPECT_EQ(probe->enables, 2);
}

TEST_F(UiExtensionsTest, HidingComparesTheObjectsOwnFlagNotItsVisibility) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    eng::GameObject* child = eng::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // The child is now invisible, but its own flag is still true. A helper that compared
    // visibility would see nothing to do and skip the call below.
    parent->SetActive(false);

    UiExtensions::SetObjectActive(child, false);
    EXPECT_FALSE(child->activeSelf());
    // Showing the parent again would bring the child back if its own flag had not been cleared.
    parent->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(UiExtensionsTest, MissingOrDestroyedTargetsAreSkipped) {
    eng::GameObject* go = eng::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<eng::Text>();
    auto* image = go->AddComponent<eng::Image>();
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    // The sprite is not part of the object destroyed next, so it stays alive and the sprite calls
    // below are skipped because of their target, not their argument.
    eng::Sprite* sprite = eng::Sprite::Create("icon");
    eng::Object::DestroyImmediate(go);
    // The pointers are deliberately kept after the object is destroyed. They are not null, so the
    // helpers have to test for life and not just for null.
    ASSERT_FALSE(eng::Alive(text));

    EXPECT_NO_THROW({
        UiExtensions::SetComponentActive(text, true);
        UiExtensions::SetComponentActive(nullptr, true);
        UiExtensions::SetObjectActive(go, true);
        UiExtensions::SetObjectActive(nullptr, false);
        UiExtensions::SetTextSafe(text, "a");
        UiExtensions::SetTextSafe(nullptr, "a");
        UiExtensions::SetTextOrHide(text, "");
        UiExtensions::SetTextOrHide(nullptr, "a");
        UiExtensions::SetColorSafe(image, eng::Color::red());
        UiExtensions::SetColorSafe(nullptr, eng::Color::red());
        UiExtensions::SetGraphicColorSafe(text, eng::Color::red());
        UiExtensions::SetGraphicColorSafe(nullptr, eng::Color::red());
        UiExtensions::SetSpriteSafe(image, sprite);
        UiExtensions::SetSpriteSafe(nullptr, sprite);
        UiExtensions::SetSpriteOrHide(image, nullptr);
        UiExtensions::SetSpriteOrHide(nullptr, sprite);
        UiExtensions::SetRendererSpriteSafe(renderer, sprite);
        UiExtensions::SetRendererSpriteSafe(nullptr, sprite);
    });
    EXPECT_TRUE(console().entries().empty()) << "skipped without a message";
}

TEST_F(UiExtensionsTest, SettersReachTheirTargets) {
    eng::GameObject* go = eng::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<eng::Text>();
    auto* image = eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>();
    auto* renderer = eng::GameObject::Create("Actor")->AddComponent<eng::SpriteRenderer>();
    eng::Sprite* sprite = eng::Sprite::Create("icon");

    UiExtensions::SetTextSafe(text, "Potion");
    // Text and image are both graphics, so each colour helper is tried on one of them.
    UiExtensions::SetColorSafe(text, eng::Color::red());
    UiExtensions::SetGraphicColorSafe(image, eng::Color::blue());
    UiExtensions::SetSpriteSafe(image, sprite);
    UiExtensions::SetRendererSpriteSafe(renderer, sprite);
    EXPECT_EQ(text->text(), "Potion");
    EXPECT_EQ(text->color(), eng::Color::red());
    EXPECT_EQ(image->color(), eng::Color::blue());
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(renderer->sprite(), sprite);

    // Null is a value to assign here. SetSpriteOrHide treats the same argument as a reason to hide
    // the object and leave the sprite alone.
    UiExtensions::SetSpriteSafe(image, nullptr);
    EXPECT_EQ(image->sprite(), nullptr) << "clearing the sprite is allowed";
}

TEST_F(UiExtensionsTest, SetTextOrHideHidesOnEmptyAndKeepsTheOldText) {
    eng::GameObject* go = eng::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<eng::Text>();
    UiExtensions::SetTextSafe(text, "old");

    // Hiding comes instead of writing, so the label keeps its old text while it is off.
    UiExtensions::SetTextOrHide(text, "");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(text->text(), "old");

    // The object was hidden by the call above, so this one has to switch it on again as well as
    // write the text.
    UiExtensions::SetTextOrHide(text, "new");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(text->text(), "new");
}

TEST_F(UiExtensionsTest, SetSpriteOrHideHidesOnAMissingSpriteAndKeepsTheOldOne) {
    eng::GameObject* go = eng::GameObject::CreateUI("Icon");
    auto* image = go->AddComponent<eng::Image>();
    eng::Sprite* first = eng::Sprite::Create("first");
    eng::Sprite* gone = eng::Sprite::Create("gone");
    UiExtensions::SetSpriteSafe(image, first);

    UiExtensions::SetSpriteOrHide(image, nullptr);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(image->sprite(), first);

    UiExtensions::SetSpriteOrHide(image, first);
    EXPECT_TRUE(go->activeSelf());
    // gone still holds a non-null address after this, so a plain null check would assign a dead
    // sprite to the image.
    eng::Object::DestroyImmediate(gone);
    UiExtensions::SetSpriteOrHide(image, gone);
    EXPECT_FALSE(go->activeSelf()) << "a destroyed sprite counts as missing";
    EXPECT_EQ(image->sprite(), first);
}

// One preset number with the anchors it should produce. Anchors are fractions of the parent's
// size, with y growing upwards, so {0, 1} is the top left corner.
struct PresetCase {
    int preset;
    eng::Vector2 min;
    eng::Vector2 max;
};

TEST_F(UiExtensionsTest, AnchorPresetsSetPositionThenAnchors) {
    // 0 to 8 are single points, row by row from the top, with equal minimum and maximum. 10 to 12
    // span the full height at the left, right and centre, in that order. 13 to 15 span the full
    // width at the top, middle and bottom, and 16 fills the parent. There is no 9; the next test
    // covers it.
    const PresetCase cases[] = {
        {0, {0, 1}, {0, 1}},
        {1, {0.5f, 1}, {0.5f, 1}},
        {2, {1, 1}, {1, 1}},
        {3, {0, 0.5f}, {0, 0.5f}},
        {4, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {5, {1, 0.5f}, {1, 0.5f}},
        {6, {0, 0}, {0, 0}},
        {7, {0.5f, 0}, {0.5f, 0}},
        {8, {1, 0}, {1, 0}},
        {10, {0, 0}, {0, 1}},
        {11, {1, 0}, {1, 1}},
        {12, {0.5f, 0}, {0.5f, 1}},
        {13, {0, 1}, {1, 1}},
        {14, {0, 0.5f}, {1, 0.5f}},
        {15, {0, 0}, {1, 0}},
        {16, {0, 0}, {1, 1}},
    };
    for (const PresetCase& c : cases) {
        auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Rect")->transform());
        ASSERT_NE(rect, nullptr);
        // Pivot and size get values that no preset would produce by chance, so the checks below
        // show that a preset leaves both alone.
        rect->set_pivot({0.25f, 0.75f});
        rect->set_sizeDelta({40, 20});
        UiExtensions::SetAnchorPreset(rect, c.preset, 12, -7);
        EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(12, -7)) << "preset " << c.preset;
        EXPECT_EQ(rect->anchorMin(), c.min) << "preset " << c.preset;
        EXPECT_EQ(rect->anchorMax(), c.max) << "preset " << c.preset;
        EXPECT_EQ(rect->pivot(), eng::Vector2(0.25f, 0.75f)) << "preset " << c.preset;
        EXPECT_EQ(rect->sizeDelta(), eng::Vector2(40, 20)) << "preset " << c.preset;
    }
}

TEST_F(UiExtensionsTest, AnchorPresetsOutsideTheTableOnlyMoveTheRect) {
    // 9 is the gap inside the table, -1 and 17 lie just past its ends, and 1000 is far outside.
    for (int preset : {9, -1, 17, 1000}) {
        auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Rect")->transform());
        // Anchors that match no preset, so falling back to any table entry would be noticed.
        rect->set_anchorMin({0.1f, 0.2f});
        rect->set_anchorMax({0.3f, 0.4f});
        UiExtensions::SetAnchorPreset(rect, preset, 5, 6);
        EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(5, 6)) << "preset " << preset;
        EXPECT_EQ(rect->anchorMin(), eng::Vector2(0.1f, 0.2f)) << "preset " << preset;
        EXPECT_EQ(rect->anchorMax(), eng::Vector2(0.3f, 0.4f)) << "preset " << preset;
    }
}

TEST_F(UiExtensionsTest, PivotAndPositionSetters) {
    auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Rect")->transform());
    UiExtensions::SetPivot(rect, 0.0f, 0.5f);
    // Changing one axis has to read the other back and keep it: y stays 0.5 here, and x stays 1 in
    // the next call.
    UiExtensions::SetPivotX(rect, 1.0f);
    EXPECT_EQ(rect->pivot(), eng::Vector2(1.0f, 0.5f));
    UiExtensions::SetPivotY(rect, 0.25f);
    EXPECT_EQ(rect->pivot(), eng::Vector2(1.0f, 0.25f));
    UiExtensions::SetAnchoredPosition(rect, 3.5f, -2.0f);
    EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(3.5f, -2.0f));
}

TEST_F(UiExtensionsTest, TransformSettersOnAMissingTransformThrowTheEngineNullErrors) {
    // A null pointer and a destroyed object raise different errors. Here the argument is null;
    // further down the pointer is set but its object has been destroyed.
    EXPECT_THROW(UiExtensions::SetPivot(nullptr, 0, 0), eng::NullReferenceException);
    eng::GameObject* go = eng::GameObject::CreateUI("Rect");
    auto* rect = dynamic_cast<eng::RectTransform*>(go->transform());
    eng::Object::DestroyImmediate(go);
    EXPECT_THROW(UiExtensions::SetAnchorPreset(rect, 4, 0, 0), eng::MissingReferenceException);
}

}  // namespace
