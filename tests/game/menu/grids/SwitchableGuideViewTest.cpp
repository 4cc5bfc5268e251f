/*
 * Checks a view that hands one of two key guide layouts to a guide bar. A layout is built when
 * first shown and kept until the next Setup, and SetLayout remembers the last choice so as to pass
 * on changes only. The fixture's marker entry makes this visible: while it is still in the bar, no
 * layout has been handed over. Layouts are compared in order on the view itself, but only by their
 * texts on the bar.
 */
#include "game/menu/grids/SwitchableGuideView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::InputAction;
using game::KeyGuideBar;
using game::MessageKeys;
using game::MessageRequest;
using game::SwitchableGuideView;

// One guide entry as a test expects it: the message key of its text, the slots of its actions and
// its option.
struct Expected {
    std::int32_t place;
    std::vector<int> slots;
    std::int32_t option;
};

void ExpectLayout(const std::vector<MessageRequest>& layout, const std::vector<Expected>& expected) {
    // The sizes must agree before the loop, which indexes both lists by the same counter. The
    // order counts here, for the entries as well as for the keys within one.
    ASSERT_EQ(layout.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout[i].text, MessageKeys::At(expected[i].place));
        EXPECT_EQ(layout[i].option, expected[i].option);
        std::vector<const InputAction*> keys;
        for (const int slot : expected[i].slots)
            keys.push_back(&InputAction::FromSlot(slot));
        EXPECT_EQ(layout[i].keys, keys);
    }
}

const Expected kPage{MessageKeys::CatalogueGuidePage, {13, 14}, 0};
const Expected kMove{MessageKeys::ResultScrollGuide, {5, 6, 7, 8}, 1};
const Expected kAction{MessageKeys::CatalogueGuideAction, {3}, 0};
const Expected kDecide{MessageKeys::CatalogueGuideDecide, {1}, 0};
const Expected kBack{MessageKeys::Back, {2}, 0};

class SwitchableGuideViewTest : public key_guide_test::KeyGuideFixture {
protected:
    SwitchableGuideViewTest() {
        eng::GameObject* go = key_guide_test::Child(root, "Switchable");
        bar = key_guide_test::Child(go, "Bar")->AddComponent<KeyGuideBar>();
        for (int i = 0; i < 4; ++i)
            bar->entries.emplace_back(key_guide_test::MakeEntry(bar->gameObject()));
        view = go->AddComponent<SwitchableGuideView>();
        view->keyGuideBar = bar;
        view->clickTarget = go->AddComponent<game::ClickRelay>();
        // Setup comes after the bar and the click target are assigned, and the counter shows that
        // a click reached the handler.
        view->Setup([this] { ++clicks; });
    }

    // What the bar was last handed: a marker list stands for "not handed again".
    void MarkBar() { bar->SetEntries({MessageRequest("marker", 0, {})}); }
    bool BarMarked() const { return bar->requests().size() == 1 && bar->requests()[0].text == "marker"; }
    // The bar orders what it is handed by its own rule; the texts tell which layout it holds.
    std::multiset<std::string> BarTexts() const {
        // A multiset ignores the order but still counts repeated texts, so a doubled entry would
        // be noticed.
        std::multiset<std::string> texts;
        for (const MessageRequest& request : bar->requests())
            texts.insert(request.text);
        return texts;
    }
    static std::multiset<std::string> Texts(const std::vector<Expected>& layout) {
        std::multiset<std::string> texts;
        for (const Expected& entry : layout)
            texts.insert(MessageKeys::At(entry.place));
        return texts;
    }

    KeyGuideBar* bar = nullptr;
    SwitchableGuideView* view = nullptr;
    int clicks = 0;
};

TEST_F(SwitchableGuideViewTest, TheTwoLayoutsDifferByTheDecideEntryAndTakeThePageEntryWhenSet) {
    view->ShowLayoutA();
    ExpectLayout(*view->layoutA(), {kMove, kAction, kBack});
    EXPECT_EQ(bar->requests().size(), 3u);
    view->ShowLayoutB();
    // Layout B has the decide entry just before Back; the other entries are the same as in A.
    ExpectLayout(*view->layoutB(), {kMove, kAction, kDecide, kBack});

    // The page entry is read when a layout is built: set now it shows only after the next Setup.
    view->SetPageEntry(true);
    // Layout A was built above without the page entry, so showing it again uses that kept copy.
    view->ShowLayoutA();
    ExpectLayout(*view->layoutA(), {kMove, kAction, kBack});
    // Setup drops the built layouts but keeps the page setting, so the next Show builds them with
    // the page entry in front.
    view->Setup([] {});
    EXPECT_FALSE(view->layoutA().has_value());
    view->ShowLayoutA();
    ExpectLayout(*view->layoutA(), {kPage, kMove, kAction, kBack});
    view->ShowLayoutB();
    ExpectLayout(*view->layoutB(), {kPage, kMove, kAction, kDecide, kBack});
}

TEST_F(SwitchableGuideViewTest, SetLayoutHandsTheBarALayoutOnlyWhenTheChoiceChanges) {
    // Right after Setup the remembered choice is A: asking for A shows nothing.
    MarkBar();
    // False stands for layout A and true for B, the one with the decide entry.
    view->SetLayout(false);
    EXPECT_TRUE(BarMarked());

    view->SetLayout(true);
    EXPECT_EQ(BarTexts(), Texts({kMove, kAction, kDecide, kBack}));
    EXPECT_TRUE(view->withDecide());
    MarkBar();
    view->SetLayout(true);
    EXPECT_TRUE(BarMarked()) << "the same choice again is not handed to the bar";

    // A reset shows layout A and also sets the remembered choice back, which is why asking for A
    // afterwards hands the bar nothing.
    view->ResetLayout();
    EXPECT_EQ(BarTexts(), Texts({kMove, kAction, kBack}));
    EXPECT_FALSE(view->withDecide());
    MarkBar();
    view->SetLayout(false);
    EXPECT_TRUE(BarMarked());
}

TEST_F(SwitchableGuideViewTest, AClickRunsTheHandlerTickChangesNothingShownAndDisposeDropsTheParts) {
    // The relay's action is called directly, so no pointer input is needed.
    view->clickTarget->primaryAction();
    EXPECT_EQ(clicks, 1);

    view->ResetLayout();
    const std::vector<MessageRequest> shown = bar->requests();
    for (int i = 0; i < 10; ++i)
        view->Tick();
    EXPECT_EQ(bar->requests().size(), shown.size());
    ASSERT_NE(view->timer(), nullptr);
    // Each tick advances the timer by one shrink step, so ten ticks add up to ten steps. This is
    // the only trace that Tick leaves here.
    EXPECT_NEAR(view->timer()->shrink(), 10 * game::RepeatTimer::kShrinkStep, 1e-6f);

    // Dispose lets go of the timer, the bar reference and the built layout, so a later Tick has to
    // check for the missing timer.
    view->Dispose();
    EXPECT_EQ(view->timer(), nullptr);
    EXPECT_FALSE(view->keyGuideBar);
    EXPECT_FALSE(view->layoutA().has_value());
    view->Tick();  // nothing to advance, and no fault
}

}  // namespace
