#include "game/menu/grids/ItemUsePromptScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/StateFacadeA.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool PromptPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

// Down and up move the cursor over count places, wrapping; true when it moved.
bool MovedByKeys(MenuCursor& cursor, std::int32_t count) {
    if (count <= 0)
        return false;
    if (PromptPressed(InputAction::Down))
        cursor.Next(nullptr, count, true);
    else if (PromptPressed(InputAction::Up))
        cursor.Prev(nullptr, count, true);
    else
        return false;
    return true;
}
}  // namespace

void ItemUsePromptScreen::Initialize() {
    EntrySelectScreen::Initialize();
}

void ItemUsePromptScreen::Open() {
    open_ = true;
    // The cursors are made on first use: their prefab comes with the interface's start-up set.
    EnsureCursor(gameObject(), entryCursor);
    EnsureCursor(gameObject(), memberCursor);
    BindList(nullptr, GetEntryItems());
    SetCurrentEntry(std::nullopt);
    ResetView();
    if (eng::Alive(memberCursor.get()))
        memberCursor->SetIndex(0);
    UiExtensions::SetObjectActive(root.get(), true);
    StartCoroutine(OpenTransition([this] { RequestState(1); }));
}

void ItemUsePromptScreen::Close() {
    if (!open_) {
        RequestState(0);
        return;
    }
    open_ = false;
    RequestState(0);
    StartCoroutine(CloseTransition(nullptr));
}

void ItemUsePromptScreen::FillRow(eng::GameObject* /*row*/, std::int32_t /*index*/) {}

void ItemUsePromptScreen::OnEnterState0() {
    UiExtensions::SetObjectActive(root.get(), false);
}

void ItemUsePromptScreen::OnEnterState1() {
    UiExtensions::SetObjectActive(root.get(), true);
    ShowEntry();
}

void ItemUsePromptScreen::OnUpdateState1() {
    MenuCursor* cursor = entryCursor.get();
    const auto count = static_cast<std::int32_t>(entries().size());
    if (!eng::Alive(cursor) || pending())
        return;
    if (PromptPressed(InputAction::Decide) && count > 0) {
        const std::int32_t index = std::clamp(cursor->Index(), 0, count - 1);
        SelectRow(index, entries());
        SetCurrentEntry(entries()[static_cast<std::size_t>(index)]);
        SetPending(true);
        StartCoroutine(LoadEntrySprites(*currentEntry(), [this] {
            SetPending(false);
            RequestState(5);
        }));
    } else if (PromptPressed(InputAction::Cancel)) {
        SetCurrentEntry(std::nullopt);
        StateFacadeA::Instance().Finish();
    } else if (MovedByKeys(*cursor, count)) {
        ShowEntry();
    }
}

void ItemUsePromptScreen::OnEnterState5() {
    const EntryView view = BuildEntryView(currentEntry().has_value() ? &*currentEntry() : nullptr);
    UiExtensions::SetTextSafe(captionLabel.get(), view.caption);
    UiExtensions::SetSpriteSafe(pictureImage.get(), view.picture);
    ShowMember();
}

void ItemUsePromptScreen::OnUpdateState5() {
    MenuCursor* cursor = memberCursor.get();
    if (!eng::Alive(cursor))
        return;
    const auto count = static_cast<std::int32_t>(GetPartyMembers().size());
    if (PromptPressed(InputAction::Decide)) {
        StateFacadeA::Instance().Finish();
    } else if (PromptPressed(InputAction::Cancel)) {
        ClearSelection(entries());
        SetCurrentEntry(std::nullopt);
        RequestState(1);
    } else if (MovedByKeys(*cursor, count)) {
        ShowMember();
    }
}

void ItemUsePromptScreen::ShowEntry() {
    const std::int32_t index = eng::Alive(entryCursor.get()) ? entryCursor->Index() : 0;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < entries().size();
    UiExtensions::SetTextSafe(entryLabel.get(),
                              inside ? entries()[static_cast<std::size_t>(index)].name : "");
    SetDescription(index, entries(), descriptionObject.get(), descriptionLabel.get(), false, nullptr);
}

void ItemUsePromptScreen::ShowMember() {
    const std::int32_t index = eng::Alive(memberCursor.get()) ? memberCursor->Index() : 0;
    const auto members = GetPartyMembers();
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < members.size();
    const std::shared_ptr<OwnedCharacter> member =
        inside ? members[static_cast<std::size_t>(index)] : nullptr;
    UiExtensions::SetTextSafe(memberLabel.get(), member != nullptr ? member->GetName() : std::string());
}

}  // namespace game
