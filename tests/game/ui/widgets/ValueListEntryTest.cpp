/*
 * Tests a list entry that can be enabled, selected and given a caption, and a page counter. The
 * entry keeps its own state and mirrors it into the view's caption label, so the tests compare the
 * stored state with the label's text and colour, which may differ on purpose. Enabling comes
 * before selecting, because a disabled entry ignores selection changes. Both widgets are also run
 * with their view taken away.
 */
#include "game/ui/widgets/ValueListEntry.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "support/EngineTest.h"

namespace {

using game::UiColorTable;

eng::GameObject* EntryChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

class ValueListEntryTest : public EngineTest {
protected:
    // The entry and its view sit on the same object, while the anchor and the caption are
    // children, so each can be hidden without hiding the entry.
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Entry");
        view = root->AddComponent<game::ValueListEntryView>();
        view->anchor = EntryChild(root, "Anchor");
        view->caption = EntryChild(root, "Caption")->AddComponent<eng::Text>();
        entry = root->AddComponent<game::ValueListEntry>();
        entry->view = view;
    }
    eng::Color Colour() const { return view->caption->color(); }

    game::ValueListEntryView* view = nullptr;
    game::ValueListEntry* entry = nullptr;
};

TEST_F(ValueListEntryTest, SelectionTakesEffectOnlyOnceEnabledAndDisablingGreysWithoutDroppingIt) {
    entry->SetSelected(true);
    EXPECT_FALSE(entry->selected()) << "a new entry is disabled: the selection is not even stored";
    EXPECT_NE(Colour(), UiColorTable::GetColor(UiColorTable::kHighlight));

    entry->SetEnabled(true);
    entry->SetSelected(true);
    EXPECT_TRUE(entry->selected());
    EXPECT_EQ(Colour(), UiColorTable::GetColor(UiColorTable::kHighlight));

    // Disabling changes the colour alone: the selection flag survives, and the deselection tried
    // next is dropped as well.
    entry->SetEnabled(false);
    EXPECT_TRUE(entry->selected());
    EXPECT_EQ(Colour(), UiColorTable::GetColor(UiColorTable::kDimmed));
    entry->SetSelected(false);
    EXPECT_TRUE(entry->selected()) << "ignored while disabled";

    // Enabling paints the normal colour whatever the flag says, so here selected() is still true
    // under an unselected colour. A caller that wants the highlight has to select again.
    entry->SetEnabled(true);
    EXPECT_EQ(Colour(), UiColorTable::GetColor(UiColorTable::kNormalText))
        << "the selected colour is not put back";
    // Only SetEnabled touches the label. After this setter the entry is disabled but keeps the
    // normal colour, not the dimmed one.
    entry->set_isEnabled(false);
    EXPECT_EQ(Colour(), UiColorTable::GetColor(UiColorTable::kNormalText))
        << "the plain setter does not recolour";
}

TEST_F(ValueListEntryTest, TextsValuesAndResetAndAMissingViewIsHarmless) {
    entry->SetText("Use");
    entry->set_value(3);
    EXPECT_EQ(view->caption->text(), "Use");
    EXPECT_EQ(entry->caption(), "Use");
    // The stored caption changes through SetText, not through a lookup by key, so caption() can
    // differ from what the label shows.
    entry->SetTextByKey("no.such.alias");
    EXPECT_EQ(entry->caption(), "Use") << "a text by key leaves the stored caption";

    // The anchor is hidden first, so that finding it active afterwards proves that Reset shows it.
    view->anchor->SetActive(false);
    entry->Reset();
    EXPECT_EQ(entry->value(), 0);
    EXPECT_EQ(entry->caption(), "");
    EXPECT_EQ(view->caption->text(), "");
    EXPECT_TRUE(view->anchor->activeSelf());
    EXPECT_EQ(entry->anchor(), view->anchor.get());

    // Clear is the view's counterpart to the entry's Reset: it hides the anchor and the caption,
    // where Reset leaves the anchor shown.
    view->Clear();
    EXPECT_FALSE(view->anchor->activeSelf());
    EXPECT_FALSE(view->caption->gameObject()->activeSelf());

    // Without a view the setters and Reset must still return, and the two accessors give null
    // instead of reaching through the view.
    entry->view = nullptr;
    entry->SetEnabled(true);
    entry->SetSelected(true);
    entry->SetText("Sort");
    entry->Reset();
    EXPECT_EQ(entry->anchor(), nullptr);
    EXPECT_EQ(entry->captionLabel(), nullptr);
}

TEST_F(ValueListEntryTest, APageCounterShowsItsNumbersAndKeepsTheSeparator) {
    eng::GameObject* root = eng::GameObject::CreateUI("Counter");
    auto* counterView = root->AddComponent<game::PageCounterView>();
    counterView->partA = EntryChild(root, "A")->AddComponent<eng::Image>();
    counterView->current = EntryChild(root, "Current")->AddComponent<eng::Text>();
    counterView->total = EntryChild(root, "Total")->AddComponent<eng::Text>();
    counterView->separator = EntryChild(root, "Separator")->AddComponent<eng::Text>();
    auto* counter = root->AddComponent<game::PageCounterPanel>();
    counter->view = counterView;

    counter->Reset();
    EXPECT_TRUE(counterView->partA->gameObject()->activeSelf());
    EXPECT_TRUE(counterView->separator->gameObject()->activeSelf());
    // The separator's text belongs to the view: SetPageNumbers writes the current and total labels
    // and must leave the "/" between them.
    counterView->separator->set_text("/");
    counter->SetPageNumbers(1, 2);
    EXPECT_EQ(counterView->current->text(), "1");
    EXPECT_EQ(counterView->total->text(), "2");
    EXPECT_EQ(counterView->separator->text(), "/");

    counterView->Clear();
    // The casts give the image and the texts one common type, which the braced list needs for its
    // elements.
    for (eng::Component* part : {static_cast<eng::Component*>(counterView->partA.get()),
                                 static_cast<eng::Component*>(counterView->current.get()),
                                 static_cast<eng::Component*>(counterView->separator.get())})
        EXPECT_FALSE(part->gameObject()->activeSelf());
    EXPECT_EQ(counterView->current->text(), "");

    // The same calls once more with no view to write to; returning is all that is asked of them.
    counter->view = nullptr;
    counter->Reset();
    counter->SetPageNumbers(3, 4);
}

}  // namespace
