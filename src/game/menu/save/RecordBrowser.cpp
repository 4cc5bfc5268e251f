/*
 * Runs a record browser through a two-state machine and decides which sub-items of a record may
 * show. Init has to come first, since it creates the state machine; Open then stores the sprite
 * and the request and asks for state 1, where ShowDetail fills the detail area and the list from
 * them. A clicked list row travels through OnListRow to the detail area. Close hides everything
 * without touching the state, and Update brings the machine into line with requestedState.
 */
#include "game/menu/save/RecordBrowser.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// Upper bound for the kind part of a code; ReadCode checks against it before casting to the enum.
constexpr std::int32_t kHighestVariableKind = static_cast<std::int32_t>(ScriptVariableKind::VScalar);

// Falls back to an empty text while no message table exists, so Init can run without one.
std::string BrowserText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

}  // namespace

// --- availability --------------------------------------------------------------------------------------

std::optional<std::int32_t> RecordAvailability::ReadCode(std::int32_t code) {
    // Code 515 splits into kind 2 and index 3. A small negative code such as -1 truncates to kind
    // 0 but leaves index -1, which is why the index is checked for its sign too.
    const std::int32_t kind = code / 256;
    const std::int32_t index = code % 256;
    if (kind < 0 || kind > kHighestVariableKind || index < 0)
        return std::nullopt;
    try {
        return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(kind), index);
    } catch (const eng::Exception&) {
        // The store refuses an address it does not hold: the code names no variable.
        return std::nullopt;
    }
}

// Settles the unlock question first, then the hide question. In each, an override from the variant
// rules replaces the entry's own code completely, so that code is not even read.
bool RecordAvailability::IsAvailable(const RecordAvailabilityEntry& entry) {
    const VariantRules& rules = ServiceHub::Instance().GetVariantRules();
    bool unlocked = false;
    // Tests whether an override is present, not its value: an override of false locks the entry
    // even when its unlock code would open it.
    if (const std::optional<bool> unlock = rules.GetRecordUnlockOverride(entry.id)) {
        unlocked = *unlock;
    } else if (entry.unlockCode <= 0) {
        unlocked = true;
    } else {
        const std::optional<std::int32_t> value = ReadCode(entry.unlockCode);
        unlocked = value.has_value() && *value != 0;
    }
    if (const std::optional<bool> hidden = rules.GetRecordHiddenOverride(entry.id))
        return unlocked && !*hidden;
    if (entry.hideCode <= 0)
        return unlocked;
    const std::optional<std::int32_t> value = ReadCode(entry.hideCode);
    // Only a readable value other than 1 lets the entry show: 0 or 2 keeps it visible, while 1 or
    // an unreadable code hides it.
    return unlocked && value.has_value() && *value != 1;
}

// --- summary and icons ---------------------------------------------------------------------------------

void RecordSummaryView::Show(const BrowsableRecord* entry) {
    // Returns before the texts and the icon row are touched, so behind the hidden root they keep
    // the previous record's content.
    if (entry == nullptr || !entry->valid) {
        UiExtensions::SetObjectActive(root.get(), false);
        return;
    }
    UiExtensions::SetObjectActive(root.get(), true);
    UiExtensions::SetTextSafe(nameText.get(), entry->name);
    UiExtensions::SetTextSafe(valueTextA.get(), std::to_string(entry->values[2]));
    UiExtensions::SetTextSafe(valueTextB.get(), std::to_string(entry->values[6]));
    UiExtensions::SetTextSafe(valueTextC.get(), std::to_string(entry->values[3]));
    UiExtensions::SetTextSafe(valueTextD.get(), std::to_string(entry->values[7]));
    std::vector<RecordAvailabilityEntry> available;
    for (const RecordAvailabilityEntry& item : entry->subItems)
        if (RecordAvailability::IsAvailable(item))
            available.push_back(item);
    // Handed over even when empty, so that sub-items of the record shown before do not linger in
    // the row.
    if (iconRow)
        iconRow->Show(available);
}

void RecordIconView::Reset(SpriteIconSet* iconSet) {
    UiExtensions::SetObjectActive(root.get(), false);
    for (eng::Text* text : {titleText.get(), subTextA.get(), subTextB.get()})
        UiExtensions::SetTextSafe(text, kPlaceholder);
    // Without an icon set the root is still hidden and the texts still reset, but the images keep
    // the sprites they had.
    if (iconSet == nullptr)
        return;
    for (const Icon& icon : icons)
        if (eng::Image* image = icon.image.get(); eng::Alive(image))
            image->set_sprite(iconSet->GetSpriteById(icon.spriteKey));
}

void RecordIconView::SetVisible(bool on) {
    UiExtensions::SetObjectActive(root.get(), on);
}

void RecordIconPanel::BuildIcons() {
    // Releasing first keeps a repeated call from leaving two icon sets under the panel.
    ReleaseIcons();
    eng::GameObject* made = CopyNamedPrefab(kIconSetGroup, kIconSetKey, gameObject());
    SpriteIconSet* iconSet = made != nullptr ? made->GetComponent<SpriteIconSet>() : nullptr;
    if (iconSet != nullptr) {
        iconSet->Build();
        iconSet_ = iconSet;
    } else {
        eng::Debug::LogWarning(fmt::format("{}: no icon set from the prefab {}/{}; the icons show nothing",
                                           TypeName(), kIconSetGroup, kIconSetKey));
        // A copy lacking the component is never stored in iconSet_, so ReleaseIcons could not find
        // it later; it has to be destroyed here.
        if (made != nullptr)
            eng::Object::Destroy(made);
    }
    if (RecordIconView* shown = view.get(); eng::Alive(shown))
        shown->Reset(iconSet);
}

void RecordIconPanel::ReleaseIcons() {
    // Release runs while the set is still alive, before its object is destroyed. Clearing the
    // reference afterwards makes a second call do nothing.
    if (SpriteIconSet* made = iconSet_.get(); eng::Alive(made)) {
        made->Release();
        eng::Object::Destroy(made->gameObject());
    }
    iconSet_ = nullptr;
}

void RecordIconPanel::OnDestroy() {
    // Unlike ReleaseIcons, this does not destroy the set's object, which was made under the panel
    // itself.
    if (SpriteIconSet* made = iconSet_.get(); eng::Alive(made))
        made->Release();
    iconSet_ = nullptr;
}

// --- the browser ---------------------------------------------------------------------------------------

void RecordBrowser::Init() {
    for (eng::Text* text : {captionFirst.get(), captionSecond.get()}) {
        // The captions stay hidden while colour and text change and are switched on again once
        // both are set.
        UiExtensions::SetObjectActive(text != nullptr ? text->gameObject() : nullptr, false);
        if (eng::Alive(text))
            text->set_color(UiColorTable::GetColor(UiColorTable::kCaption));
    }
    UiExtensions::SetTextSafe(captionFirst.get(), BrowserText(kCaptionFirst));
    UiExtensions::SetTextSafe(captionSecond.get(), BrowserText(kCaptionSecond));
    for (eng::Text* text : {captionFirst.get(), captionSecond.get()})
        UiExtensions::SetObjectActive(text != nullptr ? text->gameObject() : nullptr, true);
    BuildStates();
    if (RecordDetailArea* area = detail.get(); eng::Alive(area)) {
        UiExtensions::SetObjectActive(area->picture ? area->picture->gameObject() : nullptr, false);
        UiExtensions::SetObjectActive(area->secondPart.get(), false);
        // An existing cursor is kept, so running Init again does not create another. Without a
        // cursorParent the detail area's own object serves as parent.
        if (!area->cursor)
            area->cursor =
                MenuCursor::Create(area->cursorParent ? area->cursorParent.get() : area->gameObject(), false);
        if (area->cursor)
            area->cursor->gameObject()->SetActive(false);
        area->ClearRows();
    }
    if (list)
        list->Reset();
    if (backButton)
        backButton->Bind(BrowserText(MessageKeys::Back), [this] { OnBack(); });
    states_->ChangeState(0);
    requestedState = 0;
    Close();
}

// The handlers capture this; the machine holding them is owned by the browser through states_.
void RecordBrowser::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(0, [this] { HideParts(); });
    states_->AddState(
        1, [this] { ShowDetail(); }, [] {});
}

void RecordBrowser::Open(eng::Sprite* sprite, Request request) {
    // Sprite and request must be stored before the state change, because ShowDetail reads both.
    sprite_ = sprite;
    request_ = std::move(request);
    UiExtensions::SetObjectActive(gameObject(), true);
    isOpen_ = true;
    if (states_)
        states_->ChangeState(1);
    // Set along with the machine's state; if it stayed 0, the next Update would switch back and
    // hide the parts.
    requestedState = 1;
}

void RecordBrowser::Close() {
    UiExtensions::SetObjectActive(gameObject(), false);
    isOpen_ = false;
    // Called directly because closing changes no state, so no state handler would hide the parts.
    HideParts();
}

void RecordBrowser::OnBack() {
    PlaySe(kBackSound);
    Close();
}

void RecordBrowser::HideParts() {
    UiExtensions::SetObjectActive(extra.get(), false);
    UiExtensions::SetObjectActive(detail ? detail->gameObject() : nullptr, false);
    UiExtensions::SetObjectActive(list ? list->gameObject() : nullptr, false);
}

void RecordBrowser::ShowDetail() {
    if (RecordDetailArea* area = detail.get(); eng::Alive(area)) {
        UiExtensions::SetObjectActive(area->gameObject(), true);
        if (eng::Image* picture = area->picture.get(); eng::Alive(picture)) {
            picture->gameObject()->SetActive(true);
            picture->set_sprite(sprite_.get());
        }
        UiExtensions::SetObjectActive(area->secondPart.get(), true);
        area->Fill(request_.defaultRecord, request_.secondList, request_.records, request_.passedValue,
                   request_.flag);
    }
    if (RecordListPanel* panel = list.get(); eng::Alive(panel)) {
        UiExtensions::SetObjectActive(panel->gameObject(), true);
        panel->Fill(request_.defaultRecord, request_.secondList, request_.records, true,
                    [this](std::int32_t a, std::int32_t b) { OnListRow(a, b); });
        // Order matters: ResetHighlight clears the selection, so Select has to follow it.
        panel->ResetHighlight();
        panel->Select(FindSelected());
    }
}

void RecordBrowser::OnListRow(std::int32_t a, std::int32_t b) {
    if (detail)
        detail->Forward(a, b);
}

void RecordBrowser::Update() {
    if (!states_)
        return;
    // The current state updates first, so a requestedState written during that update is applied
    // in the same call. HasCurrentState is tested before the key is read.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState)
        states_->ChangeState(requestedState);
}

// Reports 0 before Init as well, when there is no machine yet.
std::int32_t RecordBrowser::CurrentState() const {
    return states_ ? states_->CurrentKey() : 0;
}

std::shared_ptr<const BrowsableRecord> RecordBrowser::FindSelected() const {
    if (request_.selectedId <= 0)
        return request_.defaultRecord;
    // Null entries are skipped and the first record with the id wins if several share it. The
    // result can be null when the request carries no default record.
    for (const std::shared_ptr<const BrowsableRecord>& record : request_.records)
        if (record && record->id == request_.selectedId)
            return record;
    return request_.defaultRecord;
}

void RecordBrowser::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
