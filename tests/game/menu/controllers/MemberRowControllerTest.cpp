/*
 * Builds a member row with its view, buttons, animator and condition markers from engine objects
 * and checks those parts after each call. Mode and placement calls move the markers' parent, and
 * clicks travel from the view's buttons through the listeners bound by BindButtons to the row's
 * callbacks. The slide tests start coroutines on the row and step frames of fixed length, so
 * position and alpha can be checked midway and at the end. The busy flag is reached through a
 * static function and is therefore shared by all rows.
 */
#include "game/menu/controllers/MemberRowController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/controllers/MemberRowControllerKeys.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/SpriteAnimationRow.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// A 300-wide row with every part of its view, and condition markers under a parent at (20, 7, 3).
class MemberRowControllerTest : public EngineTest {
protected:
    MemberRowControllerTest() {
        // With a fixed frame length the midway position in the slide test is the same on each run.
        host.SetFrameDuration(0.05);
        Frames(1);
        // The slides travel by this width, so their outer ends lie 300 to either side of the rest
        // place. The cast relies on CreateUI giving the object a RectTransform.
        static_cast<eng::RectTransform*>(rowObject->transform())->set_sizeDelta({300.0f, 60.0f});
        view->mark = Child(rowObject, "Mark");
        view->secondMark = Child(rowObject, "SecondMark");
        view->scrollButton = Child(rowObject, "Scroll")->AddComponent<eng::Button>();
        eng::GameObject* main = Child(rowObject, "Main");
        view->mainButton = main->AddComponent<eng::Button>();
        view->mainAnimator = main->AddComponent<eng::Animator>();
        view->secondButton = Child(rowObject, "Second")->AddComponent<eng::Button>();
        view->switchButton = Child(rowObject, "Switch")->AddComponent<eng::Button>();
        row->view = view;
        // x starts at neither of the placed positions, 8 and 55, so a move can be told from no
        // move. y and z are non-zero so that a placement that reset them would show.
        markerParent->transform()->set_localPosition({20.0f, 7.0f, 3.0f});
        auto* display = Child(rowObject, "Conditions")->AddComponent<game::ConditionDisplay>();
        // The row reaches the markers only through this chain: its condition display, that
        // display's animation row, and the parent of that object, which is what gets moved.
        display->row = Child(markerParent, "Markers")->AddComponent<game::SpriteAnimationRow>();
        row->conditionDisplay = display;
    }

    bool Active(const eng::Ref<eng::GameObject>& part) const { return part->activeSelf(); }
    float MarkerX() const { return markerParent->transform()->localPosition().x; }

    // Must stay first: these initialisers run in declaration order, before the constructor body,
    // and the three below use rowObject.
    eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
    game::MemberRowController* row = rowObject->AddComponent<game::MemberRowController>();
    game::MemberRowView* view = rowObject->AddComponent<game::MemberRowView>();
    eng::GameObject* markerParent = Child(rowObject, "MarkerParent");
};

TEST_F(MemberRowControllerTest, SetModePlacesTheMarkersAndSwitchesTheMarksByMode) {
    // Mode 1 puts the markers at x 8 and lets the flag show the second mark; mode 2 puts them at
    // 55 and lets it show the first. The other mark is hidden either way, and the scroll button
    // follows the flag alone.
    const struct {
        int mode;
        bool flag;
        float x;
        bool mark;
        bool secondMark;
    } cases[] = {{1, true, 8.0f, false, true},
                 {1, false, 8.0f, false, false},
                 {2, true, 55.0f, true, false},
                 {2, false, 55.0f, false, false}};
    for (const auto& c : cases) {
        markerParent->transform()->set_localPosition({20.0f, 7.0f, 3.0f});
        // Both marks start opposite to the expected result, so a mark that SetMode leaves
        // untouched fails the case.
        view->mark->SetActive(!c.mark);
        view->secondMark->SetActive(!c.secondMark);
        row->SetMode(c.mode, c.flag);
        EXPECT_EQ(MarkerX(), c.x) << c.mode;
        // Only x moves.
        EXPECT_EQ(markerParent->transform()->localPosition().y, 7.0f);
        EXPECT_EQ(markerParent->transform()->localPosition().z, 3.0f);
        EXPECT_EQ(Active(view->mark), c.mark) << c.mode << c.flag;
        EXPECT_EQ(Active(view->secondMark), c.secondMark) << c.mode << c.flag;
        EXPECT_EQ(view->scrollButton->gameObject()->activeSelf(), c.flag);
        EXPECT_EQ(view->scrollButton->interactable(), c.flag);
    }
}

// The marks are given different states and the markers stay at their starting x of 20, so any
// write to them by mode 3 would show.
TEST_F(MemberRowControllerTest, ModeThreeOnlySwitchesTheScrollPart) {
    view->mark->SetActive(true);
    view->secondMark->SetActive(false);
    row->SetMode(3, false);
    EXPECT_FALSE(view->scrollButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->scrollButton->interactable());
    EXPECT_EQ(MarkerX(), 20.0f);
    EXPECT_TRUE(Active(view->mark));
    EXPECT_FALSE(Active(view->secondMark));
}

TEST_F(MemberRowControllerTest, PlacementKeepsTheModeEvenWhenItPlacesNothing) {
    row->SetPlacement(2);
    EXPECT_EQ(MarkerX(), 55.0f);
    EXPECT_EQ(row->placementMode(), 2);
    // 7 has no position of its own: the markers stay at 55 from the call before, yet 7 is stored
    // as the mode.
    row->SetPlacement(7);
    EXPECT_EQ(MarkerX(), 55.0f);
    EXPECT_EQ(row->placementMode(), 7);
    row->SetPlacement(1);
    EXPECT_EQ(MarkerX(), 8.0f);
}

TEST_F(MemberRowControllerTest, TheButtonsReportTheRowValueAndTheMainClickClearsTheBusyFlag) {
    auto character = std::make_shared<game::OwnedCharacter>();
    // A row without conditions to show (the display would need the interface's assets).
    row->conditionDisplay = {};
    row->SetCharacter(2, character);
    // With the condition display cleared there are no markers to move, but the mode is still kept,
    // and the switch callback reports it as its second value.
    row->SetPlacement(2);
    row->BindButtons();
    std::vector<int> main;
    std::vector<int> second;
    std::vector<std::pair<int, int>> flips;
    // The callbacks are assigned after BindButtons, so the bound listeners have to look them up at
    // click time; copies taken while binding would be empty.
    row->onMainClicked = [&](std::int32_t value, const std::shared_ptr<game::OwnedCharacter>& record) {
        EXPECT_EQ(record, character);
        main.push_back(value);
    };
    row->onMainClickedSecond = [&](std::int32_t value, const std::shared_ptr<game::OwnedCharacter>&) {
        main.push_back(value + 10);
    };
    row->onSecondClicked = [&](std::int32_t value) { second.push_back(value); };
    row->onSwitchClicked = [&](std::int32_t value, std::int32_t placement) {
        flips.emplace_back(value, placement);
    };
    game::MemberRowController::Busy() = true;
    view->mainButton->onClick.Invoke();
    view->secondButton->onClick.Invoke();
    view->switchButton->onClick.Invoke();
    EXPECT_FALSE(game::MemberRowController::Busy());
    // One click runs both main callbacks, onMainClicked first: it adds 2, then the second adds 2 +
    // 10 = 12.
    EXPECT_EQ(main, (std::vector<int>{2, 12}));
    EXPECT_EQ(second, std::vector<int>{2});
    EXPECT_EQ(flips, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(MemberRowControllerTest, TheAnimatorFlagIsKeptAndReappliedOnlyWhileTheMainButtonIsUsable) {
    row->SetAnimFlagA(true);
    EXPECT_TRUE(view->mainAnimator->GetBool(game::MemberRowController::kFlagParameterA));
    // Clears the animator's parameter behind the row's back, so a later true can only come from
    // the flag the row has kept. The refresh writes nothing while the main button is not
    // interactable.
    view->mainAnimator->SetBool(game::MemberRowController::kFlagParameterA, false);
    row->SetMainInteractable(false);
    row->RefreshAnimFlag();
    EXPECT_FALSE(view->mainAnimator->GetBool(game::MemberRowController::kFlagParameterA));
    row->SetMainInteractable(true);
    row->RefreshAnimFlag();
    EXPECT_TRUE(view->mainAnimator->GetBool(game::MemberRowController::kFlagParameterA));
    EXPECT_TRUE(row->animFlagA());
}

TEST_F(MemberRowControllerTest, TheKeyRowShowsZeroWithoutACharacter) {
    auto* keys = eng::GameObject::CreateUI("KeyRow")->AddComponent<game::MemberRowControllerKeys>();
    keys->numberPart = Child(keys->gameObject(), "Number")->AddComponent<eng::Text>();
    // The number is kept apart from the record: a row with a character shows it, and a null record
    // shows 0 instead.
    keys->SetNumber(5);
    keys->SetRecord(std::make_shared<game::OwnedCharacter>());
    EXPECT_EQ(keys->numberPart->text(), "5");
    keys->SetRecord(nullptr);
    EXPECT_EQ(keys->numberPart->text(), "0");
    EXPECT_TRUE(keys->flag);
}

// The four slides run on the row, as the party lists start them.
TEST_F(MemberRowControllerTest, TheSlidesMoveOneRowWidthAsideFromTheRestPlaceAndFade) {
    auto* group = rowObject->AddComponent<eng::CanvasGroup>();
    // The slides are measured from this rest position, not from where the row currently stands.
    row->set_restPosition({10.0f, 4.0f, 0.0f});
    int done = 0;
    row->StartCoroutine(row->SlideOutLeft([&] { ++done; }, rowObject, group));
    Frames(1);
    // After one frame the row is half its width to the left: 10 - 150 = -140. The end is a full
    // width away, 10 - 300 = -290, with y taken from the rest position.
    EXPECT_NEAR(rowObject->transform()->localPosition().x, 10.0f - 150.0f, 0.01f);
    Frames(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rowObject->transform()->localPosition().x, -290.0f);
    EXPECT_EQ(rowObject->transform()->localPosition().y, 4.0f);
    EXPECT_EQ(group->alpha(), 0.0f);

    row->StartCoroutine(row->SlideInFromRight([&] { ++done; }, rowObject, group));
    // No frame has passed since the start, yet the row has already left -290 for the right side,
    // near 10 + 300 = 310. The coroutine's first step therefore runs inside StartCoroutine.
    EXPECT_GT(rowObject->transform()->localPosition().x, 250.0f);
    Frames(5);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(rowObject->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(MemberRowControllerTest, ATargetWithoutARectangleStaysInPlaceButStillFades) {
    // Create, unlike CreateUI, gives no RectTransform, so there is no width to slide by. The fade
    // and the final callback do not depend on it.
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    auto* group = plain->AddComponent<eng::CanvasGroup>();
    int done = 0;
    row->StartCoroutine(row->SlideOutRight([&] { ++done; }, plain, group));
    Frames(2);
    EXPECT_EQ(plain->transform()->localPosition().x, 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(3);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(done, 1);
}

}  // namespace
