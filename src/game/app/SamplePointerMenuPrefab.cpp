#include "game/app/SamplePointerMenuPrefab.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/SampleMemberCategoryPrefab.h"
#include "game/app/UiChild.h"
#include "game/menu/items/EquipmentCandidateList.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuItemGroup.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/OptionTab.h"
#include "game/menu/items/OptionsHeader.h"
#include "game/menu/items/OptionsScreen.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/SaveScreen.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/items/SlideInOption.h"
#include "game/menu/items/SlideInPanel.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

// The command column: the first button's centre and the distance between buttons.
constexpr float kCommandX = 1700.0f;
constexpr float kFirstCommandY = 950.0f;
constexpr float kCommandPitch = 60.0f;
constexpr float kCommandWidth = 200.0f;
constexpr float kCommandHeight = 40.0f;
// A control's height on the pages' rows of tabs and options.
constexpr float kOptionControlHeight = 60.0f;
// The back button, beneath the column.
constexpr float kBackButtonY = 150.0f;

// The menu's three side pages: the first two of one page type, the third of its own key. The sample's
// screens all live on the frame's command pages, so its side pages are plain layers the set-up makes, sets up
// with the frame, hides and waits for.
constexpr const char* kSidePageKey = "PointerMenuSidePage";
constexpr const char* kLastSidePageKey = "PointerMenuSideLayer";

// The frame's common layer, before the equipment page (where a member picker would stand; the sample builds
// none): the equipment command hands the page its first member at once, and the page's own arrows step
// through the party. A step back to this layer stays on it (the back button then leaves it).
class PointerMenuMemberLayer final : public items::MenuPageLayer {
public:
    static constexpr std::int32_t kEquipmentKind = 3;

    void SetFocus(bool on) override {
        focused_ = on;
        MenuPageLayer::SetFocus(on);
    }
    void SetMode(std::int32_t mode) override {
        MenuPageLayer::SetMode(mode);
        // The layer is shared by the frame's groups, so the equipment group is asked to step on itself.
        if (mode != kEquipmentKind || !focused_)
            return;
        auto* frame = gameObject()->GetComponentInParent<items::MenuFrame>();
        items::MenuItemGroup* group = frame != nullptr ? frame->GroupOf(kEquipmentKind) : nullptr;
        if (group == nullptr)
            return;
        auto chosen = std::make_shared<items::EquipmentScreenResult>();
        chosen->memberIndex = 0;
        group->Next(chosen);
    }
    std::string TypeName() const override { return "PointerMenuMemberLayer"; }

private:
    bool focused_ = false;
};

// A part standing in a column by its place among its siblings: the first at (x, top), each next one pitch
// lower.
void PlaceInColumn(eng::GameObject* object, float x, float top, float pitch, float width, float height) {
    const float index = static_cast<float>(object->transform()->GetSiblingIndex());
    PlaceUiObject(object, x, top - pitch * index, width, height);
}

// The item page's lists and its use panel: the lists' rows from (400, 800) down, the member rows from
// (1000, 800) down.
constexpr float kListX = 400.0f;
constexpr float kPanelY = 800.0f;
constexpr float kMembersX = 1000.0f;
constexpr float kMemberPitch = 100.0f;

// A command button standing in the column by its place among the bar's buttons.
void BuildPlacedCommandButton(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildCommandButton(root);
    PlaceInColumn(root, kCommandX, kFirstCommandY, kCommandPitch, kCommandWidth, kCommandHeight);
}

// The item page's command bar along the page's top, as the options page's tabs: its tabs from (300, 1000),
// 250 apart (Use, then Key Items), and the Arrange drop-down's opener at (800, 1000), its options below it
// from (800, 940) down, 60 apart.
constexpr float kItemBarY = 1000.0f;
constexpr float kItemFirstTabX = 300.0f;
constexpr float kItemTabPitch = 250.0f;
constexpr float kItemArrangeX = 800.0f;
constexpr float kItemOptionPitch = 60.0f;

// A tab of the item page's command bar with a face that takes the pointer, standing in the row of tabs by
// its place among the bar's tabs.
void BuildPlacedItemTab(eng::GameObject* root) {
    float index = 0.0f;
    for (eng::Transform* sibling : root->transform()->parent()->children())
        if (sibling != root->transform() && sibling->gameObject()->GetComponent<items::CommandTabButton>())
            index += 1.0f;
    PlaceUiObject(root, kItemFirstTabX + kItemTabPitch * index, kItemBarY, kCommandWidth,
                  kOptionControlHeight);
    root->AddComponent<eng::Image>();
    auto* tab = root->AddComponent<items::CommandTabButton>();
    tab->label = UiChild(root, "Label")->AddComponent<eng::Text>();
    tab->label->set_raycastTarget(false);
    tab->button = root->AddComponent<eng::Button>();
    tab->cover = UiChild(root, "Cover");
}

// An option of the Arrange drop-down, standing in the column below the opener by its place in the list.
void BuildPlacedArrangeOption(eng::GameObject* root) {
    PlaceInColumn(root, 0.0f, 0.0f, kItemOptionPitch, kCommandWidth, kOptionControlHeight - 10.0f);
    root->AddComponent<eng::Image>();
    auto* option = root->AddComponent<items::SlideInOption>();
    option->button = root->AddComponent<eng::Button>();
    option->label = UiChild(root, "Label")->AddComponent<eng::Text>();
    option->label->set_raycastTarget(false);
}

// The Arrange drop-down: the opener, its label and the options' parent (the bar made a bare list without an
// opener when the page gave it none, so arranging and sorting were out of the pointer's reach).
items::SlideInPanel* BuildArrangeList(eng::GameObject* bar) {
    eng::GameObject* root = UiChild(bar, "Arrange");
    auto* list = root->AddComponent<items::SlideInPanel>();
    eng::GameObject* opener = UiChild(root, "Opener");
    PlaceUiObject(opener, kItemArrangeX, kItemBarY, kCommandWidth, kOptionControlHeight);
    opener->AddComponent<eng::Image>();
    list->opener = opener->AddComponent<eng::Button>();
    list->openerLabel = UiChild(opener, "Label")->AddComponent<eng::Text>();
    list->openerLabel->set_raycastTarget(false);
    list->listParent = UiChild(root, "Options");
    list->listParent->transform()->set_localPosition({kItemArrangeX, kItemBarY - kItemOptionPitch, 0.0f});
    return list;
}

void BuildPlacedItemPage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildItemPage(root);
    auto* page = root->GetComponent<items::ItemMenuController>();
    for (items::ItemListPanel* list : {page->itemList.get(), page->keyItemList.get()})
        list->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    page->targetPanel->transform()->set_localPosition({kMembersX, kPanelY, 0.0f});
    page->commandBar->optionList = BuildArrangeList(page->commandBar->gameObject());
}

// A party slot standing in the use panel's column by its place.
void BuildPlacedMemberRow(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildPartyMemberRow(root);
    PlaceInColumn(root, 0.0f, 0.0f, kMemberPitch, kCommandWidth * 2.0f, kMemberPitch - 10.0f);
}

// The save page's slot rows from (400, 800) down, and its popup's two buttons side by side below them: the
// second (the question's yes) at (800, 300), the first (no, or the result's close) at (1100, 300).
constexpr float kSlotPitch = 100.0f;
constexpr float kSlotWidth = 600.0f;
constexpr float kPopupButtonY = 300.0f;
constexpr float kPopupSecondX = 800.0f;
constexpr float kPopupFirstX = 1100.0f;
constexpr float kPopupButtonHeight = 60.0f;

// A slot dialog's question answers: yes at (800, 300), the other (no, or the result's close) at (1100, 300).
void PlaceSlotDialogButtons(LabeledButton* yes, LabeledButton* other) {
    PlaceUiObject(yes->gameObject(), kPopupSecondX, kPopupButtonY, kCommandWidth, kPopupButtonHeight);
    PlaceUiObject(other->gameObject(), kPopupFirstX, kPopupButtonY, kCommandWidth, kPopupButtonHeight);
}

void BuildPlacedSavePage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildSavePage(root);
    auto* screen = root->GetComponent<SaveScreen>();
    screen->slotList->rowContent->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    PlaceSlotDialogButtons(screen->popup->secondButton.get(), screen->popup->firstButton.get());
}

// A slot row standing in the save page's column by its place.
void BuildPlacedSlotRow(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildSaveSlotRow(root);
    PlaceInColumn(root, 0.0f, 0.0f, kSlotPitch, kSlotWidth, kSlotPitch - 10.0f);
}

// The options page: its tabs side by side from (300, 1000), the header's button at (1300, 1000); a page's
// rows from (0, 850) down, each row's left side (or previous arrow, or slider) at x 700 and its right side
// (or next arrow) at x 950; the apply button at (1200, 300).
constexpr float kOptionTabY = 1000.0f;
constexpr float kOptionFirstTabX = 300.0f;
constexpr float kOptionTabPitch = 250.0f;
constexpr float kOptionHeaderX = 1300.0f;
constexpr float kOptionFirstRowY = 850.0f;
constexpr float kOptionRowPitch = 100.0f;
constexpr float kOptionLeftX = 700.0f;
constexpr float kOptionRightX = 950.0f;
constexpr float kOptionApplyX = 1200.0f;

void PlaceOptionRow(items::OptionRow* row, float y) {
    row->transform()->set_localPosition({0.0f, y, 0.0f});
    OptionRowView* view = row->view.get();
    for (eng::Component* left : {static_cast<eng::Component*>(view->leftButton.get()),
                                 static_cast<eng::Component*>(view->previousArrow.get()),
                                 static_cast<eng::Component*>(view->slider.get())})
        PlaceUiObject(left->gameObject(), kOptionLeftX, 0.0f, kCommandWidth, kOptionControlHeight);
    for (eng::Component* right : {static_cast<eng::Component*>(view->rightButton.get()),
                                  static_cast<eng::Component*>(view->nextArrow.get())})
        PlaceUiObject(right->gameObject(), kOptionRightX, 0.0f, kCommandWidth, kOptionControlHeight);
}

void BuildPlacedOptionsPage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildOptionsPage(root);
    auto* screen = root->GetComponent<OptionsScreen>();
    float x = kOptionFirstTabX;
    for (const auto& tab : screen->tabs) {
        PlaceUiObject(tab->gameObject(), x, kOptionTabY, kCommandWidth, kOptionControlHeight);
        x += kOptionTabPitch;
    }
    PlaceUiObject(screen->header->button->gameObject(), kOptionHeaderX, kOptionTabY, kCommandWidth,
                  kOptionControlHeight);
    for (const auto& page : screen->pageSet->pages) {
        float y = kOptionFirstRowY;
        for (const auto& row : page->rows) {
            PlaceOptionRow(row.get(), y);
            y -= kOptionRowPitch;
        }
        if (page->applyButton)
            PlaceUiObject(page->applyButton->gameObject(), kOptionApplyX, kPopupButtonY, kCommandWidth,
                          kOptionControlHeight);
    }
}

// The equipment page: the member's slot rows from (400, 800) down, as the save page's slots; the slot's
// candidates in a list at (1000, 800), whose rows stand from (1005, 795) down as the item page's do, and the
// list's decide button at (1200, 300). The header's parts stand along the top, as the options page's tabs
// do: the previous and next member's arrows at (300, 1000) and (550, 1000), the automatic equipping at
// (800, 1000) and the taking off of everything at (1050, 1000).
constexpr float kEquipCandidatesX = 1000.0f;
constexpr float kEquipDecideX = 1200.0f;
constexpr float kEquipHeaderY = 1000.0f;
constexpr float kEquipPreviousX = 300.0f;
constexpr float kEquipNextX = 550.0f;
constexpr float kEquipAutoX = 800.0f;
constexpr float kEquipUnequipX = 1050.0f;

void BuildPlacedEquipmentPage(eng::GameObject* root) {
    items::MenuFramePrefabs::BuildEquipmentPage(root);
    auto* screen = root->GetComponent<items::EquipmentScreen>();
    float y = kPanelY;
    for (const auto& row : screen->memberPage->slotRows) {
        PlaceUiObject(row->gameObject(), kListX, y, kSlotWidth, kSlotPitch - 10.0f);
        y -= kSlotPitch;
    }
    if (items::EquipmentHeaderView* header = screen->memberPage->header.get()) {
        const std::pair<eng::Component*, float> parts[] = {{header->previousArrow.get(), kEquipPreviousX},
                                                           {header->nextArrow.get(), kEquipNextX},
                                                           {header->firstButton.get(), kEquipAutoX},
                                                           {header->secondButton.get(), kEquipUnequipX}};
        for (const auto& [part, x] : parts) {
            if (part == nullptr)
                continue;
            PlaceUiObject(part->gameObject(), x, kEquipHeaderY, kCommandWidth, kOptionControlHeight);
            // An arrow is a bare button: a face lets it take the pointer.
            if (part->gameObject()->GetComponent<eng::Image>() == nullptr)
                part->gameObject()->AddComponent<eng::Image>();
        }
    }
    screen->candidateList->transform()->set_localPosition({kEquipCandidatesX, kPanelY, 0.0f});
    if (screen->candidateList->decideButton)
        PlaceUiObject(screen->candidateList->decideButton->gameObject(), kEquipDecideX - kEquipCandidatesX,
                      kPopupButtonY - kPanelY, kCommandWidth, kPopupButtonHeight);
}

}  // namespace

void BuildPointerSaveFlow(eng::GameObject* root) {
    // The flow's rows come from the part maker when its list first opens, which may come before the field
    // menu has ever been built: the placed row is registered here too.
    items::MenuPartMaker::Instance().Register(SaveSlotList::kRowKey, BuildPlacedSlotRow);
    items::MenuFramePrefabs::BuildSaveFlow(root);
    auto* parts = root->GetComponent<PointerSaveFlowParts>();
    parts->slotList->rowContent->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    // The flow asks its yes on the panel's first button and closes its result on the second.
    PlaceSlotDialogButtons(parts->confirmPanel->firstButton.get(), parts->confirmPanel->secondButton.get());
    PlaceUiObject(parts->backButton->gameObject(), kCommandX, kBackButtonY, kCommandWidth, kCommandHeight);
}

void BuildPointerLoadScreen(eng::GameObject* root) {
    // The grouped title opens its load panel before any field menu is built: the placed row is registered
    // here too.
    items::MenuPartMaker::Instance().Register(SaveSlotList::kRowKey, BuildPlacedSlotRow);
    FieldLoadScreen* screen = items::MenuFramePrefabs::BuildLoadScreen(root);
    screen->slotList->rowContent->transform()->set_localPosition({kListX, kPanelY, 0.0f});
    PlaceSlotDialogButtons(screen->popup->secondButton.get(), screen->popup->firstButton.get());
    PlaceUiObject(screen->backButton->gameObject(), kCommandX, kBackButtonY, kCommandWidth, kCommandHeight);
}

void BuildPointerFieldMenu(eng::GameObject* root) {
    items::MenuFramePrefabs::Register();
    items::MenuPartMaker& parts = items::MenuPartMaker::Instance();
    parts.Register(items::MenuCommandBar::kButtonKey, BuildPlacedCommandButton);
    parts.Register(items::MenuFrame::PageKey(1), BuildPlacedItemPage);
    parts.Register(items::ItemCommandBar::kTabKey, BuildPlacedItemTab);
    parts.Register(items::SlideInPanel::kOptionKey, BuildPlacedArrangeOption);
    parts.Register(items::MenuFrame::PageKey(2), BuildMemberCategoryPage);
    parts.Register(items::MenuFrame::PageKey(3), BuildPlacedEquipmentPage);
    parts.Register(items::ItemTargetPanel::kRowKey, BuildPlacedMemberRow);
    parts.Register(items::MenuFrame::PageKey(7), BuildPlacedOptionsPage);
    parts.Register(items::MenuFrame::PageKey(9), BuildPlacedSavePage);
    parts.Register(SaveSlotList::kRowKey, BuildPlacedSlotRow);
    parts.Register(items::MenuFrame::kCommonLayerKey,
                   [](eng::GameObject* layer) { layer->AddComponent<PointerMenuMemberLayer>(); });
    for (const char* key : {kSidePageKey, kLastSidePageKey})
        parts.Register(key, [](eng::GameObject* page) { page->AddComponent<items::MenuPageLayer>(); });
    auto* controller = root->AddComponent<items::FieldMenuController>();
    controller->sidePageKeys = {kSidePageKey, kSidePageKey, kLastSidePageKey};
    eng::GameObject* frameObject = eng::GameObject::CreateUI("MenuFrame");
    frameObject->transform()->SetParent(root->transform(), false);
    items::MenuFrame* frame = items::MenuFramePrefabs::BuildFrame(frameObject);
    controller->frame = frame;
    if (frame->parts && frame->parts->backButton)
        PlaceUiObject(frame->parts->backButton->gameObject(), kCommandX, kBackButtonY, kCommandWidth,
                      kCommandHeight);
}

}  // namespace game
