#include "game/app/SampleBattleHudPrefab.h"

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/UiChild.h"
#include "game/battle/windows/BattleCommandEntryList.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandWindowAssembly.h"
#include "game/battle/windows/EquipSlotRow.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/ReelList.h"
#include "game/battle/windows/ReelWindow.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/TechniqueListWindow.h"
#include "game/battle/windows/UnitInfoLabel.h"
#include "game/battle/windows/UnitInfoLabelLayer.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/panels/RecordListButtonParts.h"

namespace game {

namespace {

constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 60.0f;
constexpr float kFrameRowY = 80.0f;
// The command rows stand in a column at the screen's left edge, the first at the top, one button height
// apart.
constexpr float kCommandRowX = 200.0f;
constexpr float kCommandRowTopY = 1000.0f;
// The equipment change window's slot rows stand in a column in the middle of the screen, the first slot
// kind at the top, clear of the command column and of the frames at the right.
constexpr float kSlotRowX = 960.0f;
constexpr float kSlotRowTopY = 800.0f;
// The technique window's entry rows take the same column (the two windows never show together); the linked
// row and its two spares, made before the entry rows and shown only for the linked command, stand in a
// column of their own to its right.
constexpr float kLinkedRowX = kSlotRowX + kButtonWidth;
// The entry list's rows (a command's items) stand in a column between the command column and the middle
// one, the first at the top; rows past the screen's foot are made but have no place a finger reaches.
constexpr float kEntryRowX = 560.0f;
constexpr float kEntryRowTopY = 800.0f;
// The reel window's three reels stand side by side below the middle column's rows.
constexpr float kReelLeftX = 760.0f;
constexpr float kReelY = 500.0f;

// The target window's name slots stand in rows of seven along the top of the screen, clear of the command
// column, from the left; its group entry (the whole side's entry) below them.
constexpr float kNameSlotLeftX = 500.0f;
constexpr float kNameSlotTopY = 1000.0f;
constexpr int kNameSlotsPerRow = 7;
constexpr float kGroupEntryX = 1100.0f;
constexpr float kGroupEntryY = 880.0f;

// An object a finger can press: a face that takes the pointer, at a place on the screen.
void PlaceObject(eng::GameObject* object, float x, float y) {
    if (object == nullptr)
        return;
    if (object->GetComponent<eng::Image>() == nullptr)
        object->AddComponent<eng::Image>();
    PlaceUiObject(object, x, y, kButtonWidth, kButtonHeight);
}

// A button a finger can press, placed as PlaceObject places its object.
void PlaceButton(eng::Button* button, float x, float y) {
    if (button != nullptr)
        PlaceObject(button->gameObject(), x, y);
}

BattleCommandWindow* BuildCommandWindow(eng::GameObject* parent) {
    BattleCommandWindow* window = CommandWindowAssembly::Build(parent);
    // Back and the B switch (the equipment change window, where a command's list offers it) share the row
    // below the confirm button.
    PlaceButton(window->parts->backButton.get(), SampleBattleHudPrefab::kConfirmX, kFrameRowY);
    PlaceButton(window->parts->bButton.get(), SampleBattleHudPrefab::kConfirmX - kButtonWidth, kFrameRowY);
    // The direction entry's C (the hint's lock) and D (finish) frames go on along the same row.
    PlaceButton(window->parts->cButton.get(), SampleBattleHudPrefab::kConfirmX - 2.0f * kButtonWidth,
                kFrameRowY);
    PlaceButton(window->parts->dButton.get(), SampleBattleHudPrefab::kConfirmX - 3.0f * kButtonWidth,
                kFrameRowY);
    // The three reels side by side in the middle of the screen, each a button that stops it.
    if (ReelWindow* reels = window->reelWindow.get(); reels != nullptr) {
        const ReelList* columns[] = {reels->reel1.get(), reels->reel2.get(), reels->reel3.get()};
        for (int i = 0; i < 3; ++i)
            if (columns[i] != nullptr)
                PlaceButton(columns[i]->button.get(), kReelLeftX + static_cast<float>(i) * kButtonWidth,
                            kReelY);
    }
    // Each command row the list makes gets a face and a size, placed below the rows made before it.
    if (TabbedRecordListWindow* list = window->commandList.get(); list != nullptr && list->buttonFactory) {
        list->buttonFactory = [makeRow = list->buttonFactory](eng::GameObject* rowParent) {
            RecordListButton* row = makeRow(rowParent);
            if (row != nullptr && row->parts != nullptr) {
                const int index = rowParent->transform()->childCount() - 1;
                PlaceButton(row->parts->button.get(), kCommandRowX,
                            kCommandRowTopY - static_cast<float>(index) * kButtonHeight);
            }
            return row;
        };
    }
    // Each name slot of the target window gets its size and its place in the rows, in the order they are
    // made, and so does its side switch; the group entry its own place.
    if (BattleTargetWindow* targets = window->targetWindow.get(); targets != nullptr) {
        if (targets->nameSlotFactory)
            targets->nameSlotFactory = [makeSlot = targets->nameSlotFactory,
                                        made = std::make_shared<int>(0)](eng::GameObject* slotParent) {
                TargetNameSlotView* slot = makeSlot(slotParent);
                if (slot != nullptr) {
                    const int index = (*made)++;
                    PlaceObject(slot->gameObject(),
                                kNameSlotLeftX + static_cast<float>(index % kNameSlotsPerRow) * kButtonWidth,
                                kNameSlotTopY - static_cast<float>(index / kNameSlotsPerRow) * kButtonHeight);
                    // The side switch of a slot that shows the all entry covers the slot.
                    if (slot->switchButton)
                        PlaceObject(slot->switchButton->gameObject(), 0.0f, 0.0f);
                }
                return slot;
            };
        if (TargetNameSlotView* entry = targets->groupEntry().view.get())
            PlaceObject(entry->gameObject(), kGroupEntryX, kGroupEntryY);
    }
    // Each row of the entry list gets a face and a size on its item part, placed below the rows made before
    // it.
    if (BattleListWindow* list = window->listWindow.get(); list != nullptr && list->mainRowFactory) {
        list->mainRowFactory = [makeRow = list->mainRowFactory,
                                owner = eng::Ref<BattleListWindow>(list)](eng::GameObject* rowParent) {
            ListRowSlot* row = makeRow(rowParent);
            if (row != nullptr && owner && row->itemRow && row->itemRow->view)
                PlaceButton(row->itemRow->view->button.get(), kEntryRowX,
                            kEntryRowTopY - static_cast<float>(owner->rows.size()) * kButtonHeight);
            return row;
        };
    }
    // Each slot row of the equipment change window gets a face, a size and its place in the column.
    if (window->equipmentWindowFactory) {
        window->equipmentWindowFactory = [makeWindow =
                                              window->equipmentWindowFactory](eng::GameObject* anchor) {
            EquipmentChangeWindow* equipment = makeWindow(anchor);
            if (equipment != nullptr)
                for (std::size_t i = 0; i < equipment->slotRows.size(); ++i) {
                    EquipSlotRow* row = equipment->slotRows[i].get();
                    if (row != nullptr && row->view)
                        PlaceButton(row->view->buttonFrame.get(), kSlotRowX,
                                    kSlotRowTopY - static_cast<float>(i) * kButtonHeight);
                }
            return equipment;
        };
    }
    // Each row of the technique window's entry list gets a face, a size and its place in the column.
    if (window->techniqueWindowFactory) {
        window->techniqueWindowFactory = [makeWindow =
                                              window->techniqueWindowFactory](eng::GameObject* anchor) {
            TechniqueWindow* technique = makeWindow(anchor);
            auto* listWindow = dynamic_cast<TechniqueListWindow*>(technique);
            BattleCommandEntryList* list = listWindow != nullptr ? listWindow->entryList.get() : nullptr;
            if (list != nullptr && list->rowFactory)
                list->rowFactory = [makeRow = list->rowFactory, owner = eng::Ref<BattleCommandEntryList>(
                                                                    list)](eng::GameObject* rowParent) {
                    CostEntryRow* row = makeRow(rowParent);
                    if (row == nullptr || row->parts == nullptr || !owner)
                        return row;
                    // The list makes its linked row and the two spares first, then the entry rows in order.
                    const bool linked = !owner->linkedRow || owner->spareRows.size() < 2;
                    const float index =
                        static_cast<float>(linked ? (owner->linkedRow ? 1 + owner->spareRows.size() : 0)
                                                  : owner->candidateViews.size());
                    PlaceButton(row->parts->button.get(), linked ? kLinkedRowX : kSlotRowX,
                                kSlotRowTopY - index * kButtonHeight);
                    return row;
                };
            return technique;
        };
    }
    return window;
}

}  // namespace

void SampleBattleHudPrefab::Build(eng::GameObject* root) {
    auto* controller = root->AddComponent<BattleHudController>();
    eng::GameObject* hudObject = UiChild(root, "Hud");
    hudObject->SetActive(false);
    BattleHudView* view = BattleHudView::Build(hudObject);
    PlaceButton(view->confirmButton.get(), kConfirmX, kConfirmY);
    PlaceButton(view->scopeButtonA.get(), kConfirmX - 2.0f * kButtonWidth, kConfirmY);
    PlaceButton(view->scopeButtonB.get(), kConfirmX - kButtonWidth, kConfirmY);
    // The three option toggles in a row above the confirm row, each off overlay over its own button and
    // hidden while the button takes clicks.
    PlaceButton(view->toggleAButton.get(), kToggleAX, kToggleY);
    PlaceButton(view->toggleAOff.get(), kToggleAX, kToggleY);
    PlaceButton(view->toggleBButton.get(), kToggleAX + kButtonWidth, kToggleY);
    PlaceButton(view->toggleBOff.get(), kToggleAX + kButtonWidth, kToggleY);
    PlaceButton(view->toggleCButton.get(), kToggleAX + 2.0f * kButtonWidth, kToggleY);
    view->toggleAOff->gameObject()->SetActive(false);
    view->toggleBOff->gameObject()->SetActive(false);
    auto* hud = hudObject->AddComponent<BattleHudWindow>();
    hud->view = view;
    hud->unitMarker = UiChild(hudObject, "Marker");
    hud->commandWindowFactory = [](eng::GameObject* at) { return BuildCommandWindow(at); };
    hudObject->SetActive(true);
    controller->hud = hud;

    // The unit labels: copies of a plain label kept under an inactive holder.
    eng::GameObject* labels = UiChild(root, "UnitLabels");
    auto* layer = labels->AddComponent<UnitInfoLabelLayer>();
    layer->container = labels->transform();
    eng::GameObject* templates = UiChild(root, "LabelTemplates");
    templates->SetActive(false);
    eng::GameObject* label = UiChild(templates, "UnitLabel");
    UnitInfoLabel::Build(label);
    layer->labelPrefab = label;
    controller->unitLabels = layer;
}

}  // namespace game
