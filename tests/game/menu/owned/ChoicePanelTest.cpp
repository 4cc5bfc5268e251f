/*
 * Tests a list of answers laid over a fixed set of placed rows, and the yes/no panel made from the
 * same kind of rows. A template builds either panel, and the fixture connects callbacks that
 * record cursor moves and decisions. A question is filled in, indexed, bound to clicks and then
 * opened; after that, input arrives through one UpdateInput per frame or through direct row
 * clicks. The recorded indices are row positions counted from 0.
 */
#include <gtest/gtest.h>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Errors.h"

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/menu/owned/ListScreenBase.h"
#include "game/menu/owned/YesNoPanel.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using testing_support::Child;

class RecordingPanel : public game::owned::ListScreenBase {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Works for any panel type with a canvas group, rows and a cursor. The rows and the cursor are in
// place before Initialize, and the panel is handed back hidden, so a test has to open it.
template <class Panel>
Panel* BuildPanel(int rowCount) {
    eng::GameObject* root = eng::GameObject::CreateUI("Answers");
    auto* panel = root->AddComponent<Panel>();
    panel->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    for (int i = 0; i < rowCount; ++i) {
        eng::GameObject* rowObject = Child(root, "Row");
        auto* row = rowObject->AddComponent<game::owned::ChoiceRow>();
        auto* label = rowObject->AddComponent<game::owned::ChoiceLabel>();
        label->text = Child(rowObject, "Text")->AddComponent<eng::Text>();
        label->cursorAnchor = Child(rowObject, "Anchor");
        row->label = label;
        panel->rows.emplace_back(row);
    }
    panel->cursor = Child(root, "Cursor")->AddComponent<game::MenuCursor>();
    panel->Initialize();
    panel->Hide();
    return panel;
}

class ChoicePanelTest : public InputFixture {
protected:
    ChoicePanelTest() {
        panel = BuildPanel<RecordingPanel>(5);
        panel->onCursorMoved = [this](std::int32_t index) { moved.push_back(index); };
        panel->onDecide = [this](std::int32_t index) { decided.push_back(index); };
    }
    // The texts come first because they settle which rows are in use; indexing and click binding
    // then work on the new question, and the panel opens last. The same steps replace a question
    // that is already open.
    void Show(const std::vector<std::string>& texts) {
        panel->ShowEntries(texts);
        panel->IndexRows();
        panel->BindRowClicks();
        panel->Open();
    }
    // Frames and input updates run in lockstep, so a held key is seen on each frame it is down and
    // can repeat.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->UpdateInput();
        }
    }
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    const eng::Text& RowText(int i) const { return *panel->rows[static_cast<std::size_t>(i)]->label->text; }
    bool RowShown(int i) const {
        return panel->rows[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    }

    RecordingPanel* panel = nullptr;
    std::vector<std::int32_t> moved;
    std::vector<std::int32_t> decided;
};

TEST_F(ChoicePanelTest, ThreeAnswersOnFiveRowsHideTheRestAndTheCursorStaysAmongThem) {
    Show({"North", "South", "Stay"});
    EXPECT_EQ(RowText(2).text(), "Stay");
    EXPECT_FALSE(RowShown(3));
    EXPECT_FALSE(RowShown(4));
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_EQ(RowText(0).color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(panel->cursor->transform()->parent(), panel->rows[0]->label->cursorAnchor->transform());

    // Three of five rows are shown, so Up from row 0 must reach row 2 and not the hidden row 4.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(panel->SelectedIndex(), 2) << "a fresh Up wraps over the shown rows only";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_EQ(moved, (std::vector<std::int32_t>{2, 0}));

    // Ninety frames are far more than the two moves from row 0 to row 2 need, so the key is still
    // held at the end of the list, where a wrapping cursor would come round again.
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 90);
    // Cleared after the hold is scheduled and before it runs, so the count below covers the held
    // key alone. Two sounds belong to real moves; more than three means that the blocked steps
    // sound too.
    panel->played.clear();
    Step(90);
    EXPECT_EQ(panel->SelectedIndex(), 2) << "a held key stops at the final row";
    EXPECT_GT(panel->played.size(), 3u) << "and sounds on every step, also at the end";

    Tap(KeyCode::Backspace);
    EXPECT_TRUE(decided.empty()) << "a script's question has no Cancel";
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, std::vector<std::int32_t>{2});

    // Row 2 is selected at this point, so the first click on row 1 moves the cursor there and the
    // second one decides it.
    panel->rows[1]->Click();
    EXPECT_EQ(panel->SelectedIndex(), 1);
    EXPECT_EQ(decided.size(), 1u) << "a first click selects";
    panel->rows[1]->Click();
    EXPECT_EQ(decided, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(ChoicePanelTest, InputWaitsForTheFadeAndTooManyAnswersShowTheFirstRowsWithOneWarning) {
    Show({"A", "B", "C", "D", "E", "F"});
    // At half alpha the panel is still fading, and both keys must be dropped: no move and no
    // decision.
    panel->canvasGroup->set_alpha(0.5f);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_TRUE(decided.empty());

    // Counted after the first question, since its six answers already overflow the five rows. The
    // seven answers that follow add one warning in all, not one for each of the two left over.
    const std::size_t warnings = console().Count(eng::LogType::Warning);
    Show({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
    EXPECT_EQ(RowText(0).text(), "1") << "the new question's answers, never the previous ones";
    EXPECT_EQ(RowText(4).text(), "5");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(RowShown(i));
}

TEST_F(ChoicePanelTest, TheYesNoPanelOpensOnTheNamedAnswer) {
    auto* yesNo = BuildPanel<game::owned::YesNoPanel>(2);
    yesNo->Open(1);
    EXPECT_EQ(yesNo->SelectedIndex(), 1);
    EXPECT_EQ(yesNo->rows[1]->label->text->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(yesNo->cursor->transform()->parent(), yesNo->rows[1]->label->cursorAnchor->transform());

    // It follows the anchor it is given, the earlier one dropped; no anchor is an error.
    yesNo->positionConstraint = yesNo->gameObject()->AddComponent<eng::PositionConstraint>();
    // The first anchor keeps its default position and the second stands at x = 40. If the earlier
    // anchor stayed a source, the count would be 2 and the position would mix both.
    eng::GameObject* first = eng::GameObject::CreateUI("FirstAnchor");
    eng::GameObject* second = eng::GameObject::CreateUI("SecondAnchor");
    second->transform()->set_position({40.0f, 12.0f, 0.0f});
    yesNo->FollowAnchor(first);
    yesNo->FollowAnchor(second);
    ASSERT_EQ(yesNo->positionConstraint->sourceCount(), 1);
    // Applied by hand, since no frame runs between setting the anchor and reading the position.
    yesNo->positionConstraint->Apply();
    EXPECT_FLOAT_EQ(yesNo->transform()->position().x, 40.0f);
    EXPECT_THROW(yesNo->FollowAnchor(nullptr), eng::ArgumentNullException);
}

TEST_F(ChoicePanelTest, AnAnswerShowsItsDisplayTextWithoutMarkup) {
    // The message markup's tags go (a bracket that opens no tag stays); line ends are normalised.
    Show({"[wait]North[key] road", "South [east]\r\n"});
    // [wait] and [key] are tags and vanish without leaving a gap, so the one space before "road"
    // is the one from the text. Below, [east] is no tag and stays, and "\r\n" becomes "\n".
    EXPECT_EQ(RowText(0).text(), "North road");
    EXPECT_EQ(RowText(1).text(), "South [east]\n");
}

}  // namespace
