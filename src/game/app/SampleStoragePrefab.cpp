/*
 * Assembles the item storage screen's object tree and wires each part into the component that uses
 * it. BuildItemStorage puts a view component on the root, fills it through the helpers for the
 * list, the count popup and the rows, and adds the screen component last, once the view it
 * receives is complete. Several siblings share one name, such as "Command" or "Member", so the
 * order of the view's lists is what tells them apart.
 */
#include "game/app/SampleStoragePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/ItemStorageScreen.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/TransferCountPopup.h"
#include "game/menu/owned/TransferCountPopupView.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

namespace {

constexpr int kStorageRows = 7;
// Taken from the screen class, so the list is built with the same column count the screen
// declares.
constexpr int kStorageColumns = ItemStorageScreen::kColumns;
constexpr int kStorageRowPitch = 40;
constexpr int kStorageColumnPitch = 300;

eng::Text* StorageTextChild(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Gives null when the object's transform is not a RectTransform. BuildStorageRow uses the result
// unchecked, so it relies on UiChild objects having one.
eng::RectTransform* StorageRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

eng::RectTransform* BuildStorageRow(eng::GameObject* content) {
    eng::GameObject* row = UiChild(content, "Row");
    // The row is 10 narrower and 4 lower than its cell, 290 by 36 in a cell of 300 by 40, which
    // leaves a gap between neighbours.
    StorageRect(row)->set_sizeDelta(
        {static_cast<float>(kStorageColumnPitch - 10), static_cast<float>(kStorageRowPitch - 4)});
    auto* parts = row->AddComponent<rows::ItemRowView>();
    parts->rowRoot = row;
    eng::GameObject* name = UiChild(row, "Name");
    parts->nameView = name->AddComponent<IconLabelView>();
    parts->nameView->label = StorageTextChild(name, "Text");
    parts->countLabel = StorageTextChild(row, "Count");
    parts->cursorAnchor = UiChild(row, "Anchor");
    parts->markerAnchor = UiChild(row, "MarkerAnchor");
    // Two components share the row object: ItemRowView holds the parts, and RecordRowView refers
    // to it.
    row->AddComponent<owned::RecordRowView>()->rowView = parts;
    return StorageRect(row);
}

RecyclingListView* BuildStorageList(eng::GameObject* parent) {
    RecyclingListShape shape;
    shape.rows = kStorageRows;
    shape.columns = kStorageColumns;
    shape.rowPitch = kStorageRowPitch;
    shape.columnPitch = kStorageColumnPitch;
    // The pool is counted in whole lines, the 7 rows plus 5 spare ones. With two columns that is
    // 12 * 2 = 24 row objects for a shape of 14 cells.
    shape.poolSize = (kStorageRows + 5) * kStorageColumns;
    shape.width = static_cast<float>(kStorageColumns * kStorageColumnPitch);
    RecyclingListView* view = BuildRecyclingList(parent, "Items", shape);
    // The bound and the parent both come from the built view, not from the shape, so
    // BuildRecyclingList has to set poolSize and content before the rows can be made.
    for (int i = 0; i < view->poolSize; ++i)
        view->rows.emplace_back(BuildStorageRow(view->content->gameObject()));
    return view;
}

eng::Button* StorageButton(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Button>();
}

// View and popup sit on the same object and divide the parts: labels and the two arrow objects go
// to the view, while the three buttons go to the popup itself.
TransferCountPopup* BuildCountPopup(eng::GameObject* parent) {
    eng::GameObject* root = UiChild(parent, "CountPopup");
    auto* view = root->AddComponent<TransferCountPopupView>();
    view->root = root;
    view->captionA = StorageTextChild(root, "CaptionA");
    view->fixedLabelA = StorageTextChild(root, "FixedA");
    view->captionB = StorageTextChild(root, "CaptionB");
    view->fixedLabelB = StorageTextChild(root, "FixedB");
    eng::GameObject* name = UiChild(root, "Name");
    view->nameLabel = name->AddComponent<IconLabelView>();
    view->nameLabel->label = StorageTextChild(name, "Text");
    view->fixedLabelC = StorageTextChild(root, "FixedC");
    view->countLabel = StorageTextChild(root, "Count");
    view->heldLabel = StorageTextChild(root, "Held");
    view->minusArrow = UiChild(root, "Minus");
    view->plusArrow = UiChild(root, "Plus");
    auto* popup = root->AddComponent<TransferCountPopup>();
    popup->view = view;
    popup->minusButton = StorageButton(root, "MinusButton");
    popup->plusButton = StorageButton(root, "PlusButton");
    popup->decideButton = StorageButton(root, "DecideButton");
    return popup;
}

}  // namespace

void BuildItemStorage(eng::GameObject* root) {
    auto* view = root->AddComponent<ItemStorageScreenView>();
    view->root = root;
    view->titleLabel = StorageTextChild(root, "Title");
    view->headerLabel = StorageTextChild(root, "Header");
    view->descriptionLabel = StorageTextChild(root, "Description");
    view->itemList = BuildStorageList(root);
    view->upArrow = UiChild(root, "ScrollUp");
    view->downArrow = UiChild(root, "ScrollDown");
    view->keyGuide = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
    view->listCursorParent = UiChild(root, "ListCursor");
    for (int i = 0; i < 2; ++i)
        view->backdrops.emplace_back(UiChild(root, "Backdrop"));
    eng::GameObject* commands = UiChild(root, "Commands");
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* rowObject = UiChild(commands, "Command");
        auto* row = rowObject->AddComponent<owned::CommandRowView>();
        row->anchorA = UiChild(rowObject, "Anchor");
        row->anchorB = UiChild(rowObject, "MarkedAnchor");
        row->label = StorageTextChild(rowObject, "Label");
        view->commandRows.emplace_back(row);
    }
    view->emptyNote = StorageTextChild(root, "Empty");
    // The marker is a child of the commands object, beside the rows, so it belongs to no single
    // row.
    view->commandMarker = UiChild(commands, "Marker");
    view->countPopup = BuildCountPopup(root);
    // A row per party position: the member's name, the fit mark and the equipped mark.
    eng::GameObject* members = UiChild(root, "Members");
    for (int i = 0; i < 4; ++i) {
        auto* row = UiChild(members, "Member")->AddComponent<StorageMemberRow>();
        // The loop keeps only the component, so gameObject() leads back to the "Member" child,
        // which serves as the row's root and as the parent of its parts.
        row->root = row->gameObject();
        row->nameLabel = StorageTextChild(row->gameObject(), "Name");
        row->fitMark = StorageTextChild(row->gameObject(), "Fit");
        row->equippedPart = UiChild(row->gameObject(), "Equipped");
        view->memberRows.emplace_back(row);
    }
    auto* screen = root->AddComponent<ItemStorageScreen>();
    screen->view = view;
    // The follower is created beneath the list cursor's parent, so listCursorParent must already
    // be assigned here.
    screen->cursorFollower =
        UiChild(view->listCursorParent.get(), "Follower")->AddComponent<UiComponentRef>();
}

}  // namespace game
