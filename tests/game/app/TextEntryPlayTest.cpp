// The game's keyboard popup in the booted sample: with no platform keyboard the text input service makes the
// popup from the sample's part prefab; keys typed into its field lose a fixed string as soon as it forms,
// and Return hands the cleaned name to the caller and closes the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/app/BootScenes.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/TextEntryPopup.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;

class TextEntryPlayTest : public EngineTest {
protected:
    void SetUp() override {
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }
    void Type(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
            Frames(2);
        }
    }
};

TEST_F(TextEntryPlayTest, ATypedNameLosesItsFixedStringAndReachesTheCaller) {
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::TextInputService::HasInstance() && game::PrefabFactory::HasInstance() &&
                   game::PrefabFactory::Instance()->registry().contains(typeid(game::TextEntryPopup));
        },
        600))
        << "the sample's keyboard popup never loaded";
    std::vector<std::string> names;
    int cancelled = 0;
    ASSERT_TRUE(game::TextInputService::Instance()->Open(
        "", "", 12, [&names](const std::string& text) { names.push_back(text); },
        [&cancelled] { ++cancelled; }));
    game::TextEntryPopup* popup = nullptr;
    for (eng::Transform* child : game::PrefabFactory::Instance()->PanelLayer->transform()->children())
        if (auto* made = child->gameObject()->GetComponent<game::TextEntryPopup>())
            popup = made;
    ASSERT_NE(popup, nullptr);
    const eng::Ref<game::TextEntryPopup> made(popup);
    EXPECT_EQ(popup->GetCaption(), "Enter a name / up to 12 letters");
    EXPECT_EQ(popup->titleLabel->text(), "Name");
    EXPECT_EQ(popup->guideLabelA->text(), "OK");
    EXPECT_FALSE(popup->textPart->activeSelf());

    Type({KeyCode::A, KeyCode::D, KeyCode::A, KeyCode::Space, KeyCode::Slash});
    EXPECT_EQ(popup->GetInputText(), "ada /");
    EXPECT_TRUE(popup->textPart->activeSelf());
    Type({KeyCode::Space});
    EXPECT_EQ(popup->GetInputText(), "ada") << "the fixed string goes as soon as it forms";
    Type({KeyCode::B, KeyCode::Return});
    EXPECT_EQ(names, std::vector<std::string>{"adab"});
    EXPECT_EQ(cancelled, 0);
    Frames(1);
    EXPECT_FALSE(made) << "the finished popup closes";
}

}  // namespace
