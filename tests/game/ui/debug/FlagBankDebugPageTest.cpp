/*
 * Tests a debug page that shows a bank of 1024 script flags as rows of five toggles and writes
 * them back on command. MakePage builds a page and its view from parts, and Initialize then clones
 * the row template and reads the current variables. Flipping a toggle changes only the page; the
 * variables change when the rows are applied, and showing the page reads them again. The pages for
 * banks A and B differ in the variables their flags map to, and all of them share the one
 * ScriptVariables instance.
 */
#include "game/ui/debug/FlagBankDebugPage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/debug/DebugActionButton.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/FlagBankDebugPageA.h"
#include "game/ui/debug/FlagBankDebugPageB.h"
#include "game/ui/debug/FlagBankDebugView.h"
#include "game/ui/debug/FlagRow.h"
#include "support/EngineTest.h"

namespace {

using game::ScriptVariableKind;

eng::GameObject* FlagBankChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

game::DebugToggle* MakeToggle(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = FlagBankChild(parent, name);
    auto* toggle = object->AddComponent<game::DebugToggle>();
    toggle->toggle = object->AddComponent<eng::Toggle>();
    toggle->label = FlagBankChild(object, "Label")->AddComponent<eng::Text>();
    return toggle;
}

// A page of the class as its prefab has it: the apply command, the show-rows toggle and a row template of
// five toggles.
template <class Page>
Page* MakePage() {
    eng::GameObject* root = eng::GameObject::CreateUI("FlagPage");
    auto* page = root->AddComponent<Page>();
    auto* view = root->AddComponent<game::FlagBankDebugView>();
    page->pageView = view;
    eng::GameObject* apply = FlagBankChild(root, "Apply");
    view->applyButton = apply->AddComponent<game::DebugActionButton>();
    view->applyButton->button = apply->AddComponent<eng::Button>();
    view->showRowsToggle = MakeToggle(root, "ShowRows");
    eng::GameObject* rowObject = FlagBankChild(root, "Row");
    auto* row = rowObject->AddComponent<game::FlagRow>();
    row->label = FlagBankChild(rowObject, "Label")->AddComponent<eng::Text>();
    // Five toggles per row is also what ToggleOf assumes when it splits a flag number.
    for (int i = 0; i < 5; ++i)
        row->toggles.emplace_back(MakeToggle(rowObject, "Flag " + std::to_string(i)));
    view->rowTemplate = row;
    // Every part must be wired by now, because Initialize copies the template into rows, fills the
    // control list and takes over the flags' present values.
    page->Initialize();
    return page;
}

// Flag 7 is toggle 2 of row 1, as 7 / 5 = 1 and 7 % 5 = 2. Both lookups use at(), so a flag beyond
// the last row throws.
game::DebugToggle& ToggleOf(game::FlagBankDebugPage& page, int flag) {
    return *page.rows.at(static_cast<std::size_t>(flag / 5))->toggles.at(static_cast<std::size_t>(flag % 5));
}

class FlagBankDebugPageTest : public EngineTest {
protected:
    game::ScriptVariables& variables() { return game::ScriptVariables::Instance(); }
};

TEST_F(FlagBankDebugPageTest, TheRowsCoverTheBankFiveFlagsARowAndTheFlagPastItIsHiddenAndNeverWritten) {
    // Flag 1024 of the first bank would be variable 0 of the second bank's first kind.
    variables().Set(ScriptVariableKind::VFlagB0, 0, 1);
    auto* page = MakePage<game::FlagBankDebugPageA>();
    // 1024 flags at five a row need 204.8 rows, rounded up to 205. That gives 1025 toggles, and
    // the last one, number 1024, has no flag.
    ASSERT_EQ(page->rows.size(), 205u);
    // The apply command, the show-rows toggle, then every toggle of every row in flag order.
    ASSERT_EQ(page->controls.size(), 2u + 205u * 5u);
    // Two controls precede the flags, so flag n sits at position n + 2.
    EXPECT_EQ(page->controls[2].get(), &ToggleOf(*page, 0));
    EXPECT_EQ(page->controls[2 + 1023].get(), &ToggleOf(*page, 1023));
    EXPECT_EQ(ToggleOf(*page, 1023).label->text(), "1023");
    EXPECT_EQ(ToggleOf(*page, 7).label->text(), "0007");
    EXPECT_FALSE(ToggleOf(*page, 1024).gameObject()->activeSelf());
    EXPECT_TRUE(ToggleOf(*page, 1023).gameObject()->activeSelf());

    // The surplus toggle is turned off while the variable it would map to holds 1. If the apply
    // wrote it, the 1 would become 0.
    ToggleOf(*page, 1024).SetIsOn(false);
    page->ApplyAllRows();
    EXPECT_EQ(variables().Get(ScriptVariableKind::VFlagB0, 0), 1);
}

TEST_F(FlagBankDebugPageTest, ApplyWritesEachFlagToItsBanksVariableAndFlippingAloneWritesNothing) {
    struct Case {
        bool secondBank;
        int flag;
        ScriptVariableKind kind;
        int index;
    };
    // Each kind covers 256 flags, so the kind is flag / 256 and the index is the remainder: 300
    // gives kind 1, index 44; 600 gives kind 2, index 88; 1023 gives kind 3, index 255.
    const Case cases[] = {{false, 10, ScriptVariableKind::VFlagA0, 10},
                          {false, 300, ScriptVariableKind::VFlagA1, 44},
                          {false, 1023, ScriptVariableKind::VFlagA3, 255},
                          {true, 10, ScriptVariableKind::VFlagB0, 10},
                          {true, 600, ScriptVariableKind::VFlagB2, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.secondBank ? "B " : "A ") << c.flag);
        // The two page types are unrelated pointers to the conditional operator, so one branch is
        // cast to the base and the other converts to it.
        game::FlagBankDebugPage* page =
            c.secondBank ? static_cast<game::FlagBankDebugPage*>(MakePage<game::FlagBankDebugPageB>())
                         : MakePage<game::FlagBankDebugPageA>();
        ToggleOf(*page, c.flag).Flip();
        EXPECT_EQ(variables().Get(c.kind, c.index), 0);
        // Turning the flag on goes through the apply button, turning it off through ApplyAllRows,
        // so both ways of applying are covered. The second also leaves the variable at 0 again.
        page->pageView->applyButton->Activate();
        EXPECT_EQ(variables().Get(c.kind, c.index), 1);
        ToggleOf(*page, c.flag).Flip();
        page->ApplyAllRows();
        EXPECT_EQ(variables().Get(c.kind, c.index), 0);
    }
}

TEST_F(FlagBankDebugPageTest, AFlagAScriptSetAfterSetUpSurvivesAnApplyOnceThePageWasShownAgain) {
    auto* page = MakePage<game::FlagBankDebugPageA>();
    variables().Set(ScriptVariableKind::VFlagA0, 10, 1);
    // The toggle still shows the value read at set-up. Applying now would write that old 0 over
    // the script's 1; SetShown reads the variables again and prevents this.
    EXPECT_FALSE(ToggleOf(*page, 10).GetIsOn());
    page->SetShown(true);
    EXPECT_TRUE(ToggleOf(*page, 10).GetIsOn());
    page->ApplyAllRows();
    EXPECT_EQ(variables().Get(ScriptVariableKind::VFlagA0, 10), 1);
}

TEST_F(FlagBankDebugPageTest, TheBaseMappingShowsOneVariableOnEveryToggle) {
    // Set before the page is made, since Initialize reads it. The base class maps the sampled
    // flags, from first to last, to this single variable, so one 1 turns them all on.
    variables().Set(ScriptVariableKind::VFlagA0, 0, 1);
    auto* page = MakePage<game::FlagBankDebugPage>();
    for (const int flag : {0, 1, 512, 1023})
        EXPECT_TRUE(ToggleOf(*page, flag).GetIsOn()) << flag;
}

TEST_F(FlagBankDebugPageTest, TheRowsStartHiddenShowWithThePageAndFollowTheShowRowsToggle) {
    auto* page = MakePage<game::FlagBankDebugPageA>();
    // Looks at the row's own active state, for the first, a middle and the last of the 205 rows.
    const auto rowShown = [page](std::size_t row) { return page->rows.at(row)->gameObject()->activeSelf(); };
    EXPECT_FALSE(rowShown(0));
    EXPECT_FALSE(rowShown(204));
    page->SetShown(true);
    EXPECT_TRUE(rowShown(0));
    EXPECT_TRUE(rowShown(204));
    // The toggle shows them as it turns on and hides them as it turns off.
    page->pageView->showRowsToggle->SetIsOn(true);
    // Start is called by hand with the toggle already on, so the first Flip turns it off and hides
    // the rows, and the second brings them back.
    page->pageView->showRowsToggle->Start();
    page->pageView->showRowsToggle->Flip();
    EXPECT_FALSE(rowShown(100));
    page->pageView->showRowsToggle->Flip();
    EXPECT_TRUE(rowShown(100));
    // Hiding the page hides the rows even though the show-rows toggle is on at this point.
    page->SetShown(false);
    EXPECT_FALSE(rowShown(0));
}

}  // namespace
