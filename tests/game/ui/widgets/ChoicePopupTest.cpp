#include "game/ui/widgets/ChoicePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;

class ChoicePopupTest : public InputFixture {
protected:
    ChoicePopupTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Choice");
        popup_test::BuildChoicePopup(root);
        popup = root->GetComponent<game::ChoicePopup>();
        popup->SetFirstOption("Yes", [this] { chosen.push_back("yes"); });
        popup->SetSecondOption("No", [this] { chosen.push_back("no"); });
    }
    // A key tapped in the next frame, then the popup's step for that frame.
    void Press(KeyCode key) {
        script->Tap(key, Next());
        Frames(1);
        popup->Tick();
    }

    game::ChoicePopup* popup = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(ChoicePopupTest, KeysMoveTheCursorAndDecideOrCancelOnlyWhileShown) {
    Press(KeyCode::Return);
    EXPECT_TRUE(chosen.empty()) << "not shown yet";
    popup->ShowAndLock();
    Press(KeyCode::DownArrow);
    EXPECT_EQ(popup->cursor(), 1);
    Press(KeyCode::Return);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(popup->cursor(), 0);
    Press(KeyCode::Return);
    Press(KeyCode::Backspace);
    EXPECT_EQ(chosen, (std::vector<std::string>{"no", "yes", "no"})) << "cancel answers the second option";

    popup->SetMessage("");
    EXPECT_FALSE(popup->message->gameObject()->activeSelf());
    popup->SetMessage("Overwrite?");
    EXPECT_TRUE(popup->message->gameObject()->activeSelf());
}

}  // namespace
