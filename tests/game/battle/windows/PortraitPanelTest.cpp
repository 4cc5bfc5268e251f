/*
 * Builds two battle widgets, a portrait panel and a member condition pop-up, from bare UI objects
 * and checks their state machines from outside. Each fixture creates a root, hangs the view's
 * parts under it, hands the view to the component and then calls Setup. The tests start a sequence
 * or request a state, step the widget with Update, and read back the state key, positions, alphas
 * and active flags. The panel tests run on a fixed frame time, so a number of frames stands for a
 * number of seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/MemberConditionPopup.h"
#include "game/battle/windows/MemberConditionPopupView.h"
#include "game/battle/windows/PortraitPanel.h"
#include "game/battle/windows/PortraitPanelView.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/data/master/AssetPathTable.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace {

eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The cast is unchecked, so the object must come from CreateUI, as those made by Child do. The
// tests depend on heights alone, which is why each rectangle gets the same width.
eng::RectTransform* RectOf(eng::GameObject* object, float height) {
    auto* rect = static_cast<eng::RectTransform*>(object->transform());
    rect->set_sizeDelta({100.0f, height});
    return rect;
}

class PortraitPanelTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        game::CharacterScriptHelper::TakeSnapshot();
        // Ten frames make one second; the frame counts in the panel tests rely on this.
        host.SetFrameDuration(0.1);
        eng::GameObject* root = eng::GameObject::CreateUI("PortraitPanel");
        view = root->AddComponent<game::PortraitPanelView>();
        view->plateGroup = Child(root, "Plate");
        view->portraitGroup = Child(root, "Portrait");
        view->bannerGroup = Child(root, "Banner");
        view->plateRect = RectOf(view->plateGroup.get(), 40.0f);
        view->portraitRect = RectOf(view->portraitGroup.get(), 120.0f);
        view->bannerRect = RectOf(view->bannerGroup.get(), 30.0f);
        // Together with the banner's height of 30 this gives the limit of the banner's slide-out:
        // 200 / 2 + 30 / 2 = 115.
        view->referenceRect = RectOf(Child(root, "Area"), 200.0f);
        view->nameLabel = Child(view->plateGroup.get(), "Name")->AddComponent<eng::Text>();
        view->portraitImage = Child(view->portraitGroup.get(), "Picture")->AddComponent<eng::RawImage>();
        view->portraitLayout = view->portraitImage->gameObject()->AddComponent<eng::LayoutElement>();
        view->tintedFirst = Child(view->plateGroup.get(), "TintA")->AddComponent<eng::Image>();
        view->tintedSecond = Child(view->plateGroup.get(), "TintB")->AddComponent<eng::Image>();
        view->plateCanvasGroup = view->plateGroup->AddComponent<eng::CanvasGroup>();
        view->portraitCanvasGroup = view->portraitGroup->AddComponent<eng::CanvasGroup>();
        panel = root->AddComponent<game::PortraitPanel>();
        panel->view = view;
        panel->Setup();
        // A character who is in the party, in contrast to the id 9999 that stands for a missing
        // one.
        memberId = party[0]->GetCharacter()->GetCharacterId();
    }
    // Undoes SetUp in reverse: the snapshot was taken after the base set-up, so it is cleared
    // before the base tears down and does not last into the next test.
    void TearDown() override {
        game::CharacterScriptHelper::ClearSnapshot();
        WindowTest::TearDown();
    }
    // One frame of the engine, then the panel's owner forwarding it.
    void Frame() {
        // The engine goes first so that Update works with the time of the frame just run.
        host.RunFrame();
        panel->Update();
    }
    // Frames until the panel is in the state; false after the limit.
    bool RunTo(std::int32_t state, int limit = 200) {
        // The state is checked before each step, so a panel already there costs no frame, and once
        // more after the loop, so a state reached by the very last frame still counts. A limit of
        // 10 therefore allows ten frames, or one second.
        for (int i = 0; i < limit; ++i) {
            if (panel->stateMachine.CurrentKey() == state)
                return true;
            Frame();
        }
        return panel->stateMachine.CurrentKey() == state;
    }
    std::int32_t State() const { return panel->stateMachine.CurrentKey(); }

    game::PortraitPanelView* view = nullptr;
    game::PortraitPanel* panel = nullptr;
    std::int32_t memberId = 0;
};

// Show enters the first state within the call, with no Update needed: sequences 0 to 3 go to
// states 1 to 4, and sequence 4 goes to state 6. The numbers tried outside that range leave the
// machine at 0.
TEST_F(PortraitPanelTest, EachSequenceStartsItsFirstStepAtOnceAndAnotherNumberOnlyShowsTheView) {
    struct Case {
        std::int32_t sequence;
        std::int32_t state;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 6}}) {
        // Hiding between the cases gives the active check its meaning: this Show turned the view
        // on, not the one before.
        panel->Hide();
        panel->Show(c.sequence, memberId);
        EXPECT_EQ(State(), c.state) << "sequence " << c.sequence;
        EXPECT_TRUE(panel->IsBusy()) << "sequence " << c.sequence;
        EXPECT_TRUE(view->gameObject()->activeSelf());
    }
    for (std::int32_t sequence : {-1, 5, 7}) {
        panel->Hide();
        EXPECT_FALSE(view->gameObject()->activeSelf());
        panel->Show(sequence, memberId);
        EXPECT_TRUE(view->gameObject()->activeSelf()) << "sequence " << sequence;
        EXPECT_EQ(State(), 0) << "sequence " << sequence;
        EXPECT_FALSE(panel->IsBusy()) << "sequence " << sequence;
    }
}

// Sequence 4 runs from state 6 to the hold in 8, the slide-out in 9 and the end in 10. IsBusy is
// false during the hold although the banner is still up, so a caller cannot read it as "the banner
// has gone".
TEST_F(PortraitPanelTest, TheBannerHoldsForFourSecondsNotBusyThenSlidesOutBusyAndEnds) {
    panel->Show(4, memberId);
    EXPECT_TRUE(view->bannerGroup->activeSelf());
    EXPECT_FALSE(view->plateGroup->activeSelf());
    ASSERT_TRUE(RunTo(8));
    EXPECT_FALSE(panel->IsBusy());
    // The banner stopped at its own height.
    EXPECT_GE(view->bannerRect->anchoredPosition().y, 30.0f);
    // 0.1 s frames: the hold is still running after 3.5 s.
    for (int i = 0; i < 35; ++i)
        Frame();
    EXPECT_EQ(State(), 8);
    // 3.5 seconds have passed, so the rest of the hold takes about five frames; ten leaves room
    // for rounding when 0.1 is summed.
    ASSERT_TRUE(RunTo(9, 10));
    EXPECT_TRUE(panel->IsBusy());
    // The slide-out moves 3 a frame up to half the area's and the banner's heights (115).
    const float before = view->bannerRect->anchoredPosition().y;
    Frame();
    EXPECT_FLOAT_EQ(view->bannerRect->anchoredPosition().y, before + 3.0f);
    // From 30 or a little above, the way to 115 is at most 85, which takes 29 frames at 3 each and
    // fits the limit of 40.
    ASSERT_TRUE(RunTo(10, 40));
    EXPECT_FALSE(panel->IsBusy());
    // The slide ends without placing the banner on the limit, so its last position stays below
    // 115.
    EXPECT_LT(view->bannerRect->anchoredPosition().y, 115.0f);
}

TEST_F(PortraitPanelTest, ThePlateNamesTheCharacterAndFadesInAtThreeTenthsASecond) {
    // Show passes this colour on to the second image; a red of 0.5 there tells a copied colour
    // from plain white.
    view->tintedFirst->set_color({0.5f, 0.25f, 1.0f, 1.0f});
    panel->Show(0, memberId);
    EXPECT_EQ(view->nameLabel->text(), party[0]->GetCharacter()->GetName());
    EXPECT_FLOAT_EQ(view->plateCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->tintedSecond->color().r, 0.5f);
    for (int i = 0; i < 10; ++i)
        Frame();
    // Ten frames are one second, so alpha has risen from 0 to 0.3. The tolerance covers the
    // rounding of ten additions.
    EXPECT_NEAR(view->plateCanvasGroup->alpha(), 0.3f, 1e-4f);
    EXPECT_NEAR(view->tintedSecond->color().a, 0.3f, 1e-4f);
    // At 0.03 a frame full alpha takes 34 frames; ten are gone, so 24 more are enough. The sum
    // would then be 1.02, yet alpha must end at exactly 1.
    ASSERT_TRUE(RunTo(10, 30));
    EXPECT_FLOAT_EQ(view->plateCanvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(panel->IsBusy());
}

TEST_F(PortraitPanelTest, TheSlidesMoveByTheFrameTimeAndStopAtTheirTargets) {
    panel->Show(2, memberId);  // the plate down by its height
    Frame();
    EXPECT_NEAR(view->plateRect->anchoredPosition().y, -18.0f, 1e-3f);  // 0.1 s × 3 × 60
    // Steps of 18 give -18 and -36; a third would give -54, past the plate's height of 40, so the
    // slide must not carry the plate below -40.
    ASSERT_TRUE(RunTo(10, 10));
    EXPECT_GE(view->plateRect->anchoredPosition().y, -40.0f);

    panel->Show(3, memberId);  // the portrait up to its height
    ASSERT_TRUE(RunTo(10, 20));
    // The plate may stop short of its target, but the portrait has to finish exactly on it.
    EXPECT_FLOAT_EQ(view->portraitRect->anchoredPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(view->portraitCanvasGroup->alpha(), 1.0f);
}

TEST_F(PortraitPanelTest, ACharacterNotInTheRosterLeavesTheNameAndPicture) {
    // A text set beforehand shows that the label is neither cleared nor overwritten when nobody is
    // found for the id.
    view->nameLabel->set_text("Earlier");
    panel->Show(0, 9999);
    EXPECT_EQ(view->nameLabel->text(), "Earlier");
    // The preparation of the portrait slide does not wait for good on the missing character.
    panel->Show(3, 9999);
    ASSERT_TRUE(RunTo(10, 20));
    EXPECT_EQ(view->portraitImage->texture(), nullptr);
}

TEST_F(PortraitPanelTest, TheAlternatePictureIsOnlyForItsCharactersAndOnlyOutsideLanguageOne) {
    // Short name parts keep the results readable: id 3 gives "face_3_b" with the flag and "face_3"
    // without it.
    panel->portraitNameFormat = "face_{}";
    panel->alternateSuffix = "_b";
    for (std::int32_t id : {1, 2, 3, 6, 8}) {
        EXPECT_EQ(panel->PortraitName(id, true), "face_" + std::to_string(id) + "_b");
        EXPECT_EQ(panel->PortraitName(id, false), "face_" + std::to_string(id));
    }
    // For these ids the flag changes nothing: id 4 gives "face_4" even when the alternate is asked
    // for.
    for (std::int32_t id : {4, 5, 7, 9})
        EXPECT_EQ(panel->PortraitName(id, true), "face_" + std::to_string(id));
    // The language does not enter PortraitName, which takes its choice as an argument; it is read
    // by this separate static check.
    game::ConfigManager::Instance().SetLanguageId(1);
    EXPECT_FALSE(game::PortraitPanel::UsesAlternatePicture());
    game::ConfigManager::Instance().SetLanguageId(2);
    EXPECT_TRUE(game::PortraitPanel::UsesAlternatePicture());
}

// --- the member condition pop-up
// ------------------------------------------------------------------------------------------

class MemberConditionPopupTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The table is shared, so it is filled here before the pop-up exists and emptied again in
        // TearDown.
        game::AssetPathTable::Build(*data);
        eng::GameObject* root = eng::GameObject::CreateUI("ConditionPopup");
        view = root->AddComponent<game::MemberConditionPopupView>();
        display = Child(root, "Display")->AddComponent<game::ConditionDisplay>();
        display->portrait = Child(display->gameObject(), "Portrait")->AddComponent<eng::Image>();
        view->conditionDisplay = display;
        popup = root->AddComponent<game::MemberConditionPopup>();
        popup->view = view;
        popup->Setup();
    }
    void TearDown() override {
        game::AssetPathTable::Clear();
        WindowTest::TearDown();
    }

    game::MemberConditionPopupView* view = nullptr;
    game::ConditionDisplay* display = nullptr;
    game::MemberConditionPopup* popup = nullptr;
};

// Show and Hide take effect within the call, without an Update, unlike RequestState in the next
// test.
TEST_F(MemberConditionPopupTest, ShowOpensOnTheCharacterAndHideClosesAndForgetsIt) {
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(display->portrait->gameObject()->activeSelf());
    const std::int32_t id = party[1]->GetCharacter()->GetCharacterId();
    popup->Show(id);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(display->portrait->gameObject()->activeSelf());
    popup->Hide();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // Id 0 stands for no character.
    EXPECT_EQ(popup->characterId, 0);
}

// IsOpen takes a pending request into account, so it is already true while the machine's key is
// still 0. The state itself changes in Update.
TEST_F(MemberConditionPopupTest, ARequestTakesEffectOnTheNextUpdateAndCountsAsOpenBefore) {
    popup->characterId = 9999;  // no owned character: the open state shows nothing
    popup->RequestState(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->stateMachine.CurrentKey(), 0);
    popup->Update();
    EXPECT_EQ(popup->stateMachine.CurrentKey(), 1);
    EXPECT_FALSE(display->portrait->gameObject()->activeSelf());
    popup->RequestState(0);
    popup->Update();
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
