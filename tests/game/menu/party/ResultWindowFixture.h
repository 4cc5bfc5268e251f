#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"

namespace result_test {

// A member whose capped value goes from `before` to `after` (the bonus of a character without a record).
inline game::MemberChange Member(const std::string& name, std::int32_t before, std::int32_t after,
                                 bool changed = false) {
    game::MemberChange member;
    member.before = std::make_shared<game::OwnedCharacter>();
    member.before->SetName(name);
    member.before->SetBonus(before);
    member.after = std::make_shared<game::OwnedCharacter>();
    member.after->SetName(name);
    member.after->SetBonus(after);
    member.anyChange = changed;
    return member;
}

}  // namespace result_test

// The sample's data with a value cap high enough for large gains, the sample's messages, the input services,
// and the battle result window as the sample builds it, set up. Step() runs a frame and then steps the
// window, as its host does.
class ResultWindowFixture : public PartyDataTest {
protected:
    static constexpr std::int32_t kCap = 5000;

    void SetUp() override {
        std::filesystem::copy(testing_support::SampleDataRoot() / "message", copy.root() / "message",
                              std::filesystem::copy_options::recursive);
        Load({{"MaxLevel", kCap}});
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
    }

    // The window made and set up (its panels lay themselves out over a few frames).
    void MakeWindow() {
        eng::GameObject* root = eng::GameObject::CreateUI("ResultWindow");
        game::ResultWindowPrefab::BuildWindow(root);
        window = root->GetComponent<game::title::BattleResultWindow>();
        page = dynamic_cast<game::ResultWindow*>(window->pageView.get());
        const eng::Coroutine setup = window->StartCoroutine(window->Initialise());
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 60));
    }

    static std::int64_t Next() { return eng::Time::frameCount() + 1; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            TickDriven();
        }
    }
    // What a frame steps: the window (a test of the page view alone steps the page view).
    virtual void TickDriven() { window->Tick(); }
    // Decide pressed on the next frame, which is stepped.
    void Decide() {
        script->Tap(eng::KeyCode::Return, Next());
        Step();
    }
    // Frames enough for a page's 0.23 s wait.
    void PassGate() { Step(16); }

    game::GainRowsPanel& Rows() { return *page->gainRowsPanel; }
    std::string GainText(std::size_t row) { return Rows().rows[row]->view->gainText->text(); }
    std::string RemainingText(std::size_t row) { return Rows().rows[row]->view->remainingText->text(); }

    game::MessageTable* messages = nullptr;
    eng::InputScript* script = nullptr;
    game::title::BattleResultWindow* window = nullptr;
    game::ResultWindow* page = nullptr;
};
