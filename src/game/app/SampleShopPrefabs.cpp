/*
 * Builds the shop's screen and its parts as object trees, and picks the builder for a part from
 * its prefab group and key. BuildKeyShop makes the frame with its parent objects;
 * ShopPartBuilderOf maps the keys of the lists, rows, pickers and question to the builders above
 * it. Those builders mostly follow one pattern: child objects get their components, a view
 * component gathers pointers to them, and the controlling component is given that view. Most parts
 * get no position here; the replace question's faces are placed because the pointer has to hit
 * them.
 */
#include "game/app/SampleShopPrefabs.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/title/CommandList.h"
#include "game/menu/title/CommandPanel.h"
#include "game/menu/title/CommandPanelView.h"
#include "game/menu/title/CommandRow.h"
#include "game/menu/title/CommandRowView.h"
#include "game/menu/title/EquipPreviewRow.h"
#include "game/menu/title/EquipPreviewRowView.h"
#include "game/menu/title/IconLabelCell.h"
#include "game/menu/title/IconLabelCellView.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/MemberSlotGroup.h"
#include "game/menu/title/MemberSlotPicker.h"
#include "game/menu/title/PickTargetPanel.h"
#include "game/menu/title/QuantityPicker.h"
#include "game/menu/title/QuantityPickerView.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopItemRowView.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/ShopScreen.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/menu/title/TwoOptionPanel.h"
#include "game/menu/title/TwoOptionPanelView.h"
#include "game/state/party/ShopRules.h"
#include "game/ui/managers/CaptionPanel.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {

// Makes a new child at each call, so two calls with one name give two separate labels.
eng::Text* ShopText(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Gives null when the object's transform is not a RectTransform. BuildShopMemberRow uses the
// result at once, so the children it passes must have one.
eng::RectTransform* ShopRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// The view sits on the named child, with its text and icon one level below, so moving or hiding
// that child takes both along.
IconLabelView* ShopName(eng::GameObject* parent, const char* name) {
    auto* view = UiChild(parent, name)->AddComponent<IconLabelView>();
    view->label = ShopText(view->gameObject(), "Text");
    view->icon = UiChild(view->gameObject(), "Icon")->AddComponent<eng::Image>();
    return view;
}

// Serves the sell list and the list of each shop type alike, so a change here shows in all of
// them.
void BuildShopListPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<title::ShopListPanel>();
    panel->emptyNotice = ShopText(root, "EmptyNotice");
    auto* captions = UiChild(root, "Captions")->AddComponent<CaptionPanel>();
    // Walks the addresses of the eight fields so that each gets a label of its own. All eight
    // children are named "Caption", so they are told apart by field and not by name.
    for (auto* caption : {&captions->caption1, &captions->caption2, &captions->caption3, &captions->caption4,
                          &captions->caption5, &captions->caption6, &captions->caption7, &captions->caption8})
        *caption = ShopText(captions->gameObject(), "Caption");
    panel->captionHeader = captions;
    eng::GameObject* listObject = UiChild(root, "List");
    auto* list = listObject->AddComponent<title::ShopItemList>();
    list->upperArrow = UiChild(root, "ScrollUp");
    list->lowerArrow = UiChild(root, "ScrollDown");
    list->cursorParent = UiChild(root, "Cursors");
    // The member preview slides from off the screen's right edge to beside the list.
    eng::GameObject* mover = UiChild(root, "MemberMover");
    // One transform is both the thing that moves and the parent for the member panel, so whatever
    // is put under it slides along, the party marker below included.
    list->memberMover = mover->transform();
    list->memberPanelParent = mover->transform();
    eng::GameObject* from = UiChild(root, "MembersFrom");
    // The start lies 400 to the right in the root's space; the end anchor is left where UiChild
    // puts it.
    from->transform()->set_localPosition({400.0f, 0.0f, 0.0f});
    list->memberFromAnchor = from->transform();
    list->memberToAnchor = UiChild(root, "MembersTo")->transform();
    list->partyMarker = ShopRect(UiChild(mover, "PartyMarker"));
    panel->list = list;
}

// The view and the panel both sit on the root. The command rows are built in between, as the panel
// is handed the finished list at the end.
void BuildShopCommandPanel(eng::GameObject* root) {
    auto* view = root->AddComponent<title::CommandPanelView>();
    view->popupRoot = UiChild(root, "Popups");
    view->captionLabel = ShopText(root, "Caption");
    view->moneyCaptionLabel = ShopText(root, "MoneyCaption");
    view->moneyLabel = ShopText(root, "Money");
    view->descriptionLabel = ShopText(UiChild(root, "DescriptionBox"), "Description");
    view->placeholder = UiChild(root, "Placeholder");
    view->backdrop = ShopRect(UiChild(root, "Backdrop"));
    view->anchorA = UiChild(root, "AnchorA");
    view->anchorB = UiChild(root, "AnchorB");
    // The marker hangs under the first anchor, so anchorA has to be assigned before this line.
    view->marker = UiChild(view->anchorA.get(), "Marker");
    eng::GameObject* column = UiChild(root, "Commands");
    auto* list = column->AddComponent<title::CommandList>();
    list->cursorParent = column->transform();
    // The order here is the order of the rows in the list: buy, sell, members, leave. The four
    // objects share the name "Command", so the kind is what tells a row's command.
    for (const std::int32_t kind : {title::CommandRow::kBuy, title::CommandRow::kSell,
                                    title::CommandRow::kMembers, title::CommandRow::kLeave}) {
        eng::GameObject* object = UiChild(column, "Command");
        auto* rowView = object->AddComponent<title::CommandRowView>();
        rowView->normalAnchor = UiChild(object, "Anchor");
        rowView->parkedAnchor = UiChild(object, "ParkedAnchor");
        rowView->label = ShopText(object, "Label");
        auto* row = object->AddComponent<title::CommandRow>();
        row->view = rowView;
        row->kind = kind;
        list->rows.emplace_back(row);
    }
    auto* panel = root->AddComponent<title::CommandPanel>();
    panel->view = view;
    panel->commandList = list;
}

// The row component and its view share the root, so one instance of the prefab is one row. The
// name with its icon goes to the row itself, all other parts to the view.
void BuildShopItemRow(eng::GameObject* root) {
    auto* parts = root->AddComponent<title::ShopItemRowView>();
    parts->priceText = ShopText(root, "Price");
    parts->ownedText = ShopText(root, "Owned");
    parts->equippedText = ShopText(root, "Equipped");
    parts->valueText = ShopText(root, "Value");
    parts->ownedMark = UiChild(root, "OwnedMark");
    parts->statusLabel = ShopText(root, "Status");
    parts->cursorAnchor = UiChild(root, "Anchor");
    parts->parkedAnchor = UiChild(root, "ParkedAnchor");
    auto* row = root->AddComponent<title::ShopItemRow>();
    row->view = parts;
    row->iconLabel = ShopName(root, "Name");
}

void BuildShopMemberRow(eng::GameObject* root) {
    auto* parts = root->AddComponent<title::EquipPreviewRowView>();
    parts->frameGraphic = UiChild(root, "Frame")->AddComponent<eng::Image>();
    parts->betterMark = UiChild(root, "Better");
    parts->worseMark = UiChild(root, "Worse");
    parts->equippedMark = UiChild(root, "Equipped");
    parts->memberPart = ShopRect(UiChild(root, "Member"));
    parts->dividerPart = ShopRect(UiChild(root, "Divider"));
    // Both parts are 120 wide, so the divider, 8 high, spans exactly the member part, 40 high;
    // change the widths together.
    parts->memberPart->set_sizeDelta({120.0f, 40.0f});
    parts->dividerPart->set_sizeDelta({120.0f, 8.0f});
    root->AddComponent<title::EquipPreviewRow>()->view = parts;
}

// Empty but needed: it gives the member panel's key a builder, where a null one would mean that
// the key has none.
void BuildShopMemberPanel(eng::GameObject* /*root*/) {
    // A plain parent: the member rows are made under it.
}

// Used for both the count key and the single key, so the parts for changing the count, the arrows
// and the plus and minus buttons, exist in either prefab.
void BuildShopCountPicker(eng::GameObject* root) {
    auto* view = root->AddComponent<title::QuantityPickerView>();
    view->captionLabel = ShopText(root, "Caption");
    view->nameLabel = ShopName(root, "Name");
    view->fixedCaptionA = ShopText(root, "FixedA");
    view->fixedCaptionB = ShopText(root, "FixedB");
    view->plainTotalMarker = ShopText(root, "PlainTotal");
    view->ruleTotalMarker = ShopText(root, "RuleTotal");
    view->secondCaption = ShopText(root, "SecondCaption");
    view->fixedCaptionC = ShopText(root, "FixedC");
    view->fixedCaptionD = ShopText(root, "FixedD");
    view->unitPriceText = ShopText(root, "UnitPrice");
    view->countText = ShopText(root, "Count");
    view->totalText = ShopText(root, "Total");
    view->minusArrow = UiChild(root, "Minus");
    view->plusArrow = UiChild(root, "Plus");
    view->footerCaption = ShopText(root, "FooterCaption");
    view->footerValue = ShopText(root, "FooterValue");
    // The view holds what is shown and the picker the buttons that are clicked; the "Minus" and
    // "Plus" arrows are objects separate from "MinusButton" and "PlusButton".
    auto* picker = root->AddComponent<title::QuantityPicker>();
    picker->view = view;
    picker->decideButton = UiChild(root, "DecideButton")->AddComponent<eng::Button>();
    picker->minusButton = UiChild(root, "MinusButton")->AddComponent<eng::Button>();
    picker->plusButton = UiChild(root, "PlusButton")->AddComponent<eng::Button>();
}

// Where the pointer reaches the replace question's two options on the 1920 x 1080 screen: the two-button
// popup's places.
constexpr float kQuestionY = SamplePrefabs::kPopupButtonY;
constexpr float kQuestionFirstX = SamplePrefabs::kPopupFirstX;
constexpr float kQuestionSecondX = SamplePrefabs::kPopupSecondX;
constexpr float kQuestionWidth = SamplePrefabs::kPopupButtonWidth;
constexpr float kQuestionHeight = SamplePrefabs::kPopupButtonHeight;

// Option 0 is the first and option 1 the second throughout: the anchors, the click targets and the
// faces use the same index, so the two loops must keep the same order and count.
void BuildShopQuestion(eng::GameObject* root) {
    auto* view = root->AddComponent<title::TwoOptionPanelView>();
    view->firstName = ShopName(root, "FirstName");
    view->secondName = ShopName(root, "SecondName");
    view->firstPart = ShopText(root, "FirstPart");
    view->secondPart = ShopText(root, "SecondPart");
    view->thirdPart = ShopText(root, "ThirdPart");
    view->firstOption = ShopText(root, "FirstOption");
    view->secondOption = ShopText(root, "SecondOption");
    auto* panel = root->AddComponent<title::TwoOptionPanel>();
    panel->view = view;
    for (std::int32_t i = 0; i < 2; ++i) {
        panel->optionAnchors.emplace_back(UiChild(root, "OptionAnchor"));
        // The target starts with its index and a null second member.
        panel->optionTargets.push_back({i, nullptr});
    }
    // Each option has a face that takes the pointer, where the two-button popup has its answers: a click
    // goes to the option's click target.
    for (std::int32_t i = 0; i < 2; ++i) {
        eng::GameObject* face = UiChild(root, i == 0 ? "FirstOptionFace" : "SecondOptionFace");
        // The first face stands at x 760 and the second at 1160, both 200 wide, which leaves a gap
        // of 200 between them. The places come from the two-button popup, so moving its answers
        // moves these too.
        PlaceUiObject(face, i == 0 ? kQuestionFirstX : kQuestionSecondX, kQuestionY, kQuestionWidth,
                      kQuestionHeight);
        face->AddComponent<eng::Image>();
        // The listener keeps a reference to the panel and the index, not a pointer to the target,
        // because the list of targets may be refilled or reallocated after building. Panel and
        // index are tested at each click, so a click with the panel gone or the list shortened
        // does nothing.
        face->AddComponent<eng::Button>()->onClick.AddListener(
            [owner = eng::Ref<title::TwoOptionPanel>(panel), i] {
                if (owner && static_cast<std::size_t>(i) < owner->optionTargets.size())
                    owner->optionTargets[static_cast<std::size_t>(i)].Click();
            });
    }
}

// Three components on one object form a chain: the entry points to the cell, the cell to its view,
// and the view to the name with its icon. They are made from the inner end outwards, so that each
// exists when the next one takes it.
title::SlotEntryView* BuildShopSlotEntry(eng::GameObject* block) {
    eng::GameObject* object = UiChild(block, "Slot");
    auto* cellView = object->AddComponent<title::IconLabelCellView>();
    cellView->iconLabel = ShopName(object, "Name");
    auto* cell = object->AddComponent<title::IconLabelCell>();
    cell->holder = cellView;
    auto* entry = object->AddComponent<title::SlotEntryView>();
    entry->cell = cell;
    entry->anchorA = UiChild(object, "Anchor");
    entry->anchorB = UiChild(object, "ParkedAnchor");
    return entry;
}

// The member select: what is placed above four member blocks of three slots (top left, top right, bottom
// left, bottom right).
void BuildShopSlotPicker(eng::GameObject* root) {
    // The target panel gets a child of its own, made before the member blocks, and its labels hang
    // under that child rather than the root.
    auto* target = UiChild(root, "Target")->AddComponent<title::PickTargetPanel>();
    eng::GameObject* targetObject = target->gameObject();
    target->iconLabel = ShopName(targetObject, "Name");
    target->firstPart = ShopText(targetObject, "FirstPart");
    target->secondPart = ShopText(targetObject, "SecondPart");
    target->thirdPart = ShopText(targetObject, "ThirdPart");
    target->valueLabel = ShopText(targetObject, "Value");
    target->furtherLabelA = ShopText(targetObject, "FurtherA");
    target->furtherLabelB = ShopText(targetObject, "FurtherB");
    auto* picker = root->AddComponent<title::MemberSlotPicker>();
    picker->targetPanel = target;
    // Blocks and slots are reached by position, as their objects share the names "Member" and
    // "Slot": groups[2]->entries[1] is the middle slot of the bottom left block. The loops make 4
    // x 3 = 12 slots in all, whatever the party's size.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* block = UiChild(root, "Member");
        auto* labels = block->AddComponent<title::LabelPair>();
        labels->first = ShopText(block, "Name");
        labels->second = ShopText(block, "Caption");
        auto* group = block->AddComponent<title::MemberSlotGroup>();
        group->labels = labels;
        for (int slot = 0; slot < 3; ++slot)
            group->entries.emplace_back(BuildShopSlotEntry(block));
        picker->groups.emplace_back(group);
    }
}

}  // namespace

// Makes only the frame: three empty parents and the key guide. The lists, command panel and
// pickers are prefabs with builders of their own, chosen by ShopPartBuilderOf.
void BuildKeyShop(eng::GameObject* root) {
    auto* screen = root->AddComponent<title::ShopScreen>();
    screen->listParent = UiChild(root, "Lists");
    screen->commandParent = UiChild(root, "Commands");
    screen->memberPageParent = UiChild(root, "MemberPage");
    screen->keyGuide = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

// Returns a null builder for a group or key that is not the shop's, so the caller has to test the
// result before using it. Whole keys are compared first, then those joined from a shop type's
// prefix and a suffix; the first match wins.
eng::PrefabCatalog::Builder ShopPartBuilderOf(const std::string& group, const std::string& key) {
    if (group != title::ShopScreen::kPrefabGroup)
        return nullptr;
    if (key == title::ShopScreen::kSellListKeyName)
        return BuildShopListPanel;
    if (key == title::ShopItemList::kMemberPanelKey)
        return BuildShopMemberPanel;
    // The two keys share one builder, so telling a count from a single purchase is left to whoever
    // uses the picker.
    if (key == title::ShopScreen::kCountKey || key == title::ShopScreen::kSingleKey)
        return BuildShopCountPicker;
    if (key == title::ShopScreen::kConfirmKey)
        return BuildShopQuestion;
    if (key == title::ShopScreen::kSlotPickerKey)
        return BuildShopSlotPicker;
    // Each shop type has four keys, its prefix followed by the list, command, item row or member
    // row suffix. The builder depends on the suffix alone, so a type added to kShopTypes gets its
    // four builders without a change here, and types with the same prefix would share them.
    for (const std::int32_t type : title::ShopScreen::kShopTypes) {
        const std::string prefix = ShopRules::GetCategoryAssetPrefix(type);
        if (key == prefix + title::ShopScreen::kListSuffix)
            return BuildShopListPanel;
        if (key == prefix + title::ShopScreen::kCommandSuffix)
            return BuildShopCommandPanel;
        if (key == prefix + title::ShopItemList::kItemRowSuffix)
            return BuildShopItemRow;
        if (key == prefix + title::ShopItemList::kMemberRowSuffix)
            return BuildShopMemberRow;
    }
    return nullptr;
}

}  // namespace game
