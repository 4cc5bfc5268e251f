#include "game/menu/options/KeyConfigPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace {

using eng::KeyCode;
using game::options::KeyConfigPanel;
using Ids = std::vector<std::int32_t>;

class RecordingPanel : public KeyConfigPanel {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class KeyConfigPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        panel = eng::GameObject::CreateUI("KeyConfig")->AddComponent<RecordingPanel>();
        panel->closed = [this] { ++closed; };
    }
    void Tap(KeyCode key) {
        Frames(1);
        panel->Tick();
        script->Tap(key, Next());
        Frames(1);
        panel->Tick();
    }
    static bool Bound(int slot, KeyCode key) {
        for (const auto& binding : game::InputManager::GetBindings(game::InputAction::FromSlot(slot)))
            if (binding.keyCode == static_cast<int>(key))
                return true;
        return false;
    }

    RecordingPanel* panel = nullptr;
    int closed = 0;
};

TEST_F(KeyConfigPanelTest, TheListShowsTheKeysMovesWithWrapAndCancelCloses) {
    panel->Open();
    ASSERT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->ValueText(0), "Return") << "decide";
    EXPECT_EQ(panel->ValueText(1), "Backspace") << "cancel";
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(panel->cursorIndex(), static_cast<std::int32_t>(KeyConfigPanel::KeyboardRows().size()) - 1);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->cursorIndex(), 0);
    Tap(KeyCode::Backspace);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel->played, (Ids{2, 2, 902}));
}

TEST_F(KeyConfigPanelTest, ACapturedKeyRebindsTheRowAndSwapsWithTheActionThatHadIt) {
    panel->Open();
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);  // the first auxiliary action (Tab by default)
    ASSERT_EQ(panel->ValueText(2), "Tab");
    Tap(KeyCode::Return);
    ASSERT_TRUE(panel->isCapturing());
    Tap(KeyCode::Q);  // the second auxiliary action's key
    EXPECT_FALSE(panel->isCapturing());
    EXPECT_EQ(panel->ValueText(2), "Q");
    EXPECT_EQ(panel->ValueText(3), "Tab") << "the action that had Q takes the old key";
    EXPECT_TRUE(Bound(3, KeyCode::Q));
    EXPECT_TRUE(Bound(4, KeyCode::Tab));

    Tap(KeyCode::Return);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(panel->isCapturing()) << "escape ends a capture unchanged";
    EXPECT_EQ(panel->ValueText(2), "Q");
}

}  // namespace
