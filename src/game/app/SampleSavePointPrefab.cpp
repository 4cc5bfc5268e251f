/*
 * Builds the save point's panel and dialog as object trees in code. Each part is a child object
 * that gets its components, whose pointers are then wired into the view or panel that uses them.
 * The panel is built whole here, while the dialog comes from the shared menu frame builder and has
 * just its two buttons placed afterwards.
 */
#include "game/app/SampleSavePointPrefab.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/party/SavePointCaption.h"
#include "game/menu/party/SavePointPanel.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

constexpr float kSavePointButtonWidth = 300.0f;
constexpr float kSavePointButtonHeight = 60.0f;
constexpr float kSavePointRowWidth = 600.0f;
constexpr float kSavePointRowHeight = 100.0f;

// The position is local to the parent; the size is set only when the object has a RectTransform,
// and is skipped otherwise.
void PlaceSavePointPart(eng::GameObject* object, float x, float y, float width, float height) {
    object->transform()->set_localPosition({x, y, 0.0f});
    if (auto* rect = dynamic_cast<eng::RectTransform*>(object->transform()))
        rect->set_sizeDelta({width, height});
}

// A member row: its frames, marks and main button; the row keeps the member and its place.
MemberRowController* BuildSavePointRow(eng::GameObject* parent, std::int32_t index) {
    eng::GameObject* object = UiChild(parent, "Member");
    // Rows go downwards from the first: index 0 stands at y 760, index 2 at 760 - 2 x 110 = 540.
    // The pitch of 110 leaves 10 between rows 100 high, so a taller row needs a larger pitch.
    PlaceSavePointPart(
        object, SampleSavePointPrefab::kCaptionX,
        SampleSavePointPrefab::kFirstRowY - SampleSavePointPrefab::kRowPitch * static_cast<float>(index),
        kSavePointRowWidth, kSavePointRowHeight);
    auto* view = object->AddComponent<MemberRowView>();
    view->frameA = UiChild(object, "FrameA");
    view->frameB = UiChild(object, "FrameB");
    view->mark = UiChild(object, "Mark");
    view->secondMark = UiChild(object, "SecondMark");
    view->mainButton = object->AddComponent<eng::Button>();
    auto* row = object->AddComponent<MemberRowController>();
    row->view = view;
    return row;
}

}  // namespace

void SampleSavePointPrefab::BuildPanel(eng::GameObject* root) {
    auto* panel = root->AddComponent<SavePointPanel>();
    eng::GameObject* captionObject = UiChild(root, "Caption");
    PlaceSavePointPart(captionObject, kCaptionX, kCaptionY, kSavePointButtonWidth, kSavePointButtonHeight);
    // The face that takes the pointer.
    captionObject->AddComponent<eng::Image>();
    auto* caption = captionObject->AddComponent<SavePointCaption>();
    caption->button = captionObject->AddComponent<eng::Button>();
    caption->label = UiChild(captionObject, "Label")->AddComponent<eng::Text>();
    panel->caption = caption;
    eng::GameObject* rows = UiChild(root, "Members");
    // The order of the list is the order on the screen, top first. The row count is read once, at
    // building, so a later change of the party limit adds no row to this panel.
    for (std::int32_t i = 0; i < ConfigManager::GetPartyLimit(); ++i)
        panel->memberRows.emplace_back(BuildSavePointRow(rows, i));
}

void SampleSavePointPrefab::BuildDialog(eng::GameObject* root) {
    SaveSlotDialog* dialog = items::MenuFramePrefabs::BuildSaveSlotDialog(root);
    // The two places are 300 apart, exactly one button width, so wider buttons would overlap and
    // both would claim the same pointer position.
    PlaceSavePointPart(dialog->secondButton->gameObject(), kDialogSecondX, kDialogButtonY,
                       kSavePointButtonWidth, kSavePointButtonHeight);
    PlaceSavePointPart(dialog->firstButton->gameObject(), kDialogFirstX, kDialogButtonY,
                       kSavePointButtonWidth, kSavePointButtonHeight);
}

}  // namespace game
