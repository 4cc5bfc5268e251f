/*
 * Drives the screen facades against the managers and hosts behind them, with small stub views in
 * the place of the screens. The facades are reached mostly through Instance(), while what they
 * work on is a component that the test adds itself, so a test can look at a facade before and
 * after its manager or view exists. A call goes from the facade through the manager to the stub,
 * which records it in public fields. The test reads those fields, and also changes or calls them
 * to play the view's part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/facades/ConfirmScreenFacade.h"
#include "game/ui/facades/FadeViewFacade.h"
#include "game/ui/facades/ParameterPanelPresenter.h"
#include "game/ui/facades/PromptViewFacade.h"
#include "game/ui/facades/ResultScreenFacade.h"
#include "game/ui/facades/SaveViewFacade.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/facades/ViewFacadeA.h"
#include "game/ui/facades/ViewFacadeC.h"
#include "game/ui/managers/ConfirmScreenManager.h"
#include "game/ui/managers/FadeViewHost.h"
#include "game/ui/managers/IParameterPanel.h"
#include "game/ui/managers/ParameterPanelOverlay.h"
#include "game/ui/managers/PromptViewHost.h"
#include "game/ui/managers/ResultPopupManager.h"
#include "game/ui/managers/SceneUiSingleton.h"
#include "game/ui/managers/StubPanelView.h"
#include "support/EngineTest.h"

namespace {

using game::ParameterPanelPresenter;
using game::ResultScreenFacade;

// A parameter panel that keeps what it was shown; busy once started until the test ends it.
class ShownParameters : public eng::MonoBehaviour, public game::IParameterPanel {
public:
    void Initialize() override {}
    void Stop() override {}
    void Start() override { busy = true; }
    bool IsBusy() const override { return busy; }
    bool IsDone() const override { return false; }
    void Tick() override {}
    void SetParameters(std::int32_t id, const std::string& text, std::int32_t first, std::int32_t second,
                       std::int32_t third, const eng::Color& color) override {
        // The id comes first and then the three numbers in the order the panel received them, so a
        // swap between them shows in one comparison.
        shown = {id, first, second, third};
        shownText = text;
        shownColor = color;
        // Counted apart from the values, so that a refused show can be told from one that repeats
        // the same values.
        ++shows;
    }
    void SetValue(float v) override { value = v; }
    void Finish() override {}
    void Pause() override {}
    void Resume() override {}

    bool busy = false;
    std::vector<std::int32_t> shown;
    std::string shownText;
    eng::Color shownColor;
    float value = 0.0f;
    int shows = 0;
};

// A save-slot view and a prompt view that keep their open flag (and the prompt its action and value).
class StubSlotView : public eng::MonoBehaviour, public game::ISaveSlotView {
public:
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    bool open = false;
};

class StubPromptView : public eng::MonoBehaviour, public game::IPromptView {
public:
    void Open(std::function<void()> given, std::int32_t v) override {
        action = std::move(given);
        value = v;
        open = true;
    }
    void Close() override {
        // Dropping the action makes it compare equal to nullptr, which is how a test sees that a
        // close got as far as the view.
        action = nullptr;
        open = false;
    }
    bool IsOpen() const override { return open; }
    std::function<void()> action;
    std::int32_t value = 0;
    bool open = false;
};

// Returns the object and not the component, because the hosts adopt a GameObject and find the view
// on it themselves.
template <class View>
eng::GameObject* ViewObject() {
    eng::GameObject* object = eng::GameObject::CreateUI("View");
    object->AddComponent<View>();
    return object;
}

std::int32_t Variable(game::ScriptVariableKind kind) {
    return game::ScriptVariables::Instance().Get(kind, 0);
}

class ScreenFacadesTest : public EngineTest {
protected:
    // The object is there before the test body runs but has no manager yet. Each test adds the
    // managers it needs, and one that adds none sees the facades without them.
    ScreenFacadesTest() { managers = eng::GameObject::CreateUI("UiManagers"); }
    eng::GameObject* managers = nullptr;
};

TEST_F(ScreenFacadesTest,
       TheParameterPanelGetsThePlainTextAndTheArgumentsInItsOrderAndABusyPanelIsLeftAlone) {
    // The bracketed part is left out and the text on both sides is joined with nothing between:
    // "A[wait=0.5]B" becomes "AB".
    EXPECT_EQ(ParameterPanelPresenter::JoinText("A[wait=0.5]B"), "AB");
    EXPECT_EQ(ParameterPanelPresenter::JoinText(""), "");

    managers->AddComponent<game::MessageTable>();
    auto* overlay = managers->AddComponent<game::ParameterPanelOverlay>();
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<ShownParameters>();
    overlay->Adopt(panel->gameObject());
    ParameterPanelPresenter& presenter = ParameterPanelPresenter::Instance();

    // After the id, the text and the value come A, B and a third number, then P, Q, R and S. With
    // 1, 2, 3 the panel gets 2, 1, 3 behind the id 5, and with 10, 20, 30, 40 the colour is (30,
    // 20, 10, 40). All the numbers differ, so any other order would fail.
    presenter.ShowText(5, "HP[key] up", 0.25f, 1, 2, 3, 10, 20, 30, 40);
    EXPECT_EQ(panel->shown, (std::vector<std::int32_t>{5, 2, 1, 3})) << "B before A";
    EXPECT_EQ(panel->shownText, "HP up");
    EXPECT_EQ(panel->shownColor, eng::Color(30.0f, 20.0f, 10.0f, 40.0f)) << "red R, green Q, blue P, alpha S";
    EXPECT_EQ(panel->value, 0.25f);
    EXPECT_EQ(presenter.GetShownKey(), "") << "a text of its own keeps the key";

    // Start has set busy by now, so this call has to be dropped whole: a key changed without its
    // text being shown would make GetShownKey name something the panel does not display.
    presenter.Show(6, "param.hp", 1.0f, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(panel->shows, 1) << "busy: nothing shown";
    EXPECT_EQ(presenter.GetShownKey(), "") << "not even the key";

    // Plays the panel coming to its end. The call below repeats the refused one exactly, so only
    // the busy flag can have held it back.
    panel->busy = false;
    presenter.Show(6, "param.hp", 1.0f, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(panel->shows, 2);
    EXPECT_EQ(presenter.GetShownKey(), "param.hp");
    presenter.Hide();
    EXPECT_EQ(presenter.GetShownKey(), "");
}

TEST_F(ScreenFacadesTest, AResultWritesItsTypeIntoTheChoiceAndItsValueIntoTheScalar) {
    managers->AddComponent<game::ResultPopupManager>();
    ResultScreenFacade& facade = ResultScreenFacade::Instance();
    EXPECT_FALSE(facade.IsActive());
    struct Case {
        std::int32_t type, value, choice;
        bool active;
    };
    // The cases run in order on one facade. Type 4 comes first, while the facade is still
    // inactive: it gives the choice -1 and leaves it inactive, yet its value 7 is written all the
    // same. Types 2, 1 and 0 become the choice unchanged and make the facade active, so 0 counts
    // as an answer too.
    for (const Case& c :
         {Case{4, 7, -1, false}, Case{2, 0, 2, true}, Case{1, 3, 1, true}, Case{0, 9, 0, true}}) {
        facade.OnResult(c.type, c.value);
        EXPECT_EQ(Variable(game::ScriptVariableKind::VChoice), c.choice) << c.type;
        EXPECT_EQ(Variable(game::ScriptVariableKind::VScalar), c.value) << c.type;
        EXPECT_EQ(facade.IsActive(), c.active) << c.type;
    }
    // The last case left the facade active, so the false below can only come from this start.
    facade.Start(true);
    EXPECT_FALSE(facade.IsActive()) << "a start forgets the answer";
}

// No manager is added in this test. IsDone answers true, so a caller waiting for the end is not
// held up, while the questions about being busy, open or confirmed answer false. Open and Close
// have to return without throwing.
TEST_F(ScreenFacadesTest, GuardedCallsAnswerTheirDefaultsWithoutAManager) {
    EXPECT_TRUE(game::ViewFacadeC::Instance().IsDone());
    game::ViewFacadeC::Instance().Open(1);
    game::ViewFacadeC::Instance().Close();
    EXPECT_FALSE(game::ViewFacadeA::Instance().IsBusy());
    EXPECT_FALSE(game::ConfirmScreenFacade::IsOpen());
    EXPECT_FALSE(game::ConfirmScreenFacade::Instance().GetResult());
}

TEST_F(ScreenFacadesTest, AnInterceptedBackMarksTheResultHoldsTheAdvanceAndStopForgetsIt) {
    auto* manager = managers->AddComponent<game::ConfirmScreenManager>();
    game::ConfirmScreenFacade& facade = game::ConfirmScreenFacade::Instance();

    // With true as the second argument, OnBack sets the result and leaves the screen open. With
    // false, as in the second start below, OnBack closes the screen and the result stays false.
    facade.Start(2, true);
    EXPECT_TRUE(game::ConfirmScreenFacade::IsOpen());
    EXPECT_TRUE(manager->TakesAdvance());
    manager->OnBack();
    EXPECT_TRUE(game::ConfirmScreenFacade::IsOpen()) << "the back input no longer closes the screen";
    EXPECT_TRUE(facade.GetResult());
    EXPECT_FALSE(manager->TakesAdvance()) << "held while the result answers true";

    facade.Stop();
    EXPECT_FALSE(facade.GetResult());
    EXPECT_FALSE(game::ConfirmScreenFacade::IsOpen());
    facade.Start(1, false);
    EXPECT_FALSE(facade.GetResult()) << "even though back was pressed before";
    manager->OnBack();
    EXPECT_FALSE(game::ConfirmScreenFacade::IsOpen()) << "not intercepted: back closes";
    EXPECT_FALSE(facade.GetResult());
}

TEST_F(ScreenFacadesTest, TheFadeViewOpensOnlyOnceTheScreenIsCoveredAndCloses) {
    // With frames this long the limit of 60 below spans 60 * 0.25 = 15 of the host's time, so the
    // fade gets room to finish without the test knowing its length.
    host.SetFrameDuration(0.25);
    eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
    auto* fader = overlay->AddComponent<game::UiFader>();
    fader->graphic = overlay->AddComponent<eng::Image>();
    fader->Init();
    // The screen has to start uncovered. Were it covered already, the wait between Open and the
    // view's opening could not be told from an immediate opening.
    fader->CrossFade(0.0f);
    Frames(1);
    auto* fadeHost = managers->AddComponent<game::FadeViewHost>();
    StubPanelView* view = StubPanelView::Make();
    fadeHost->Adopt(view->gameObject());
    game::FadeViewFacade& facade = game::FadeViewFacade::Instance();

    facade.Open();
    EXPECT_FALSE(facade.IsOpen()) << "the view is left to the completion";
    // Frames must run before the view opens. The assertion ends the test if it never does, as the
    // close below would then prove nothing.
    ASSERT_TRUE(host.RunUntil([&] { return facade.IsOpen(); }, 60));
    facade.Close();
    EXPECT_FALSE(facade.IsOpen());
    // The init and the first close come before the opening, and the single open shows that the
    // fade's completion opened the view only once.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init", "close", "open", "close"}));
}

TEST_F(ScreenFacadesTest, TheSaveViewsOpenOnlyWithAViewAndThePromptKeepsItsActionUntilClosed) {
    // Host A is left without a view on purpose while host B has one, so that both situations are
    // seen side by side.
    auto* hostA = managers->AddComponent<game::SaveViewHost>();
    managers->AddComponent<game::SaveViewHostB>()->Adopt(ViewObject<StubSlotView>());
    auto& saveA = game::SaveViewFacadeA::Instance();
    auto& saveB = game::SaveViewFacadeB::Instance();
    // Opening needs a view and throws without one, but closing and asking are allowed at any time,
    // as the two calls after this show.
    EXPECT_THROW(saveA.Open(), eng::NullReferenceException) << "host A has no view";
    saveA.Close();
    EXPECT_FALSE(saveA.IsOpen());
    saveB.Open();
    EXPECT_TRUE(saveB.IsOpen());
    EXPECT_FALSE(saveA.IsOpen()) << "the hosts are apart";
    hostA->Adopt(ViewObject<StubSlotView>());
    saveA.Open();
    // A is now open and B closed, the reverse of before, so neither facade can be reading the
    // other's host.
    saveB.Close();
    EXPECT_TRUE(saveA.IsOpen());
    EXPECT_FALSE(saveB.IsOpen());

    auto* prompt = managers->AddComponent<game::PromptViewHost>();
    auto& facade = game::PromptViewFacade::Instance();
    // Unlike the save views, a prompt without a view ignores the opening quietly, and the action
    // given here is not kept for a view that comes later.
    facade.Open([] {}, 3);
    EXPECT_FALSE(facade.IsOpen()) << "no view: nothing";
    prompt->Adopt(ViewObject<StubPromptView>());
    int done = 0;
    facade.Open([&] { ++done; }, 3);
    // The host gives out its view as the interface, and the cast gets at the stub's recorded
    // action and value. It yields null for any other type, hence the assertion before the pointer
    // is used.
    auto* view = dynamic_cast<StubPromptView*>(prompt->view());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(facade.IsOpen());
    EXPECT_EQ(view->value, 3);
    // Called by the test as the view would on an answer, which shows that the caller's own action
    // arrived and not just some function.
    view->action();
    EXPECT_EQ(done, 1);
    facade.Close();
    EXPECT_FALSE(facade.IsOpen());
    EXPECT_EQ(view->action, nullptr) << "the action is dropped";
}

class SceneUiFacadeTest : public EngineTest {};

TEST_F(SceneUiFacadeTest, BusyWhileTheSingletonHoldsALiveObject) {
    game::SceneUiFacade& facade = game::SceneUiFacade::Instance();
    EXPECT_THROW(facade.SetTarget(nullptr), eng::NullReferenceException) << "no singleton";
    // The facade has been used before this object existed and still finds the singleton now, so it
    // must look it up on each call.
    eng::GameObject::Create("SceneUi")->AddComponent<game::SceneUiSingleton>();
    EXPECT_FALSE(facade.IsBusy());
    eng::GameObject* held = eng::GameObject::Create("Held");
    facade.SetTarget(held);
    EXPECT_TRUE(facade.IsBusy());
    facade.Clear();
    EXPECT_FALSE(facade.IsBusy());
    // Held again after the clear, so that the destruction alone can turn the busy answer off.
    facade.SetTarget(held);
    eng::Object::DestroyImmediate(held);
    EXPECT_FALSE(facade.IsBusy()) << "a destroyed object is none";
}

}  // namespace
