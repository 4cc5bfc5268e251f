#include "game/ui/widgets/NoticePanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using game::NoticePanel;

class NoticePanelTest : public EngineTest {
protected:
    NoticePanelTest() {
        eng::GameObject* object = eng::GameObject::Create("Notice");
        panel = object->AddComponent<NoticePanel>();
        panel->label = object->AddComponent<eng::Text>();
        panel->animator = object->AddComponent<eng::Animator>();
        panel->Hide();
    }
    eng::AnimatorStateInfo State() const { return panel->animator->GetCurrentAnimatorStateInfo(0); }

    NoticePanel* panel = nullptr;
};

// A notice shown while it is still showing starts its animation over from its first frame; hiding stops the
// animator and showing again starts it.
TEST_F(NoticePanelTest, ShowingAgainRestartsTheShowStateAndHidingStopsTheAnimator) {
    EXPECT_FALSE(panel->animator->enabled());
    panel->Show("notice.a");
    EXPECT_TRUE(panel->animator->enabled());
    EXPECT_EQ(State().shortNameHash, eng::Animator::StringToHash(NoticePanel::kShowState));
    eng::AnimatorStateInfo halfway = State();
    halfway.normalizedTime = 0.6f;
    panel->animator->SetCurrentStateInfo(0, halfway);

    panel->Show("notice.b");
    EXPECT_EQ(State().normalizedTime, 0.0f);
    panel->Hide();
    EXPECT_FALSE(panel->animator->enabled());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->Show("notice.a");
    EXPECT_TRUE(panel->animator->enabled());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

}  // namespace
