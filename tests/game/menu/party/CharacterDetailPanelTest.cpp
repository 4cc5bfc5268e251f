// The character detail panel: the kind line and rule parts by the hub's rules, the hidden view without a
// character, and the transitions that keep the blocking component off until their slide ends.

#include "game/menu/party/CharacterDetailPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/CharacterConditionRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/CharacterDetailView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::CharacterDetailPanel;
using game::CharacterDetailView;
using testing_support::Child;

// Answers false whatever it is given, a null character included, so the state of the rule parts
// depends only on whether this provider is installed.
class NobodyMeetsIt final : public game::CharacterConditionRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsMet(const game::OwnedCharacter* /*character*/) const override { return false; }
};

class CharacterDetailPanelTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = Child(nullptr, "Detail");
        view = Child(root, "View")->AddComponent<CharacterDetailView>();
        view->recordTexts.nameText = Child(view->gameObject(), "Name")->AddComponent<eng::Text>();
        view->kindText = Child(view->gameObject(), "Kind")->AddComponent<eng::Text>();
        view->kindMark = Child(view->gameObject(), "KindMark");
        // The loop variable is a reference so that each new object lands in the view's own slot. A
        // plain copy would leave the view's rule parts empty.
        for (auto& part : view->ruleParts)
            part = Child(view->gameObject(), "Rule");
        view->blockingComponent = Child(view->gameObject(), "Blocker")->AddComponent<eng::Image>();
        view->transitionPartA = Child(view->gameObject(), "Moving");
        panel = root->AddComponent<CharacterDetailPanel>();
        panel->view = view;
        member = std::make_shared<game::OwnedCharacter>();
        member->SetName("Brann");
    }

    CharacterDetailView* view = nullptr;
    CharacterDetailPanel* panel = nullptr;
    std::shared_ptr<game::OwnedCharacter> member;
};

TEST_F(CharacterDetailPanelTest, KindZeroShowsNoKindLineAndTheRulePartsFollowAnInstalledProvider) {
    // The mark is switched on first, so finding it inactive later proves that SetCharacter turned
    // it off.
    view->kindMark->SetActive(true);
    panel->SetCharacter(4, member);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->recordTexts.nameText->text(), "Brann");
    EXPECT_FALSE(view->kindText->gameObject()->activeSelf());
    EXPECT_FALSE(view->kindMark->activeSelf());
    for (const auto& part : view->ruleParts)
        EXPECT_TRUE(part->activeSelf()) << "no provider: shown";

    // The same member is passed again after the install, so only the provider can explain the
    // change. A panel that skipped an unchanged member would leave the rule parts shown and fail
    // here.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<NobodyMeetsIt>());
    panel->SetCharacter(4, member);
    for (const auto& part : view->ruleParts)
        EXPECT_FALSE(part->activeSelf());

    panel->SetCharacter(4, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "no character hides the view";
}

TEST_F(CharacterDetailPanelTest, ATransitionKeepsTheBlockingComponentOffUntilItsSlideEnds) {
    bool blockedAtEnd = false;
    bool ended = false;
    // The callback captures the two flags and the fixture by reference and samples the blocker at
    // the moment the slide ends. Looking only after the loop could miss a blocker that was
    // switched back on just before the callback ran.
    panel->StartCoroutine(panel->StartTransitionA([&] {
        blockedAtEnd = !view->blockingComponent->enabled();
        ended = true;
    }));
    // No frame has run since the start, so the blocker has to be off as soon as the coroutine is
    // started and not from the next frame on.
    EXPECT_FALSE(view->blockingComponent->enabled());
    Frames(3);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(view->blockingComponent->enabled()) << "still sliding";
    // The wait is bounded: with the 3 frames above, the slide has 63 frames to finish. A slide
    // that never ends then fails the assertion below instead of hanging the run.
    for (int i = 0; i < 60 && !ended; ++i)
        Frames(1);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(blockedAtEnd) << "off for the whole slide";
    // The blocker is still off inside the end callback and must be back on no later than one frame
    // after it.
    Frames(1);
    EXPECT_TRUE(view->blockingComponent->enabled());

    // With the blocker reference emptied, the exception must come out of the StartTransitionB call
    // itself. The result is never handed to StartCoroutine, so a check made only at the
    // coroutine's first step would not be seen here.
    view->blockingComponent = {};
    EXPECT_THROW(panel->StartTransitionB(nullptr), eng::NullReferenceException);
}

TEST_F(CharacterDetailPanelTest, ResetStateClearsTheBusyFlagAndTheViewsTexts) {
    panel->SetCharacter(1, member);
    // Busy() is reached without an object and gives write access to the flag itself, so the test
    // can set shared state that ResetState has to clear.
    game::MemberRowController::Busy() = true;
    panel->ResetState();
    EXPECT_FALSE(game::MemberRowController::Busy());
    EXPECT_EQ(view->recordTexts.nameText->text(), "");
    EXPECT_FALSE(panel->busyA() || panel->busyB());
}

}  // namespace
