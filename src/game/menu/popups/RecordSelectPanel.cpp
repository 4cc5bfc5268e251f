/*
 * Sets up a record list over two frames and turns row picks, the decide button and the detail
 * toggle into callbacks and text changes. A row's pick and a decide both end in ForwardSelection,
 * the pick with the row's own id and the decide with the entry under cursorIndex. entryIds and
 * cursorIndex are public and filled from outside, so the index is checked against the list at each
 * use. Handlers that outlive a call hold a Ref to the panel and do nothing once it is gone.
 */
#include "game/menu/popups/RecordSelectPanel.h"

#include <cstddef>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

eng::Routine RecordSelectPanel::SetupRoutine(Decided decided, std::int32_t kind) {
    const eng::Ref<RecordSelectPanel> self = this;
    decided_ = std::move(decided);
    kind_ = kind;
    detailShown_ = false;
    ResetViewAndList();
    if (fieldActor)
        MakeElement();
    co_yield nullptr;
    // The panel may have been destroyed during the yielded frame, so members are reached only
    // through self from here on.
    if (!self)
        co_return;
    if (self->cursorParent) {
        self->cursor_ = MenuCursor::Create(self->cursorParent.get(), false);
        if (MenuCursor* made = self->cursor_.get())
            UiExtensions::SetObjectActive(made->gameObject(), false);
    }
    LabeledButton::BindClick(self->decideButton.get(), [self] {
        if (self)
            self->OnDecide();
    });
    if (self->detailButton)
        LabeledButton::BindClick(self->detailButton->button.get(), [self] {
            if (self)
                self->OnDetailToggle();
        });
}

void RecordSelectPanel::ResetViewAndList() {
    for (const eng::Ref<eng::Text>& label : labels)
        if (label)
            label->set_text("");
    for (const eng::Ref<eng::GameObject>& part : parts)
        UiExtensions::SetObjectActive(part.get(), true);
    cursorIndex = 0;
    const eng::Ref<RecordSelectPanel> self = this;
    // A pick goes straight to the callback: it does not move cursorIndex, and unlike OnDecide it
    // does not filter out id 0.
    rowPicked = [self](std::int32_t id) {
        if (self)
            self->ForwardSelection(id);
    };
}

void RecordSelectPanel::MakeElement() {
    const auto known = kindKeys.find(kind_);
    // With the key "Item" for the kind and the suffix "List" this gives "ItemList"; a kind without
    // an entry gives the suffix alone.
    const std::string key = (known != kindKeys.end() ? known->second : std::string()) + elementSuffix;
    eng::GameObject* element = CopyNamedPrefab(elementGroup, key, fieldActor.get());
    if (element == nullptr) {
        eng::Debug::LogError(
            fmt::format("RecordSelectPanel: the element {}/{} is not loaded", elementGroup, key));
        // A missing element does not stop the set-up, which still makes the cursor and hooks the
        // buttons.
        return;
    }
    UiExtensions::SetObjectActive(element, false);
    elements_.emplace_back(element);
}

void RecordSelectPanel::ForwardSelection(std::int32_t id) const {
    if (decided_)
        decided_(id);
}

void RecordSelectPanel::OnDecide() const {
    if (cursorIndex < 0 || static_cast<std::size_t>(cursorIndex) >= entryIds.size())
        return;
    const std::int32_t id = entryIds[static_cast<std::size_t>(cursorIndex)];
    if (id != 0)
        ForwardSelection(id);
}

void RecordSelectPanel::OnDetailToggle() {
    // The flag flips even when the cursor is at no entry; the description is then emptied, while
    // the icon and the sound still follow.
    detailShown_ = !detailShown_;
    const bool atEntry = cursorIndex >= 0 && static_cast<std::size_t>(cursorIndex) < entryIds.size();
    const std::optional<RecordTexts> texts =
        atEntry ? (textsOf ? textsOf : ContentTexts)(entryIds[static_cast<std::size_t>(cursorIndex)])
                : std::nullopt;
    std::string shown;
    // An extra text of nothing but spaces, tabs and line breaks counts as missing, so the
    // description stays up although the flag and the icon have turned.
    if (texts)
        shown = detailShown_ && texts->extra.find_first_not_of(" \t\r\n") != std::string::npos
                    ? texts->extra
                    : texts->description;
    if (description)
        description->set_text(shown);
    if (detailIcon)
        detailIcon->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, detailShown_ ? 180.0f : 0.0f));
    PlaySe(kAcceptSound);
}

std::optional<RecordSelectPanel::RecordTexts> RecordSelectPanel::ContentTexts(std::int32_t id) {
    if (!MasterData::HasInstance())
        return std::nullopt;
    const ContentRecord* record = MasterData::Instance()->Get<ContentRecord>(id);
    // The item is built only to have it word the two texts; it is not added to anything here.
    const std::shared_ptr<OwnedItem> item =
        record != nullptr ? PartyRules::CreateOwnedItem(record, 0) : nullptr;
    if (!item)
        return std::nullopt;
    return RecordTexts{item->GetDescription(), item->GetParameterText()};
}

std::function<void()> RecordSelectPanel::ValueForwarder(std::function<void(std::int32_t)> action,
                                                        std::int32_t value, bool withSound) {
    const eng::Ref<RecordSelectPanel> self = this;
    // The closure owns the action and the value, so it can be kept after this call. The sound
    // comes first, so the panel is not touched again after an action that may destroy it.
    return [self, action = std::move(action), value, withSound] {
        if (!self)
            return;
        if (withSound)
            self->PlaySe(kAcceptSound);
        if (action)
            action(value);
    };
}

void RecordSelectPanel::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
