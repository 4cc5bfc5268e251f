/*
 * Shows one master record as a name and a picture and hands that record to a stored action when
 * the row's button is clicked. SetRecord keeps the record and fills the view through SetText and
 * SetSprite. The click listener goes through OnClick, which reads the action and the record at
 * click time, so either can be exchanged later without touching the button.
 */
#include "game/menu/popups/PickerRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/owned/MemberPairPanel.h"
#include "game/menu/popups/PickerRowView.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void PickerRow::Reset() {
    if (PickerRowView* rowView = view.get())
        rowView->Reset();
}

void PickerRow::SetRecord(const MasterRecord* shown) {
    if (shown == nullptr)
        return;
    // Only the pointer is kept, so the record must outlive its use in this row. A name or picture
    // that cannot be found leaves the earlier one in place.
    record_ = shown;
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const std::int32_t linkedId = shown->GetInt06();
    if (const Table23Record* linked = master != nullptr ? master->Get<Table23Record>(linkedId) : nullptr) {
        const std::string& key = linked->GetString0();
        SetText(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
    }
    const std::string group =
        AssetPathTable::IsBuilt() ? AssetPathTable::GetName(shown->GetId(), linkedId, 0) : "";
    SetSprite(items::MemberCard::FindFace(group, owned::MemberPairPanel::kPortraitName));
}

void PickerRow::SetText(const std::string& text) {
    if (PickerRowView* rowView = view.get())
        UiViewUtil::SetText(rowView->nameLabel.get(), text);
}

void PickerRow::SetSprite(const eng::Sprite* sprite) {
    PickerRowView* rowView = view.get();
    if (sprite != nullptr && rowView != nullptr && rowView->picture)
        rowView->picture->set_texture(sprite->texture());
}

// Each call adds a further listener, so a second call would run the action twice per click;
// set_onClick exchanges the action alone.
void PickerRow::SetCallback(RecordAction callback) {
    onClick_ = std::move(callback);
    AddClickListener();
}

void PickerRow::AddClickListener() {
    if (eng::Button* clickTarget = button.get())
        clickTarget->onClick.AddListener([this] { OnClick(); });
}

void PickerRow::SetMarked(bool marked) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked);
}

void PickerRow::SetSelected(bool selected) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
    // Kept beside the animator flag so that selected() can answer without asking the animator; the
    // marked state has no such copy.
    selected_ = selected;
}

void PickerRow::OnClick() {
    if (onClick_) {
        // A copy: the action may set the row up again.
        const RecordAction action = onClick_;
        action(record_);
    }
}

}  // namespace game::popups
