/*
 * Assembles the item-use prompt's object tree in code and hands its parts to an ItemUsePromptView.
 * BuildItemUsePrompt works down from the root: the backdrop, then the list panel with its pool of
 * row objects and its scroller, then the member panel with its four rows. Small helpers make a
 * named child, add a component and return it, so that the pointer can go straight into a view
 * field. The screen component comes last and receives the finished view.
 */
#include "game/app/SampleItemUsePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

// The lines in the window and the columns decide the pool in BuildItemList: with two columns, (7 +
// 5) * 2 = 24 row objects exist, however many items there are to list. The column count is the
// screen's own constant, so the built grid follows a change made there.
constexpr int kListRows = 7;
constexpr int kListColumns = ItemUsePromptScreen::kColumns;
constexpr int kRowPitch = 40;
constexpr int kColumnPitch = 300;
constexpr int kMemberRows = 4;

eng::Text* PromptTextChild(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Gives null when the object's transform is not a RectTransform. BuildItemRow uses the result
// without a test, so it must be given UI objects.
eng::RectTransform* RectOf(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// Sets the label alone; the view's other fields stay as AddComponent left them.
IconLabelView* PromptIconLabelChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* view = object->AddComponent<IconLabelView>();
    view->label = PromptTextChild(object, "Text");
    return view;
}

// One item row: its name with an icon, its count and the two places the cursor stands.
eng::RectTransform* BuildItemRow(eng::GameObject* content) {
    eng::GameObject* row = UiChild(content, "Row");
    // 300 - 10 = 290 wide and 40 - 4 = 36 high: smaller than the pitch, which leaves a gap of 10
    // between columns and 4 between lines.
    RectOf(row)->set_sizeDelta({static_cast<float>(kColumnPitch - 10), static_cast<float>(kRowPitch - 4)});
    auto* parts = row->AddComponent<rows::ItemRowView>();
    parts->rowRoot = row;
    parts->nameView = PromptIconLabelChild(row, "Name");
    parts->countLabel = PromptTextChild(row, "Count");
    parts->cursorAnchor = UiChild(row, "Anchor");
    parts->markerAnchor = UiChild(row, "MarkerAnchor");
    // The record view shares the row's object and points at the item row view, so code holding the
    // record view can reach the same labels and anchors.
    auto* record = row->AddComponent<owned::RecordRowView>();
    record->rowView = parts;
    return RectOf(row);
}

// The list's scroll view: seven lines of two rows in its viewport, and the rows the view keeps placed (the
// window's lines and the two before and three after it).
RecyclingListView* BuildItemList(eng::GameObject* parent) {
    RecyclingListShape shape;
    shape.rows = kListRows;
    shape.columns = kListColumns;
    shape.rowPitch = kRowPitch;
    shape.columnPitch = kColumnPitch;
    shape.poolSize = (kListRows + 5) * kListColumns;
    shape.width = static_cast<float>(kListColumns * kColumnPitch);
    RecyclingListView* view = BuildRecyclingList(parent, "Items", shape);
    // Counts to the list's own poolSize, so the rows match the size it works with. They hang under
    // the content that BuildRecyclingList has made by now, and are kept as RectTransforms because
    // placing a row means moving its rectangle.
    for (int i = 0; i < view->poolSize; ++i)
        view->rows.emplace_back(BuildItemRow(view->content->gameObject()));
    view->scrollRect->verticalScrollbar = UiChild(view->gameObject(), "Scrollbar");
    return view;
}

// The scroller beside the list's scroll rect, added once the rect has its parts (it measures them when it
// wakes).
VerticalListScroller* AddItemScroller(RecyclingListView* list) {
    auto* scroller = list->gameObject()->AddComponent<VerticalListScroller>();
    scroller->scrollRect = list->scrollRect;
    return scroller;
}

}  // namespace

MemberNameRow* BuildMemberNameRow(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Member");
    auto* row = object->AddComponent<MemberNameRow>();
    row->cursorAnchor = UiChild(object, "Anchor");
    row->nameLabel = PromptTextChild(object, "Name");
    row->clickTarget = object->AddComponent<eng::Button>();
    return row;
}

void BuildItemUsePrompt(eng::GameObject* root) {
    auto* view = root->AddComponent<ItemUsePromptView>();
    eng::GameObject* backdrop = UiChild(root, "Backdrop");
    view->backdropImage = UiChild(backdrop, "Picture")->AddComponent<eng::Image>();

    eng::GameObject* list = UiChild(root, "ListPanel");
    view->listPanel = list;
    view->itemList = BuildItemList(list);
    view->itemScroller = AddItemScroller(view->itemList.get());
    view->itemCursorParent = UiChild(list, "Cursor");
    view->headerA = PromptTextChild(list, "HeaderA");
    view->headerB = PromptTextChild(list, "HeaderB");
    view->descriptionLabel = PromptTextChild(list, "Description");
    view->emptyLabel = PromptTextChild(list, "Empty");
    view->upArrow = UiChild(list, "ScrollUp");
    view->downArrow = UiChild(list, "ScrollDown");
    view->guideHome = UiChild(list, "GuideHome");
    view->itemGuide = UiChild(view->guideHome.get(), "Guide")->AddComponent<KeyGuideBar>();

    eng::GameObject* members = UiChild(root, "MemberPanel");
    view->memberPanel = members;
    view->itemStatus = PromptIconLabelChild(members, "ItemStatus");
    view->itemName = PromptIconLabelChild(members, "ItemName");
    view->itemPicture = UiChild(members, "Picture")->AddComponent<eng::Image>();
    view->itemSecondPicture = UiChild(members, "SecondPicture")->AddComponent<eng::Image>();
    view->itemPictureName = PromptTextChild(members, "PictureName");
    view->memberDetailImage = UiChild(members, "MemberImage")->AddComponent<eng::Image>();
    view->memberDetailName = PromptTextChild(members, "MemberName");
    eng::GameObject* languages = UiChild(members, "Languages");
    // The four siblings share one name, so their position in languageImages is what tells them
    // apart.
    for (int i = 0; i < 4; ++i)
        view->languageImages.emplace_back(UiChild(languages, "Language")->AddComponent<eng::Image>());
    eng::GameObject* rows = UiChild(members, "Rows");
    for (int i = 0; i < kMemberRows; ++i)
        view->memberRows.emplace_back(BuildMemberNameRow(rows));
    view->memberCursorParent = UiChild(members, "Cursor");
    view->memberTitle = PromptTextChild(members, "Title");
    view->memberGuide = UiChild(members, "Guide")->AddComponent<KeyGuideBar>();

    // Added last, when the view already holds its parts, so the screen is never given a
    // half-filled view.
    root->AddComponent<ItemUsePromptScreen>()->view = view;
}

}  // namespace game
