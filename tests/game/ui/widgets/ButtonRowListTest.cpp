/*
 * Checks how a row list wires the three buttons of each row to shared handlers and resets the
 * row's looks. A row is a node reference that leads to a view, whose content object carries the
 * button panel, and binding follows that chain row by row. Handlers receive the row that was
 * clicked and the context given to the latest bind. The last test covers the view's own switching
 * between normal and marked looks.
 */
#include "game/ui/widgets/ButtonRowList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/RowButtonPanel.h"
#include "game/ui/widgets/UiNodeRef.h"
#include "game/ui/widgets/UiNodeView.h"
#include "support/EngineTest.h"

namespace {

using game::ButtonRowList;
using game::UiNodeRef;
using game::UiNodeView;

class ButtonRowListTest : public EngineTest {
protected:
    // A row whose view shows an image in each look and whose controls carry the three-button panel.
    UiNodeRef* MakeRow(const std::string& name) {
        eng::GameObject* root = eng::GameObject::CreateUI(name);
        auto* view = root->AddComponent<UiNodeView>();
        view->normalPart = eng::GameObject::CreateUI(name + " normal")->AddComponent<eng::Image>();
        view->markPart = eng::GameObject::CreateUI(name + " mark")->AddComponent<eng::Image>();
        eng::GameObject* controls = eng::GameObject::CreateUI(name + " controls");
        auto* panel = controls->AddComponent<game::RowButtonPanel>();
        panel->first = eng::GameObject::CreateUI("First")->AddComponent<eng::Button>();
        panel->second = eng::GameObject::CreateUI("Second")->AddComponent<eng::Button>();
        panel->third = eng::GameObject::CreateUI("Third")->AddComponent<eng::Button>();
        view->content = controls;
        auto* ref = root->AddComponent<UiNodeRef>();
        ref->view = view;
        return ref;
    }
    // Follows reference, view and content to the panel and dereferences the result unchecked, so
    // it suits only rows made by MakeRow.
    static game::RowButtonPanel& Panel(UiNodeRef& row) {
        return *row.GetGrandChild()->GetComponent<game::RowButtonPanel>();
    }
};

TEST_F(ButtonRowListTest, BindingTwiceLeavesOneListenerPerButtonAndResetsTheLooks) {
    auto* list = eng::GameObject::Create("Rows")->AddComponent<ButtonRowList>();
    UiNodeRef* a = MakeRow("a");
    UiNodeRef* b = MakeRow("b");
    list->rows = {a, b};
    std::vector<std::string> calls;
    list->onFirst = [&](UiNodeRef& row, eng::Object* context) {
        calls.push_back("first " + row.gameObject()->name() + " " + context->name());
    };
    list->onThird = [&](UiNodeRef& row, eng::Object*) {
        calls.push_back("third " + row.gameObject()->name());
    };
    // A foreign listener on a button for which the list gets no handler; binding has to remove it
    // as well.
    Panel(*b).second->onClick.AddListener([&] { calls.push_back("old"); });
    // Puts the row in its marked look, so that the reset done by the bind can be seen.
    a->SetMarkActive(true);

    eng::GameObject* firstContext = eng::GameObject::Create("one");
    eng::GameObject* secondContext = eng::GameObject::Create("two");
    list->Bind(firstContext);
    list->Bind(secondContext);
    // The count is 1 even for the second button, which has no handler: the bind clears the old
    // listeners and adds its own regardless.
    for (UiNodeRef* row : {a, b})
        for (eng::Button* button :
             {Panel(*row).first.get(), Panel(*row).second.get(), Panel(*row).third.get()})
            EXPECT_EQ(button->onClick.listenerCount(), 1u);
    EXPECT_FALSE(a->view->markPart->gameObject()->activeSelf()) << "the bind resets the looks";
    EXPECT_TRUE(a->view->normalPart->gameObject()->activeSelf());

    Panel(*b).first->onClick.Invoke();
    // Adds nothing to the calls, since "old" was removed and no handler is set for this button.
    // The first button reports "two" because the second bind replaced the context.
    Panel(*b).second->onClick.Invoke();
    Panel(*a).third->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first b two", "third a"})) << "the old listener is gone";
    EXPECT_EQ(list->context.get(), secondContext);
}

TEST_F(ButtonRowListTest, ARowWithoutAViewStopsTheBindAfterTheRowsBeforeIt) {
    auto* list = eng::GameObject::Create("Rows")->AddComponent<ButtonRowList>();
    UiNodeRef* a = MakeRow("a");
    auto* bare = eng::GameObject::CreateUI("bare")->AddComponent<UiNodeRef>();
    EXPECT_EQ(bare->GetGrandChild(), nullptr);
    bare->ResetView();  // nothing without a view
    list->rows = {a, bare};
    // Rows are bound in order with no rollback: a is finished before bare throws, so a keeps its
    // listener. A caller that catches the exception is left with a partly bound list.
    EXPECT_THROW(list->Bind(nullptr), eng::NullReferenceException);
    EXPECT_EQ(Panel(*a).first->onClick.listenerCount(), 1u);
}

// The answer tells whether a normal part exists to be shown. The mark is hidden in both cases, so
// false does not mean that nothing changed.
TEST_F(ButtonRowListTest, ShowNormalOnlyWithoutANormalPartHidesTheMarkAndAnswersFalse) {
    UiNodeRef* row = MakeRow("row");
    UiNodeView& view = *row->view;
    view.SetMarkActive(true);
    EXPECT_TRUE(view.ShowNormalOnly());
    EXPECT_FALSE(view.markPart->gameObject()->activeSelf());
    view.SetMarkActive(true);
    view.normalPart = nullptr;
    EXPECT_FALSE(view.ShowNormalOnly());
    EXPECT_FALSE(view.markPart->gameObject()->activeSelf());
    // Without a mark part there is nothing to switch, and SetMarkActive answers false instead of
    // failing.
    view.markPart = nullptr;
    EXPECT_FALSE(view.SetMarkActive(true));
}

}  // namespace
