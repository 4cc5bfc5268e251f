/*
 * Builds in code the object trees that a goods panel and its rows expect from their prefabs, with
 * the references between the parts already set. The functions only create and wire objects beneath
 * the one they are given; filling, selecting and clicking are left to the panel and the tests.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/UiObjects.h"

// Plain copies of the pointer shop's goods parts for the tests: a goods row with every part of its view, and
// a goods panel's view with its list, cursor parent, buttons and labels.
namespace shop_fixture {

// Returns the object and not the row component, because that is what a panel's prefabCopier has to
// answer.
inline eng::GameObject* MakeGoodsRow(eng::GameObject* parent) {
    using testing_support::Child;
    eng::GameObject* made = Child(parent, "Row");
    auto* view = made->AddComponent<game::ShopGoodsRowView>();
    view->priceLabel = Child(made, "Price")->AddComponent<eng::Text>();
    view->countLabel = Child(made, "Count")->AddComponent<eng::Text>();
    view->secondCountLabel = Child(made, "Second")->AddComponent<eng::Text>();
    view->valueLabel = Child(made, "Value")->AddComponent<eng::Text>();
    view->cursorAnchor = Child(made, "Anchor");
    auto* button = made->AddComponent<game::AnimatedButton>();
    // The click is wired through two levels: the view holds the animated button, which holds the
    // engine button. Tests press the inner one, so both links must be set.
    button->button = made->AddComponent<eng::Button>();
    button->animator = made->AddComponent<eng::Animator>();
    view->button = button;
    view->ownedMark = Child(made, "Owned");
    view->ownedLabel = Child(made, "OwnedLabel")->AddComponent<eng::Text>();
    auto* row = made->AddComponent<game::ShopGoodsRow>();
    row->view = view;
    auto* name = Child(made, "Name")->AddComponent<game::IconLabelView>();
    name->label = Child(name->gameObject(), "Text")->AddComponent<eng::Text>();
    // The name belongs to the row itself, unlike the other labels, which belong to the view. Its
    // text sits on a child of the name object.
    row->nameLabel = name;
    return made;
}

// The view goes on the root itself. The panel is added by the caller, who must also set its view
// pointer.
inline game::ShopGoodsPanelView* MakeGoodsPanelView(eng::GameObject* root) {
    using testing_support::Child;
    auto* view = root->AddComponent<game::ShopGoodsPanelView>();
    eng::GameObject* list = Child(root, "List");
    view->scrollList = list->AddComponent<game::VerticalListScroller>();
    auto* scroll = list->AddComponent<eng::ScrollRect>();
    // The content has to be a RectTransform; on a plain transform the cast would leave it null.
    scroll->content = dynamic_cast<eng::RectTransform*>(Child(list, "Content")->transform());
    // The scroller and the ScrollRect share the list object, but the scroller still needs this
    // explicit link.
    view->scrollList->scrollRect = scroll;
    view->cursorParent = Child(root, "Cursor");
    view->decideButton = Child(root, "Decide")->AddComponent<eng::Button>();
    view->decideLabel = Child(root, "DecideLabel")->AddComponent<eng::Text>();
    view->descriptionLabel = Child(root, "Description")->AddComponent<eng::Text>();
    view->emptyLabel = Child(root, "Empty")->AddComponent<eng::Text>();
    view->toggleButton = Child(root, "Toggle")->AddComponent<eng::Button>();
    view->toggleIcon = Child(root, "ToggleIcon")->transform();
    return view;
}

}  // namespace shop_fixture
