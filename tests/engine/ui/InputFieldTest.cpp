/*
 * Runs an input field on scripted mouse and keyboard input, so focus and typing go through the
 * same frames as in play. ClickAt and Type schedule their input for the next frame and advance
 * until the button or key is up again. Clicking the field starts an edit, while Return or a press
 * elsewhere ends it and adds the text to ended. The character limit is checked for typed text and
 * for text set from code.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventModule.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;

// A 200 x 40 field centred on (100, 100) and a 200 x 40 graphic elsewhere, at (100, 300), with the pointer
// event module turning the scripted mouse into clicks.
class InputFieldTest : public EngineTest {
protected:
    InputFieldTest() {
        eng::GameObject::Create("EventSystem")->AddComponent<eng::PointerEventModule>();
        field = Part("Field", 100.0f)->AddComponent<eng::InputField>();
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        // Covers y 280 to 320, clear of the field's 80 to 120, so a click there cannot hit the
        // field.
        Part("Elsewhere", 300.0f);
    }
    static eng::GameObject* Part(const char* name, float y) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->set_position({100.0f, y, 0.0f});
        dynamic_cast<eng::RectTransform*>(part->transform())->set_sizeDelta({200.0f, 40.0f});
        part->AddComponent<eng::Image>();
        return part;
    }
    // The mouse moved to (100, y) and its left button tapped, from the next frame; runs until it is up.
    void ClickAt(float y) {
        // The current frame has already run, so the earliest frame that can still see the input is
        // the next one.
        const long at = eng::Time::frameCount() + 1;
        eng::InputScript& script = eng::InputScript::Current();
        script.MouseMove({100.0f, y}, at);
        script.Tap(KeyCode::Mouse0, at);
        Frames(2);
    }
    void Type(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
            // One frame for the key going down and one for it coming up, so the keys arrive one
            // after another in the order given.
            Frames(2);
        }
    }

    eng::InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickedFieldTakesTheTypedKeysUntilReturn) {
    Type({KeyCode::Alpha1});
    EXPECT_EQ(field->text(), "") << "no edit before a click";
    ClickAt(100.0f);
    ASSERT_TRUE(field->isFocused());
    // The text grows to "-42", X adds a character, Backspace takes it away again and 0 completes
    // "-420".
    Type({KeyCode::Minus, KeyCode::Keypad4, KeyCode::Alpha2, KeyCode::X, KeyCode::Backspace,
          KeyCode::Keypad0});
    EXPECT_EQ(field->text(), "-420");
    EXPECT_TRUE(ended.empty());
    Type({KeyCode::Return, KeyCode::Alpha7});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-420"});
    EXPECT_EQ(field->text(), "-420") << "nothing typed after the edit ended";
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypedAndSetText) {
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&changes](const std::string& text) { changes.push_back(text); });
    field->set_text("abc\u00e9def");
    // The accented letter takes two bytes in UTF-8, so a limit counted in bytes would cut it in
    // half.
    field->set_characterLimit(4);
    EXPECT_EQ(field->text(), "abc\u00e9") << "a shorter limit cuts the text held, counting characters";
    field->set_text("wxyz12");
    EXPECT_EQ(field->text(), "wxyz");
    // Cut to "wxyz", which the field already holds, so no fourth change is raised.
    field->set_text("wxyz34");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc\u00e9def", "abc\u00e9", "wxyz"}))
        << "a text cut to the one held is no change";
    ClickAt(100.0f);
    Type({KeyCode::Alpha5});
    EXPECT_EQ(field->text(), "wxyz") << "a full field takes no more keys";
    // Zero means no limit. The edit is still open, since a key refused by a full field does not
    // end it.
    field->set_characterLimit(0);
    Type({KeyCode::Alpha5});
    EXPECT_EQ(field->text(), "wxyz5");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndAFieldTakingNoInputIsNotEdited) {
    ClickAt(100.0f);
    Type({KeyCode::Keypad5});
    ClickAt(100.0f);
    EXPECT_TRUE(field->isFocused()) << "a press on the field itself goes on editing";
    ClickAt(300.0f);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"5"});

    field->set_interactable(false);
    // The click does not focus the field, so the key that follows has nowhere to go.
    ClickAt(100.0f);
    Type({KeyCode::Keypad6});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "5");
}

}  // namespace
