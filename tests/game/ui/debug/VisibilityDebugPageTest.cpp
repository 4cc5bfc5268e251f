#include "game/ui/debug/VisibilityDebugPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/IDebugFieldView.h"
#include "game/ui/debug/VisibilityDebugView.h"

namespace {

using game::MainSceneSetController;
using game::VisibilityDebugPage;

// The field-view object a field would register: it answers the layer queries from a table and records them.
class LayerAnswers final : public eng::MonoBehaviour, public game::IDebugFieldView {
public:
    void SwitchViewMode(std::int32_t, std::int32_t, std::int32_t, float) override {}
    void SetBlend(float) override {}
    void SetFlag(std::int32_t, bool) override {}
    bool LayerState(std::int32_t group, std::int32_t side, std::int32_t kind) override {
        asked.emplace_back(group, side, kind);
        // True for just one side of one kind, so a mix-up of the arguments shows in the toggles.
        // Of the eleven queries, those at index 2, 4, 6 and 8 come back on; the last has side 1
        // but kind 3 and stays off.
        return kind == 2 && side == 1;
    }
    std::string TypeName() const override { return "LayerAnswers"; }
    std::vector<std::tuple<int, int, int>> asked;
};

// The label becomes both the object's name and its text; for a scene toggle it is the scene's key,
// by which the page matches the two.
game::DebugToggle* MakeKeyedToggle(const std::string& label) {
    eng::GameObject* object = eng::GameObject::CreateUI(label);
    auto* toggle = object->AddComponent<game::DebugToggle>();
    toggle->toggle = object->AddComponent<eng::Toggle>();
    toggle->label = object->AddComponent<eng::Text>();
    toggle->label->set_text(label);
    return toggle;
}

class VisibilityDebugPageTest : public scene_test::SceneFixture {
protected:
    VisibilityDebugPageTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Visibility");
        page = object->AddComponent<VisibilityDebugPage>();
        view = object->AddComponent<game::VisibilityDebugView>();
        page->pageView = view;
        for (std::size_t i = 0; i < game::VisibilityDebugView::kLayerCount; ++i)
            view->layerToggles.emplace_back(MakeKeyedToggle("Layer " + std::to_string(i)));
    }

    std::shared_ptr<MainSceneSetController> StartMain() {
        MainSceneSetController::StartMainMode();
        // The load can be completed only once the registry is idle; the limit keeps a stuck start
        // from running forever.
        EXPECT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
        Registry().CompleteLoad();
        // Null when another kind of controller is current, so callers assert the result before
        // using it.
        auto main = Registry().GetCurrentControllerAs<MainSceneSetController>();
        if (main != nullptr)
            Preload(*main);
        return main;
    }

    VisibilityDebugPage* page = nullptr;
    game::VisibilityDebugView* view = nullptr;
};

TEST_F(VisibilityDebugPageTest, TheElevenLayerEntriesAskTheirGroupSideAndKind) {
    const std::vector<std::tuple<int, int, int>> expected{{-1, 0, 1}, {0, 0, 2}, {0, 1, 2}, {1, 0, 2},
                                                          {1, 1, 2},  {2, 0, 2}, {2, 1, 2}, {3, 0, 2},
                                                          {3, 1, 2},  {4, 0, 3}, {4, 1, 3}};
    auto* overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
    auto* answers = eng::GameObject::CreateUI("Field")->AddComponent<LayerAnswers>();
    // The page is never handed the field view; it finds it through the overlay's target.
    overlay->fieldDebugTarget = answers;
    page->Initialize();
    EXPECT_EQ(page->controls.size(), game::VisibilityDebugView::kLayerCount);
    page->SetShown(true);
    // Compares the whole record, so order and number count too, and a query made as early as
    // Initialize would also fail it.
    EXPECT_EQ(answers->asked, expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(view->layerToggles[i]->GetIsOn(),
                  std::get<2>(expected[i]) == 2 && std::get<1>(expected[i]) == 1)
            << i;
}

TEST_F(VisibilityDebugPageTest, EachLoadedSceneSetsItsToggleAndATogglesOwnValueRaisesNoChange) {
    auto main = StartMain();
    ASSERT_NE(main, nullptr);
    // Two entries are the least that give one hidden and one shown scene.
    ASSERT_GE(main->GetEntries().size(), 2u);
    int changes = 0;
    for (const auto& [key, entry] : main->GetEntries()) {
        game::DebugToggle* toggle = MakeKeyedToggle(key);
        toggle->SetOnChanged([&changes](bool) { ++changes; });
        // Started by hand because no frame runs between here and the page being shown.
        toggle->Start();
        view->sceneToggles.emplace_back(toggle);
    }
    const auto& [hiddenKey, hiddenEntry] = main->GetEntries().front();
    hiddenEntry->root->gameObject()->SetActive(false);
    page->Initialize();
    page->SetShown(true);
    // Only the toggles of shown roots changed (they start off); the hidden one was already off.
    EXPECT_EQ(changes, static_cast<int>(main->GetEntries().size()) - 1);
    EXPECT_FALSE(view->sceneToggles.front()->GetIsOn()) << hiddenKey;
    EXPECT_TRUE(view->sceneToggles.back()->GetIsOn());
    page->SetShown(true);
    EXPECT_EQ(changes, static_cast<int>(main->GetEntries().size()) - 1) << "no toggle changed again";
}

TEST_F(VisibilityDebugPageTest, ALoadedSceneWithoutAToggleIsAnErrorNamingItsKey) {
    auto main = StartMain();
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->GetEntries().empty());
    page->Initialize();
    const std::string key = main->GetEntries().front().first;
    // Caught by hand, not with a throw macro, because the message is checked too. No scene toggles
    // were made, so the first entry is the one reported.
    try {
        page->SetShown(true);
        FAIL() << "no error";
    } catch (const eng::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), key + VisibilityDebugPage::kMissingToggleText);
    }
}

}  // namespace
