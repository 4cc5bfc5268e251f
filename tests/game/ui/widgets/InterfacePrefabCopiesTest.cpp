/*
 * Checks that copying a loaded interface prefab gives an independent object: values come from the
 * prefab as it stands now, while references between parts point inside the copy. Each test changes
 * the loaded prefab before copying, because a copy rebuilt from the recipe would lack that change.
 * The popups go through CopyInterfacePrefab directly, and the cursor goes through its own Create
 * call. Within then tells whether a referenced part lies under the copy or still belongs to the
 * prefab.
 */
#include "game/ui/widgets/InterfacePrefabCopies.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Within;

class InterfacePrefabCopiesTest : public EngineTest {
protected:
    // Static, so the recipe can use them without capturing the test object. They outlive a single
    // test, which is why the test sets them to zero before it registers the recipe.
    static inline int builds = 0;
    static inline int prefabClicks = 0;
};

// The popup is copied from the loaded prefab (its recipe runs once, for the load), its parts are the copy's
// own, and a listener its recipe bound to one of its parts calls the copy's part.
TEST_F(InterfacePrefabCopiesTest, AButtonPopupIsCopiedFromTheLoadedPrefabWithItsOwnParts) {
    builds = 0;
    prefabClicks = 0;
    eng::PrefabCatalog::Register("ui/test/button_popup", [](eng::GameObject* root) {
        ++builds;
        // The first button's listener counts through this plain pointer. It names no part of the
        // popup, so there is nothing in it for a copy to redirect.
        popup_test::BuildButtonPopup(root, &prefabClicks);
        auto* popup = root->GetComponent<game::ButtonPopup>();
        // The caption is handed over as a separate target instead of being captured in the lambda.
        // That lets the copy swap in its own caption, where a captured pointer would keep naming
        // the prefab's.
        popup->secondButton->button->onClick.AddPersistentListener(
            popup->caption.get(), [](eng::Text& caption) { caption.set_text("Clicked"); });
    });
    eng::GameObject* prefab = engine().assets().LoadPrefab("ui/test/button_popup");
    ASSERT_NE(prefab, nullptr);
    auto* original = prefab->GetComponent<game::ButtonPopup>();
    // Made after the load and before the copy, so this text can reach the copy only from the live
    // prefab.
    original->caption->set_text("Changed on the prefab");
    eng::GameObject* parent = eng::GameObject::CreateUI("Panels");

    eng::GameObject* copy = game::CopyInterfacePrefab(prefab, parent->transform());
    EXPECT_EQ(builds, 1) << "the copy is not built again from its recipe";
    auto* popup = copy->GetComponent<game::ButtonPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->caption->text(), "Changed on the prefab");
    // Equal text alone would not show a proper copy, since a field still pointing at the prefab's
    // caption would read the same.
    EXPECT_TRUE(Within(popup->caption.get(), copy));
    EXPECT_TRUE(Within(popup->subCaption.get(), copy));
    EXPECT_TRUE(Within(popup->message.get(), copy));
    EXPECT_TRUE(Within(popup->message->label.get(), copy));
    EXPECT_TRUE(Within(popup->message->icon.get(), copy));
    // The references are followed one level further, because a button inside the copy could still
    // hold the prefab's label or click part.
    for (game::LabeledButton* button : {popup->firstButton.get(), popup->secondButton.get()}) {
        EXPECT_TRUE(Within(button, copy));
        EXPECT_TRUE(Within(button->button.get(), copy));
        EXPECT_TRUE(Within(button->label.get(), copy));
    }

    popup->firstButton->button->onClick.Invoke();
    EXPECT_EQ(prefabClicks, 1) << "a plain listener of the recipe is shared";
    // The copy's click must change one caption and leave the other alone, so both are read after
    // it.
    popup->secondButton->button->onClick.Invoke();
    EXPECT_EQ(popup->caption->text(), "Clicked") << "the bound listener reaches the copy";
    EXPECT_EQ(original->caption->text(), "Changed on the prefab") << "never the prefab";
}

TEST_F(InterfacePrefabCopiesTest, AChoicePopupCopyKeepsItsOptionsSettingsAndPointsAtItsOwnOptions) {
    eng::PrefabCatalog::Register("ui/test/choice_popup", [](eng::GameObject* root) {
        popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
    });
    eng::GameObject* prefab = engine().assets().LoadPrefab("ui/test/choice_popup");
    ASSERT_NE(prefab, nullptr);
    // Only the second option is switched off, so the copy has to carry the setting per option and
    // keep their order.
    prefab->GetComponent<game::ChoicePopup>()->options[1]->enabled = false;

    // A null parent is accepted, and the copy is then made without being placed under another
    // object.
    eng::GameObject* copy = game::CopyInterfacePrefab(prefab, nullptr);
    auto* popup = copy->GetComponent<game::ChoicePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Within(popup->caption.get(), copy));
    EXPECT_TRUE(Within(popup->message.get(), copy));
    ASSERT_EQ(popup->options.size(), 2u);
    for (const auto& option : popup->options) {
        EXPECT_TRUE(Within(option.get(), copy));
        EXPECT_TRUE(Within(option->label.get(), copy));
        EXPECT_TRUE(Within(option->clickTarget.get(), copy));
        EXPECT_TRUE(Within(option->cursorAnchor.get(), copy));
    }
    EXPECT_TRUE(popup->options[0]->enabled);
    EXPECT_FALSE(popup->options[1]->enabled) << "the option's own setting";
    // The option's own enabled field hides the behaviour's accessor of the same name, so the cast
    // is needed to reach the latter. The two are independent: the option is off while its
    // component still runs.
    EXPECT_TRUE(static_cast<const eng::MonoBehaviour&>(*popup->options[1]).enabled())
        << "not the behaviour's flag";
}

class InterfaceCursorCopyTest : public CursorFixture {};

TEST_F(InterfaceCursorCopyTest, ACursorIsCopiedFromTheLoadedPrefabWithItsOwnParts) {
    const auto* prefab = loader->GetByName<eng::GameObject>("ui_system", "MenuCursor");
    ASSERT_NE(prefab, nullptr);
    // The loaded prefab is reached through a const pointer, but its components can still be
    // changed. This colour marks the prefab so that the copy can be recognised by it.
    prefab->GetComponent<game::MenuCursor>()->graphic->set_color({0.0f, 1.0f, 0.0f, 1.0f});

    game::MenuCursor* cursor = game::MenuCursor::Create(parent, false);
    ASSERT_NE(cursor, nullptr);
    eng::GameObject* copy = cursor->gameObject();
    EXPECT_EQ(cursor->graphic->color(), (eng::Color{0.0f, 1.0f, 0.0f, 1.0f}))
        << "a change to the loaded prefab reaches the copy";
    EXPECT_TRUE(Within(cursor->graphic.get(), copy));
    EXPECT_TRUE(Within(cursor->constraint.get(), copy));
    EXPECT_FALSE(cursor->constraint->enabled());
    // Asserted, not just expected, because the lines below use the animator.
    ASSERT_TRUE(Within(cursor->animator.get(), copy));
    cursor->PlayTriggerA();
    // The trigger is taken up when the animator next updates, so a frame must pass before the
    // state is read. States are compared by the hash of their name.
    Frames(1);
    EXPECT_EQ(cursor->animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
              eng::Animator::StringToHash("CursorPulse"));
}

}  // namespace
