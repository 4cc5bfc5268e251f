// The pointer popups' layout messages: the tags say where the icon-label texts go, the plain parts fill the
// layout labels in turn, and every part stands in the message's order.

#include "game/ui/managers/UiTextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::UiTextLayout;
using testing_support::Child;

// The key does two jobs: a given layout is stored under it, and it picks which of the two arrange
// calls the test makes.
struct LayoutCase {
    const char* key;
    const char* layout;  // none: the message is missing
    const char* order;   // the row's children in sibling order
    const char* labels;  // the three labels' texts
};

class UiTextLayoutTest : public EngineTest, public testing::WithParamInterface<LayoutCase> {
protected:
    // The children are created in the order title, message, l1, l2, l3, so an expected order that
    // differs from this proves that siblings were moved. Every text starts as "old", so "old" in a
    // result means that nothing wrote to that text.
    UiTextLayoutTest() {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        row = eng::GameObject::CreateUI("Row");
        first = View("title");
        second = View("message");
        for (const char* name : {"l1", "l2", "l3"}) {
            eng::Text* label = Child(row, name)->AddComponent<eng::Text>();
            label->set_text("old");
            labels.push_back(label);
        }
    }
    game::IconLabelView* View(const char* name) {
        auto* view = Child(row, name)->AddComponent<game::IconLabelView>();
        view->label = Child(view->gameObject(), "Text")->AddComponent<eng::Text>();
        view->label->set_text("old");
        return view;
    }
    // Joins the names of the row's direct children in sibling order. The "Text" objects sit one
    // level deeper, under the views, and so do not appear.
    std::string Order() const {
        std::string order;
        for (int i = 0; i < row->transform()->childCount(); ++i)
            order += (i == 0 ? "" : " ") + row->transform()->GetChild(i)->gameObject()->name();
        return order;
    }
    // The bar between the texts keeps spaces at a part's edge visible, as in "Replace | with |?",
    // where the blanks around the tags must survive.
    std::string Labels() const {
        return labels[0]->text() + "|" + labels[1]->text() + "|" + labels[2]->text();
    }

    game::MessageTable* messages = nullptr;
    eng::GameObject* row = nullptr;
    game::IconLabelView* first = nullptr;
    game::IconLabelView* second = nullptr;
    std::vector<eng::Text*> labels;
};

TEST_P(UiTextLayoutTest, ThePartsStandInTheLayoutMessagesOrder) {
    const LayoutCase& c = GetParam();
    if (c.layout != nullptr)
        messages->AddIfAbsent(c.key, c.layout);
    const std::string key = c.key;
    if (key == UiTextLayout::kPopupLayout) {
        // The first text belongs to [title] and the second to [message], wherever the tags stand
        // in the layout.
        UiTextLayout::ArrangePopupTexts(first, second, labels[0], labels[1], labels[2], "Copper Ring",
                                        "Bronze Sword");
    } else {
        UiTextLayout::ArrangeItemHeader(first, labels[0], labels[1], labels[2], "Bronze Sword");
    }
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(Labels(), c.labels);
    // The null test has to come first, since a std::string must not be built from a null pointer.
    if (c.layout == nullptr || std::string(c.layout).find('[') == std::string::npos) {
        EXPECT_EQ(first->label->text(), "old") << "no tag: the view keeps its text";
    } else if (key == UiTextLayout::kPopupLayout) {
        EXPECT_EQ(first->label->text(), "Copper Ring");
        EXPECT_EQ(second->label->text(), "Bronze Sword");
    } else {
        EXPECT_EQ(first->label->text(), "Bronze Sword");
        EXPECT_EQ(second->label->text(), "old") << "the header has one icon label";
    }
    // Labels that received no part stay active too, as all three do for "[message][title]".
    for (eng::Text* label : labels)
        EXPECT_TRUE(label->gameObject()->activeSelf());
}

// The parts in use move to the front in message order, and the children left over follow in their
// creation order. "[title] durch [message] ersetzen?" starts with a tag, so no label is spent on
// an empty part before it: l1 takes " durch ", l2 takes " ersetzen?" and l3 stays last with "old".
// A missing message still uses l1 and empties it, which gives "|old|old".
INSTANTIATE_TEST_SUITE_P(
    Orders, UiTextLayoutTest,
    testing::Values(LayoutCase{UiTextLayout::kPopupLayout, "Replace [title] with [message]?",
                               "l1 title l2 message l3", "Replace | with |?"},
                    LayoutCase{UiTextLayout::kPopupLayout, "[title] durch [message] ersetzen?",
                               "title l1 message l2 l3", " durch | ersetzen?|old"},
                    LayoutCase{UiTextLayout::kPopupLayout, "[message][title]", "message title l1 l2 l3",
                               "old|old|old"},
                    LayoutCase{UiTextLayout::kPopupLayout, "No tags at all", "l1 title message l2 l3",
                               "No tags at all|old|old"},
                    LayoutCase{UiTextLayout::kPopupLayout, nullptr, "l1 title message l2 l3", "|old|old"},
                    LayoutCase{UiTextLayout::kItemHeaderLayout, "Equip [name] on whom?",
                               "l1 title l2 message l3", "Equip | on whom?|old"},
                    LayoutCase{UiTextLayout::kItemHeaderLayout, "[name]: wer?", "title l1 message l2 l3",
                               ": wer?|old|old"}));

TEST_F(EngineTest, TheValueMessageShowsTheTextInPlaceOfItsVariable) {
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->AddIfAbsent(UiTextLayout::kValueMessage, "Value: {layout_value}");
    eng::Text* label = eng::GameObject::CreateUI("Value")->AddComponent<eng::Text>();
    UiTextLayout::SetValueText(label, "12");
    EXPECT_EQ(label->text(), "Value: 12");
    // The value is now the variable's own token, which a second pass over the finished text would
    // find again. The call also shows that the earlier 12 is replaced, because the text is built
    // afresh from the message.
    UiTextLayout::SetValueText(label, "{layout_value}");
    EXPECT_EQ(label->text(), "Value: {layout_value}") << "the text is shown as it is, never read again";
}

}  // namespace
