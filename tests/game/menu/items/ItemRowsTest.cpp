/*
 * Checks four small view parts by themselves: a list row, a strip of marks, a tinted effect that
 * rises and fades, and a detail header that borrows a row. Each fixture builds its objects in
 * code, and the rows take their content from records passed in, not from the party. The slides and
 * the effect run over several frames, so the tests step frames and look at the start, the middle
 * and the end; waits are capped at 60 frames so that a routine that never ends fails the test. The
 * header fixture derives from the row fixture and therefore works on the same row and view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/items/ItemHeaderPanel.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/menu/items/RowListView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"

namespace {

using game::ItemRowRecord;
using game::items::ChangeEffect;
using game::items::ItemListRow;
using game::items::ItemListRowView;
using game::items::RowListView;
using testing_support::Child;

// A row with every part but the optional second count and header, its button animated.
class ItemListRowTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<ItemListRowView>();
        eng::GameObject* labelObject = Child(root, "Label");
        view->label = labelObject->AddComponent<game::IconLabelView>();
        view->label->label = Child(labelObject, "Text")->AddComponent<eng::Text>();
        view->label->icon = Child(labelObject, "Icon")->AddComponent<eng::Image>();
        view->button = root->AddComponent<eng::Button>();
        view->animator = root->AddComponent<eng::Animator>();
        view->countText = Child(root, "Count")->AddComponent<eng::Text>();
        view->countCaption = Child(root, "Caption")->AddComponent<eng::Text>();
        view->marker = Child(root, "Marker");
        view->contentRoot = Child(root, "Content");
        view->normalKindObject = Child(root, "Normal");
        view->kind5Object = Child(root, "Kind5");
        row = root->AddComponent<ItemListRow>();
        // The view must be linked before Setup and before any data is set, since the row shows
        // everything through it.
        row->view = view;
        row->Setup([this](const ItemRowRecord& record) { clicked.push_back(record.masterId); });
    }
    // The defaults describe an ordinary entry, state 0 and kind 1, so a test names only what it is
    // about. The in-use number goes into the held count, which the free count subtracts.
    static ItemRowRecord Record(int count, int inUse, int state = 0, int kind = 1) {
        ItemRowRecord record;
        record.masterId = 7;
        record.kind = kind;
        record.name = "Herb Tonic";
        record.ownedCount = count;
        record.heldCount = inUse;
        record.state = state;
        return record;
    }

    ItemListRowView* view = nullptr;
    ItemListRow* row = nullptr;
    std::vector<int> clicked;
};

TEST_F(ItemListRowTest, ShowsTheNameAndTheOwnedOrFreeCount) {
    struct Case {
        int count, inUse;
        bool freeOnly;
        std::string shown;
    };
    // Free is owned minus held: 5 - 2 shows 3, and 1 - 3 shows -2, since the row does not stop at
    // zero.
    for (const Case& c : {Case{5, 2, false, "5"}, Case{5, 2, true, "3"}, Case{1, 3, true, "-2"}}) {
        const ItemRowRecord record = Record(c.count, c.inUse);
        row->SetData(&record, c.freeOnly);
        EXPECT_EQ(view->countText->text(), c.shown);
        EXPECT_EQ(view->label->label->text(), "Herb Tonic");
        EXPECT_TRUE(view->countText->gameObject()->activeSelf());
    }
}

// An unavailable entry hides its count and count caption even though it owns nine.
TEST_F(ItemListRowTest, AnUnavailableEntryShowsItsTextAndNoCount) {
    const ItemRowRecord record = Record(9, 0, ItemListRow::kUnavailableState);
    row->SetData(&record, false);
    // Compared only against the entry's name, so the test does not depend on the wording shown in
    // its place.
    EXPECT_NE(view->label->label->text(), "Herb Tonic");
    EXPECT_FALSE(view->countText->gameObject()->activeSelf());
    EXPECT_FALSE(view->countCaption->gameObject()->activeSelf());
}

TEST_F(ItemListRowTest, KindFiveHasItsOwnLookAndNullChangesNothing) {
    const ItemRowRecord kind5 = Record(1, 0, 0, 5);
    row->SetData(&kind5, false);
    EXPECT_TRUE(view->kind5Object->activeSelf());
    EXPECT_FALSE(view->normalKindObject->activeSelf());
    // A null record is ignored and not treated as a clear: the row keeps the kind 5 entry it had.
    row->SetData(nullptr, false);
    EXPECT_EQ(row->data()->kind, 5);
    // Going back to an ordinary kind must undo the special look, because one row object shows many
    // entries in turn.
    const ItemRowRecord normal = Record(1, 0);
    row->SetData(&normal, false);
    EXPECT_FALSE(view->kind5Object->activeSelf());
    EXPECT_TRUE(view->normalKindObject->activeSelf());
}

// One press must give exactly one report, carrying the id of the record last set.
TEST_F(ItemListRowTest, AClickReportsTheRecordOnlyOnceAndOnlyWithACallback) {
    const ItemRowRecord record = Record(1, 0);
    row->SetData(&record, false);
    row->BindClick();
    view->button->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int>{7});
    // With the callback gone the button is still bound, so the press reaches the row and has to be
    // dropped there.
    row->onClick = nullptr;
    view->button->onClick.Invoke();
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ItemListRowTest, TheSelectedLookComesBackAfterTheRowIsReenabled) {
    row->SetSelected(true);
    row->SetMarked(true);
    EXPECT_TRUE(view->animator->GetBool(ItemListRow::kSelected));
    EXPECT_TRUE(view->animator->GetBool(ItemListRow::kMarked));
    row->gameObject()->SetActive(false);
    // Stands for an animator that loses its parameters while its object is off. The row must write
    // the flag again from its own state when it is enabled.
    view->animator->SetBool(ItemListRow::kSelected, false);
    row->gameObject()->SetActive(true);
    EXPECT_TRUE(view->animator->GetBool(ItemListRow::kSelected));
}

TEST_F(ItemListRowTest, EnabledLookUsesTheNormalAndTheDimmedColours) {
    row->SetEnabledLook(false);
    EXPECT_EQ(view->countText->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    row->SetEnabledLook(true);
    EXPECT_EQ(view->countText->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

TEST_F(ItemListRowTest, TheSecondAnchorIsTheButtonsObjectAndNoneWithoutAViewOrButton) {
    EXPECT_EQ(row->GetSecondAnchor(), view->button->gameObject());
    // The view still holds its reference to the destroyed button, so the row has to test that
    // reference before asking for the button's object.
    eng::Object::DestroyImmediate(view->button.get());
    EXPECT_EQ(row->GetSecondAnchor(), nullptr);
    row->view = eng::Ref<ItemListRowView>();
    EXPECT_EQ(row->GetSecondAnchor(), nullptr);
}

// All four slides move the content root and not the row itself, so the list's own placement of the
// row is untouched.
TEST_F(ItemListRowTest, SlidesMoveAThousandUnitsInAFifthOfASecondAndReportOnce) {
    enum class Kind { OutLeft, InFromLeft, OutRight, InFromRight };
    struct Case {
        Kind kind;
        float from, to;
    };
    // The cases are chained so that each slide starts where the one before it ended: 0 to -1000,
    // back to 0, on to 1000, and back to 0.
    for (const Case& c : {Case{Kind::OutLeft, 0.0f, -1000.0f}, Case{Kind::InFromLeft, -1000.0f, 0.0f},
                          Case{Kind::OutRight, 0.0f, 1000.0f}, Case{Kind::InFromRight, 1000.0f, 0.0f}}) {
        int done = 0;
        std::function<void()> onDone = [&done] { ++done; };
        eng::Coroutine slide;
        switch (c.kind) {
            case Kind::OutLeft:
                slide = row->StartCoroutine(row->SlideOutLeft(onDone));
                break;
            case Kind::InFromLeft:
                slide = row->StartCoroutine(row->SlideInFromLeft(onDone));
                break;
            case Kind::OutRight:
                slide = row->StartCoroutine(row->SlideOutRight(onDone));
                break;
            case Kind::InFromRight:
                slide = row->StartCoroutine(row->SlideInFromRight(onDone));
                break;
        }
        EXPECT_FLOAT_EQ(view->contentRoot->transform()->localPosition().x, c.from);
        // After three frames the content must be strictly between both ends and the callback still
        // silent, which rules out a jump to the end.
        Frames(3);
        const float midway = view->contentRoot->transform()->localPosition().x;
        EXPECT_GT(std::abs(midway - c.from), 0.0f);
        EXPECT_GT(std::abs(midway - c.to), 0.0f);
        EXPECT_EQ(done, 0);
        ASSERT_TRUE(host.RunUntil([&slide] { return slide.IsFinished(); }, 60));
        EXPECT_FLOAT_EQ(view->contentRoot->transform()->localPosition().x, c.to);
        // Each case has its own counter, so one means that this slide reported once and did so by
        // the time it finished.
        EXPECT_EQ(done, 1);
    }
}

class RowListViewTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Strip");
        auto* group = root->AddComponent<game::items::RowGroup>();
        // Four marks set the limit for the strip: asking for three leaves the last one hidden, and
        // five is more than it can show.
        for (int i = 0; i < 4; ++i)
            group->rows.emplace_back(Child(root, "Mark")->AddComponent<eng::Image>());
        strip = root->AddComponent<RowListView>();
        strip->group = group;
    }
    bool Shown(int i) const { return strip->group->rows[i]->gameObject()->activeSelf(); }
    float Alpha(int i) const { return strip->group->rows[i]->color().a; }

    RowListView* strip = nullptr;
};

TEST_F(RowListViewTest, ShowsTheFirstMarksAndHighlightsOneAtFullAlpha) {
    strip->ShowRows(3);
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_FALSE(Shown(3));
    strip->HighlightRow(1);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    // Marks without the highlight are dimmed to about half, 128 of 255, not hidden.
    EXPECT_FLOAT_EQ(Alpha(0), 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(Alpha(2), 128.0f / 255.0f);
    // Past the shown marks nothing changes.
    strip->HighlightRow(3);
    strip->HighlightRow(-1);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
}

TEST_F(RowListViewTest, TooManyRowsLeaveTheStripAsItWasAndResetKeepsTheShownList) {
    strip->ShowRows(2);
    // Five is more than the four marks, so the whole request is dropped; the strip is not filled
    // up to four.
    strip->ShowRows(5);
    EXPECT_EQ(strip->shownCount(), 2);
    EXPECT_FALSE(Shown(2));
    // The reset turns every mark on and sets the count to zero, but the list of shown marks keeps
    // its two entries until the next ShowRows. Code that needs the current number should read the
    // count.
    strip->ResetRows();
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(strip->shownCount(), 0);
    EXPECT_EQ(strip->shownRows().size(), 2u);
    strip->ShowRows(0);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(strip->shownRows().empty());
}

class ChangeEffectTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Effect");
        effect = root->AddComponent<ChangeEffect>();
        effect->graphicA = Child(root, "Text")->AddComponent<eng::Text>();
        effect->graphicB = Child(root, "Outline")->AddComponent<eng::Text>();
        effect->canvasGroup = root->AddComponent<eng::CanvasGroup>();
        // The heights of the two references give the path: the effect starts 30 below its place
        // and ends 50 above it. Different heights keep the two ends from being mixed up.
        effect->startReference = Child(root, "Below")->GetComponent<eng::RectTransform>();
        effect->startReference->set_sizeDelta({10.0f, 30.0f});
        effect->endReference = Child(root, "Above")->GetComponent<eng::RectTransform>();
        effect->endReference->set_sizeDelta({10.0f, 50.0f});
        effect->duration = 0.5f;
    }
    ChangeEffect* effect = nullptr;
};

// The colour has to reach both graphics, so the check is made on the second one, while the
// position is read from the first.
TEST_F(ChangeEffectTest, RisesTintedWhileItFadesInAndOut) {
    const std::uint32_t green = game::UiColorTable::Pack(0, 255, 0, 255);
    effect->Play(green);
    EXPECT_TRUE(effect->running());
    EXPECT_EQ(effect->graphicB->color(), game::UiColorTable::Unpack(green));
    EXPECT_FLOAT_EQ(effect->graphicA->transform()->localPosition().y, -30.0f);
    float peak = 0.0f;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // The alpha rises and falls again, so its highest value is gathered on every frame; at
            // the end it is back at zero and would say nothing about the fade in.
            peak = std::max(peak, effect->canvasGroup->alpha());
            return !effect->running();
        },
        60));
    EXPECT_GT(peak, 0.9f);
    EXPECT_FLOAT_EQ(effect->canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(effect->graphicA->transform()->localPosition().y, 50.0f);
}

TEST_F(ChangeEffectTest, ASecondPlayRestartsFromTheStart) {
    effect->Play(0xFFFFFFFFu);
    // Ten frames bring the effect well off its start, so the checks after the second play can tell
    // a restart from a continuation.
    Frames(10);
    effect->Play(0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(effect->graphicA->transform()->localPosition().y, -30.0f);
    EXPECT_FLOAT_EQ(effect->canvasGroup->alpha(), 0.0f);
    // One set of routines: the effect ends one duration after the second play, not the first.
    Frames(20);
    // Routines left over from the first play would end the effect too early, so it must still be
    // running here.
    EXPECT_TRUE(effect->running());
    ASSERT_TRUE(host.RunUntil([&] { return !effect->running(); }, 60));
}

// No frame is run, so Play itself has to reach the end state. A zero duration must not leave the
// effect running or stuck at its start.
TEST_F(ChangeEffectTest, AZeroDurationEndsAtOnceAtTheEnd) {
    effect->duration = 0.0f;
    effect->Play(0xFFFFFFFFu);
    EXPECT_FALSE(effect->running());
    EXPECT_FLOAT_EQ(effect->graphicA->transform()->localPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(effect->canvasGroup->alpha(), 0.0f);
}

}  // namespace

namespace {

// The detail header over the same kind of row: it shows the entry but never takes a click or the selected
// look.
class ItemHeaderPanelTest : public ItemListRowTest {
protected:
    // The row and its view come from the base set-up, so the header shares them with the row tests
    // and owns only its two captions.
    void SetUp() override {
        ItemListRowTest::SetUp();
        header = eng::GameObject::CreateUI("Header")->AddComponent<game::items::ItemHeaderPanel>();
        header->row = row;
        header->caption = Child(header->gameObject(), "Caption")->AddComponent<eng::Text>();
        header->emptyPageCaption = Child(header->gameObject(), "Empty")->AddComponent<eng::Text>();
        header->Show();
    }
    game::items::ItemHeaderPanel* header = nullptr;
};

TEST_F(ItemHeaderPanelTest, TheEntryRowIsShownButNeitherClickableNorSelected) {
    ItemRowRecord record = Record(3, 1);
    record.description = "Restores a little.";
    // Selected beforehand, so that SetEntry has a look to take away; otherwise the checks below
    // would pass without it doing anything.
    row->SetSelected(true);
    header->SetEntry(record);
    header->SetCaptionFromEntry(&record);
    // The header shows the free count, 3 - 1 = 2, and not the three owned.
    EXPECT_EQ(view->countText->text(), "2");
    EXPECT_FALSE(row->selected());
    EXPECT_FALSE(view->animator->GetBool(ItemListRow::kSelected));
    // The button component itself is switched off, so the row in the header cannot be pressed at
    // all.
    EXPECT_FALSE(view->button->enabled());
    EXPECT_EQ(header->caption->text(), "Restores a little.");
    // Unlike the row, which ignores a null record, the caption is emptied by one.
    header->SetCaptionFromEntry(nullptr);
    EXPECT_TRUE(header->caption->text().empty());
    EXPECT_FALSE(header->emptyPageCaption->gameObject()->activeSelf());
}

}  // namespace
