// The item list viewer of the host's --viewer: the item list popup over the sample's items (their names and
// descriptions from the item texts, their prices as the rows' counts), with its description and money lines.
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/RecyclingListShape.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/save/ItemListPopup.h"
#include "game/system/messages/ItemTexts.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/PickListEntry.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

namespace {

// The popup with its sounds noted on the holder; the host's frames run its state machine.
class ViewerItemList : public SoundNoted<ItemListPopup> {
public:
    void Update() override { Tick(); }
};

// The popup's layout on the reference canvas: the rows in the middle, the lines above and below them.
constexpr float kItemListX = -200.0f;
// The list window is 6 lines of 64 units, so 384 high. Count and pitch stay integers for the list
// shape and become floats where objects are placed.
constexpr int kItemListLines = 6;
constexpr int kItemListPitch = 64;
constexpr float kItemListWidth = 600.0f;

// Builds the scrolling list, fits out its pooled cells and hands the list to the view as the last
// step. It runs before the popup's Setup and Open, so the rows are in place by then.
void BuildItemRows(ItemListPopupView* view, eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "List");
    PlaceUiObject(object, kItemListX, 0.0f, kItemListWidth,
                  static_cast<float>(kItemListLines * kItemListPitch));
    RecyclingListShape shape;
    shape.rows = kItemListLines;
    shape.rowPitch = kItemListPitch;
    // Ten cells (6 + 4) are made however many items there are; the four beyond the window are
    // spares for reuse while the list scrolls.
    shape.poolSize = kItemListLines + 4;
    shape.width = kItemListWidth;
    RecyclingListView* list = BuildRecyclingList(object, "Rows", shape);
    // The bound comes from the built list and not from the shape, so the cells match the pool the
    // list really has.
    for (int i = 0; i < list->poolSize; ++i) {
        eng::GameObject* cell = UiChild(list->content->gameObject(), "Row");
        // A cell is 590 by 60 in a slot of 600 by 64, which leaves a gap of 4 between neighbouring
        // rows.
        PlaceUiObject(cell, 0.0f, 0.0f, kItemListWidth - 10.0f, kItemListPitch - 4.0f);
        cell->AddComponent<eng::Image>();
        auto* row = cell->AddComponent<ItemListRow>();
        auto* parts = cell->AddComponent<ItemPopupRowView>();
        parts->partA = UiChild(cell, "PartA");
        parts->partB = UiChild(cell, "PartB");
        eng::GameObject* name = UiChild(cell, "Name");
        PlaceUiObject(name, -60.0f, 0.0f, 360.0f, 40.0f);
        parts->nameLabel = name->AddComponent<IconLabelView>();
        parts->nameLabel->label = ViewerText(name, "Label", 0.0f, 0.0f);
        parts->countText = ViewerText(cell, "Count", 200.0f, 0.0f);
        parts->captionText = ViewerText(cell, "Caption", 260.0f, 0.0f);
        parts->button = cell->AddComponent<eng::Button>();
        parts->animator = cell->AddComponent<eng::Animator>();
        parts->anchor = UiChild(cell, "Anchor");
        parts->anchor->transform()->set_localPosition({-280.0f, 0.0f, 0.0f});
        row->view = parts;
        // transform() gives the base type and the list wants rect transforms. The cast gives null
        // for a plain transform, so the cells must come from UiChild as rect objects.
        list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cell->transform()));
    }
    view->scroll = list;
}

// The sample's items in table order: the name and description keys of their item texts, the price as count.
std::vector<PickListEntry> SampleItems() {
    std::vector<PickListEntry> items;
    const MasterData* data = MasterData::Instance().get();
    const auto* records = data != nullptr ? data->GetAll<ItemRecord>() : nullptr;
    // Absent master data and an absent item table both end as an empty list, which OpenItemsViewer
    // turns into its problem text.
    if (records == nullptr)
        return items;
    // The entries carry message keys, not finished text; ItemName looks the name key up when a
    // line is described.
    for (const ItemRecord& record : *records)
        items.emplace_back(record.GetId(), ItemTexts::GetKind1NameKeyById(record.GetId()),
                           ItemTexts::GetKind1DescriptionKeyById(record.GetId()), record.GetPrice());
    return items;
}

// Turns a row index into a readable name. With 3 items, index 2 gives the last one, while 3 and -1
// give "none".
std::string ItemName(const std::vector<PickListEntry>& items, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return "none";
    const std::string& key = items[static_cast<std::size_t>(index)].name;
    const MessageTable* messages = MessageTable::Instance().get();
    // Without a message table the key itself is returned, so the described line still tells which
    // item it is.
    return messages != nullptr && !key.empty() ? messages->Get(key) : key;
}

}  // namespace

// Returns false with the reason in problem before anything is created under root, so a failed
// opening leaves no objects behind.
bool OpenItemsViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    std::vector<PickListEntry> items = SampleItems();
    if (items.empty()) {
        problem = "the master data holds no items (item)";
        return false;
    }
    // The closures below keep this raw pointer, so the host must outlive the popup and stay at the
    // same address.
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "ItemList");
    auto* popup = screenObject->AddComponent<ViewerItemList>();
    popup->holder = holder;
    auto* view = screenObject->AddComponent<ItemListPopupView>();
    view->root = UiChild(screenObject, "Root");
    view->captionText = ViewerText(view->root.get(), "Caption", kItemListX, 260.0f);
    view->descriptionRoot = UiChild(view->root.get(), "Description");
    view->descriptionText = ViewerText(view->descriptionRoot.get(), "Text", kItemListX, -260.0f);
    // Caption and amount share one parent, so switching that object off hides both.
    view->moneyRoot = UiChild(view->root.get(), "Money");
    view->moneyCaption = ViewerText(view->moneyRoot.get(), "Caption", 400.0f, 260.0f);
    view->moneyText = ViewerText(view->moneyRoot.get(), "Amount", 400.0f, 220.0f);
    view->emptyText = ViewerText(view->root.get(), "Empty", kItemListX, 0.0f);
    BuildItemRows(view, view->root.get());
    view->cursorParent = UiChild(view->root.get(), "Cursors");
    view->cursorRef = UiChild(view->root.get(), "CursorRef")->AddComponent<UiComponentRef>();
    view->backButton = ViewerButton(view->root.get(), "Back", 0.0f, -440.0f);
    popup->view = view;
    // The closures hold this reference and test it before use: once it is empty the description
    // reads "no screen" and the disposer does nothing.
    eng::Ref<ItemListPopup> shown = popup;
    host.describe = [holder, shown] {
        if (!shown)
            return std::string("no screen");
        const ItemListPopupView* parts = shown->view.get();
        const eng::Text* description = parts != nullptr ? parts->descriptionText.get() : nullptr;
        // A hidden description is reported as empty text, even if the text component still holds
        // an earlier line.
        const bool described = description != nullptr && description->gameObject()->activeInHierarchy();
        return fmt::format(
            "items: {} rows, cursor {} on \"{}\", description \"{}\", state {}, decided {}, "
            "back {} time(s)",
            shown->items().size(), shown->CursorIndex(), ItemName(shown->items(), shown->CursorIndex()),
            described ? description->text() : std::string(), shown->CurrentState(), holder->DecidedText(),
            holder->backs);
    };
    host.disposers.emplace_back([shown] {
        if (shown)
            shown->Release();
    });
    // The view is complete and attached by now. Open takes the items by move, so later readers go
    // through the popup's own items().
    popup->Setup();
    popup->Open(
        std::move(items), 0, true, true, true,
        [holder, shown](std::int32_t index) {
            // The index is resolved against the popup's list at the moment of the decision, and
            // the name is what DecidedText later has to report.
            holder->decided.push_back(shown ? ItemName(shown->items(), index) : std::string("none"));
        },
        [holder] { ++holder->backs; });
    popup->InitHooks();
    return true;
}

}  // namespace game
