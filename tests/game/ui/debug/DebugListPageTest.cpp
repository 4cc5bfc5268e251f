/*
 * Tests debug controls from the inside out: a dropdown and a toggle called directly, then a list
 * page that turns scripted keys into cursor moves and activations. A cursor is observed through
 * the transform its position constraint follows, which the helpers translate into a row label or
 * an object name. Cursor index, list position and picked value are separate numberings, and
 * inactive rows or controls make them differ. Page tests script keys for the coming frame and then
 * step, and an open dropdown takes those keys in place of the page.
 */
#include "game/ui/debug/DebugListPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

game::MenuCursor* MakeCursor(const char* name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    auto* cursor = object->AddComponent<game::MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    return cursor;
}

// A constraint without sources gives null, because there is no source 0 to ask for; otherwise the
// first source is taken as what the cursor points at.
eng::Transform* FollowedBy(const game::MenuCursor& cursor) {
    return cursor.constraint->sourceCount() == 0 ? nullptr
                                                 : cursor.constraint->GetSource(0).sourceTransform.get();
}

// A dropdown that counts its cursor sounds.
class CountingDropdown : public game::DebugDropdown {
public:
    int sounds = 0;

protected:
    void PlayCursorSound() override { ++sounds; }
};

// A dropdown over the options, whose list template holds one row per label (the rows named by `inactive`
// are made inactive), with its cursor.
CountingDropdown* MakeDropdown(const std::vector<std::string>& options, const std::vector<std::string>& rows,
                               const std::vector<int>& inactive = {}) {
    eng::GameObject* object = eng::GameObject::CreateUI("Dropdown");
    auto* dropdown = object->AddComponent<eng::Dropdown>();
    // Options give the values and rows give the labels in the list, so a row can exist with no
    // option behind it.
    dropdown->AddOptions(options);
    eng::GameObject* list = eng::GameObject::CreateUI("Template");
    list->transform()->SetParent(object->transform(), false);
    auto* scroll = list->AddComponent<eng::ScrollRect>();
    eng::GameObject* content = eng::GameObject::CreateUI("Content");
    content->transform()->SetParent(list->transform(), false);
    scroll->content = content->GetComponent<eng::RectTransform>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row " + std::to_string(i));
        row->transform()->SetParent(content->transform(), false);
        auto* item = row->AddComponent<game::DebugDropdownItem>();
        item->label = row->AddComponent<eng::Text>();
        item->label->set_text(rows[i]);
        // An inactive row stays a child of the content, so it still takes a place in the scroll
        // range while the cursor passes over it.
        for (int off : inactive)
            if (off == static_cast<int>(i))
                row->SetActive(false);
    }
    list->SetActive(false);
    dropdown->listTemplate = list->GetComponent<eng::RectTransform>();
    auto* control = object->AddComponent<CountingDropdown>();
    control->dropdown = dropdown;
    control->cursor = MakeCursor("DropdownCursor");
    return control;
}

// The row the dropdown's cursor follows, by its label.
std::string FollowedRow(const game::DebugDropdown& control) {
    eng::Transform* followed = FollowedBy(*control.cursor);
    return followed == nullptr
               ? ""
               : followed->gameObject()->GetComponent<game::DebugDropdownItem>()->GetLabelText();
}

class DebugDropdownTest : public EngineTest {};

TEST_F(DebugDropdownTest, OpensOnTheValueSkipsInactiveRowsAndWrapsWithTheCursorSound) {
    // Rows: a, (b inactive), c, d; the value names option c.
    CountingDropdown* control = MakeDropdown({"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {1});
    // The active rows are a, c and d, so value 1 used as a cursor index gives c, although option 1
    // is b.
    control->SetValue(1);
    control->Activate();
    ASSERT_TRUE(control->IsEditing());
    EXPECT_TRUE(control->cursor->gameObject()->activeSelf());
    EXPECT_EQ(FollowedRow(*control), "c") << "the second active row";
    // Row c is 2 of the rows 0 to 3, giving 1 - 2 / 3 = 0.333; counted over active rows it would
    // be 1 - 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(control->listView->verticalNormalizedPosition(), 1.0f - 2.0f / 3.0f)
        << "the row counts every row, inactive ones too";

    // Moves run over the active indices 0 to 2: Down goes from c at 1 to d at 2, Right acts like
    // Down and wraps to 0, and Up from 0 wraps back to 2.
    control->Down();
    EXPECT_EQ(FollowedRow(*control), "d");
    control->Right();
    EXPECT_EQ(FollowedRow(*control), "a") << "past the last active row wraps to the first";
    EXPECT_EQ(control->sounds, 2);
    control->Up();
    EXPECT_EQ(FollowedRow(*control), "d");

    control->Decide();
    EXPECT_FALSE(control->IsOpen());
    // The cursor index is 2 here; the value becomes 3 because the label d is looked up among the
    // options.
    EXPECT_EQ(control->GetValue(), 3) << "the row's label names option d";
    EXPECT_FALSE(control->cursor->gameObject()->activeSelf());
    EXPECT_TRUE(control->items.empty());
}

TEST_F(DebugDropdownTest, AValuePastTheRowsKeepsTheCursorHiddenAndAnUnknownLabelKeepsTheValue) {
    CountingDropdown* control = MakeDropdown({"a", "b", "c"}, {"a", "x"});
    std::vector<int> changes;
    control->SetOnChanged([&changes](int value) { changes.push_back(value); });
    // Start is called by hand because this test runs no frame, and the callback has to be
    // connected before SetValue(2) for that change to be recorded.
    control->Start();
    control->SetValue(2);
    control->cursor->gameObject()->SetActive(false);
    control->Open();
    EXPECT_FALSE(control->cursor->gameObject()->activeSelf()) << "value 2 has no row";

    // Puts the cursor on row 1, whose label x matches none of a, b, c; confirming still closes the
    // list but leaves the value at 2.
    control->cursor->SetIndex(1);
    control->Confirm();
    EXPECT_EQ(control->GetValue(), 2) << "row x names no option";
    EXPECT_FALSE(control->IsOpen());
    EXPECT_EQ(changes, std::vector<int>{2}) << "only the real change reached the callback";

    control->Open();
    control->Cancel();
    EXPECT_FALSE(control->IsOpen());
    EXPECT_EQ(control->GetValue(), 2);
}

// With one row the divisor from the scroll example above, rows - 1, would be 0, so the expected
// position is plainly the top, 1.
TEST_F(DebugDropdownTest, OneRowSitsAtTheTop) {
    CountingDropdown* control = MakeDropdown({"a"}, {"a"});
    control->Open();
    EXPECT_FLOAT_EQ(control->listView->verticalNormalizedPosition(), 1.0f);
}

class DebugToggleTest : public EngineTest {};

TEST_F(DebugToggleTest, FlipRaisesTheChangeOnceAndReachesTheCallback) {
    eng::GameObject* object = eng::GameObject::CreateUI("Toggle");
    auto* control = object->AddComponent<game::DebugToggle>();
    control->toggle = object->AddComponent<eng::Toggle>();
    std::vector<bool> changes;
    control->SetOnChanged([&changes](bool on) { changes.push_back(on); });
    Frames(1);
    control->Activate();
    // The toggle is on already, so this adds no entry; the two Activate calls account for the true
    // and the false.
    control->SetIsOn(true);
    control->Activate();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(control->GetIsOn());
}

// A list page whose title and controls a test sets; it counts its cursor sounds.
class TestListPage : public game::DebugListPage {
public:
    int sounds = 0;
    std::string GetTitle() override { return "List"; }
    void Initialize() override {}
    void SetShown(bool) override {}

protected:
    void PlayCursorSound() override { ++sounds; }
};

class DebugListPageTest : public InputFixture {
protected:
    DebugListPageTest() {
        page = eng::GameObject::CreateUI("Page")->AddComponent<TestListPage>();
        page->cursor = MakeCursor("PageCursor");
    }
    // Adds the control to the page whether or not it is active, so positions in controls include
    // inactive ones. The action writes through presses, so that int must outlive any activation of
    // the control.
    game::DebugControl* AddButton(const std::string& name, bool active, int* presses = nullptr) {
        eng::GameObject* object = eng::GameObject::CreateUI(name);
        auto* control = object->AddComponent<game::DebugControl>();
        if (presses != nullptr)
            control->SetAction([presses] { ++*presses; });
        object->SetActive(active);
        page->controls.emplace_back(control);
        return control;
    }
    // One frame with the page stepped, as the switcher does.
    void Step() {
        // The frame runs first so that the keys scripted for it are current when UpdatePage reads
        // them.
        Frames(1);
        page->UpdatePage();
    }
    std::string Followed() const {
        eng::Transform* followed = FollowedBy(*page->cursor);
        return followed == nullptr ? "" : followed->gameObject()->name();
    }
    TestListPage* page = nullptr;
};

TEST_F(DebugListPageTest, InactiveControlsAreSkippedAndAnIndexPastThemIsIgnored) {
    AddButton("A", true);
    AddButton("B", false);
    AddButton("C", true);
    page->SetCursor(1);
    EXPECT_EQ(Followed(), "C");
    EXPECT_EQ(page->current()->gameObject()->name(), "C");
    page->SetCursor(2);
    page->SetCursor(-1);
    EXPECT_EQ(page->current()->gameObject()->name(), "C") << "indices outside the two active controls";
}

TEST_F(DebugListPageTest, HoldingDownMovesAtThePressThenEveryRepeatWithTheSound) {
    for (const char* name : {"A", "B", "C", "D", "E"})
        AddButton(name, true);
    Step();  // the repeat timer's start, with nothing held
    const std::int64_t from = Next();
    // Held for 20 frames at 60 frames a second: the press, then one more step 0.23 s later.
    script->Hold(eng::KeyCode::S, from, from + 20);
    // At 60 frames a second 0.23 s is 13.8 frames, so one repeat falls within the 20 and the next,
    // at 27.6, does not: the index goes 0, 1, 2.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(page->cursor->Index(), 2);
    EXPECT_EQ(Followed(), "C");
    EXPECT_EQ(page->sounds, 2);
}

TEST_F(DebugListPageTest, OfTwoHeldDirectionsTheFirstOfUpDownLeftRightActs) {
    // In all three cases the second key outranks the first, W over S, S over A and A over D, so a
    // page that favoured the key scripted first would end on the wrong index.
    struct Case {
        eng::KeyCode first;
        eng::KeyCode second;
        int index;
    };
    // From index 1 of three: up and left step back to 0, down and right on to 2.
    for (const Case c : {Case{eng::KeyCode::S, eng::KeyCode::W, 0}, Case{eng::KeyCode::A, eng::KeyCode::S, 2},
                         Case{eng::KeyCode::D, eng::KeyCode::A, 0}}) {
        if (page->controls.empty())
            for (const char* name : {"A", "B", "C"})
                AddButton(name, true);
        // The cursor and the repeat timer carry over from the previous case; resetting both makes
        // the keys a first press from index 1.
        page->cursor->SetIndex(1);
        page->repeatTimer.Reset();
        script->Hold(c.first, Next(), Next() + 1);
        script->Hold(c.second, Next(), Next() + 1);
        Step();
        EXPECT_EQ(page->cursor->Index(), c.index) << static_cast<int>(c.first);
        // Runs past the hold without stepping the page, so the keys are up again before the next
        // case.
        Frames(2);
    }
}

TEST_F(DebugListPageTest, DecideActivatesTheControlUnderTheCursor) {
    int presses = 0;
    AddButton("A", false);
    AddButton("B", true, &presses);
    page->SetCursor(0);
    script->Tap(eng::KeyCode::Return, Next());
    Step();
    EXPECT_EQ(presses, 1) << "index 0 is the first active control, B";
}

TEST_F(DebugListPageTest, TheSimpleFormWrapsOverTheActiveCountAndTakesTheIndexAsThePosition) {
    page->skipsInactive = false;
    int pressesOfC = 0;
    AddButton("A", true);
    AddButton("B", false);
    AddButton("C", true, &pressesOfC);
    AddButton("D", true);
    page->repeatTimer.Reset();
    // Three controls are active but the list holds four, so the index runs from 0 to 2 and is used
    // directly as a list position. That puts D, at position 3, out of reach, and is why index 3 is
    // ignored below.
    script->Hold(eng::KeyCode::W, Next(), Next() + 1);
    Step();
    EXPECT_EQ(page->cursor->Index(), 2) << "up from 0 wraps to the last of the three active controls";
    EXPECT_EQ(Followed(), "C") << "index 2 is list position 2: the inactive B is not skipped";
    page->SetCursor(3);
    EXPECT_EQ(Followed(), "C") << "an index at the active count is ignored";
    Frames(2);
    script->Tap(eng::KeyCode::Return, Next());
    Step();
    EXPECT_EQ(pressesOfC, 1);
}

TEST_F(DebugListPageTest, AnOpenDropdownTakesDecideAndCancelAndTheCursorComesBack) {
    CountingDropdown* dropdown = MakeDropdown({"a", "b"}, {"a", "b"});
    page->controls.emplace_back(dropdown);
    page->SetCursor(0);
    Step();
    script->Tap(eng::KeyCode::Return, Next());
    Step();
    ASSERT_TRUE(dropdown->IsOpen()) << "decide opened it";
    EXPECT_TRUE(page->IsBusy());

    // The key moves the dropdown's own row from a to b while the page's index stays put, so the
    // confirm that follows yields value 1.
    script->Tap(eng::KeyCode::S, Next());
    Step();
    EXPECT_FALSE(page->cursor->gameObject()->activeSelf()) << "the page's cursor hides while it edits";
    EXPECT_EQ(page->cursor->Index(), 0) << "the direction went to the dropdown";
    script->Tap(eng::KeyCode::Return, Next());
    Step();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->GetValue(), 1) << "decide confirmed through the control";

    Step();  // a frame without keys: the next decide is a fresh press
    script->Tap(eng::KeyCode::Return, Next());
    Step();
    ASSERT_TRUE(dropdown->IsOpen());
    // Cancel closes the list, but the page's cursor is still hidden in that same step, so one more
    // step is needed before it shows.
    script->Tap(eng::KeyCode::Backspace, Next());
    Step();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_FALSE(page->cursor->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(page->cursor->gameObject()->activeSelf()) << "shown again on the next frame";
}

}  // namespace
