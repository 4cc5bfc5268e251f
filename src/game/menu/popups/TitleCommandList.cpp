/*
 * Builds the menu's buttons from command entries, shows one of four button groups at a time and
 * keeps a shared cursor on the chosen button. After ShowGroupFor switches groups, RefreshVisible
 * has to run, because cursor positions are indices into the visible list and not into the full one
 * that Build fills. The button callbacks turn a command type into such a position and move the
 * cursor there; a click also passes the type on to decideAction.
 */
#include "game/menu/popups/TitleCommandList.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// The group (0 to 3) a type's button goes to in the first pass; -1 for the types built after (20, 21) or
// never (16, 17, above 21).
std::int32_t GroupOfType(std::int32_t type) {
    if (type >= 1 && type <= 5)
        return 0;
    if (type >= 6 && type <= 11)
        return 1;
    if ((type >= 12 && type <= 15) || type == 18)
        return 2;
    if (type == 19)
        return 3;
    return -1;
}
}  // namespace

// Creation order fixes the order of allButtons_, which RefreshVisible keeps, and so the cursor
// positions too. Entries 12, 20, 13 become buttons 12, 13, 20, because type 20 waits for the
// second pass. An entry whose button cannot be made is left out.
void TitleCommandList::Build(const std::vector<title::TitleCommandRecord>& entries) {
    allButtons_.clear();
    const auto container = [this](std::int32_t group) -> eng::GameObject* {
        return layout ? layout->groups[static_cast<std::size_t>(group)].get() : nullptr;
    };
    const auto add = [this](TitleCommandButton* button) {
        if (button != nullptr)
            allButtons_.emplace_back(button);
    };
    for (const title::TitleCommandRecord& entry : entries)
        if (const std::int32_t group = GroupOfType(entry.command); group >= 0)
            add(CreateButton(container(group), entry));
    // Each group's back button after its others: 20 leaves group 3, 21 group 4.
    for (const auto& [type, group] : {std::pair{20, 2}, {21, 3}})
        for (const title::TitleCommandRecord& entry : entries)
            if (entry.command == type) {
                add(CreateButton(container(group), entry));
                break;
            }
    // Null buttons were dropped by add, so front() is the first button really created. Without one
    // no cursor is made here, which is why the cursor methods test cursor_ first.
    if (!allButtons_.empty())
        cursor_ = MenuCursor::Create(allButtons_.front()->GetCursorAnchor(), false);
}

TitleCommandButton* TitleCommandList::CreateButton(eng::GameObject* container,
                                                   const title::TitleCommandRecord& entry) {
    if (!eng::Alive(container))
        return nullptr;
    // The key is mapped to an asset name first; an empty name or a loader that does not exist yet
    // ends in the same logged error as a prefab that is not loaded.
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kButtonGroup, kButtonKey);
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && !name.empty()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(kButtonGroup, name)
            : nullptr;
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("TitleCommandList: the button prefab {}/{} is not loaded", kButtonGroup, kButtonKey));
        return nullptr;
    }
    eng::GameObject* copy = eng::PrefabCatalog::Instantiate(prefab, container->transform());
    auto* button = copy->GetComponent<TitleCommandButton>();
    if (button == nullptr)
        return nullptr;
    // Initialize resets the label, so it has to come before Setup, which writes the entry's text.
    // Both callbacks capture this list, so it must still exist whenever the button reports.
    button->Initialize();
    button->Setup(
        entry, [this](std::int32_t type) { OnButtonSelected(type); },
        [this](std::int32_t type) { OnButtonDecided(type); });
    return button;
}

// A type with no visible button gives 0, the same as the first button, and among duplicates the
// last one wins because the loop runs to the end. With visible types 6, 7 and 9, type 7 gives 1
// and type 12 gives 0.
std::int32_t TitleCommandList::VisiblePositionOf(std::int32_t type) const {
    std::int32_t position = 0;
    for (std::size_t i = 0; i < visibleButtons_.size(); ++i)
        if (visibleButtons_[i] && visibleButtons_[i]->commandType() == type)
            position = static_cast<std::int32_t>(i);
    return position;
}

void TitleCommandList::OnButtonSelected(std::int32_t type) {
    SetCursorIndex(VisiblePositionOf(type));
}

void TitleCommandList::OnButtonDecided(std::int32_t type) {
    // The position is looked up before the action runs, since the action may switch groups and
    // refresh the visible list.
    SetCursorIndex(VisiblePositionOf(type));
    if (decideAction) {
        // A copy is run because the action may assign decideAction, for instance through
        // EnableAll, which would destroy the function while it is still executing.
        const TypeAction action = decideAction;
        action(type);
    }
    PlaySe(type == 9 || type == 20 || type == 21 ? kBackSound : kDecideSound);
}

void TitleCommandList::EnableAll() {
    decideAction = [](std::int32_t) {};
    for (const eng::Ref<TitleCommandButton>& button : allButtons_) {
        if (!button)
            continue;
        button->SetComponentEnabled(true);
        button->SetInteractable(true);
        button->ReleaseLock();
    }
    // The lock is shared by buttons outside this list as well, so it is cleared even if none of
    // the buttons above held it.
    TitleCommandButton::ClearLock();
}

// A button counts when both its own component and its inner Button are active and enabled, so the
// buttons of hidden groups drop out. The cursor index is not adjusted here; it has to be set again
// afterwards.
void TitleCommandList::RefreshVisible() {
    visibleButtons_.clear();
    for (const eng::Ref<TitleCommandButton>& button : allButtons_)
        if (button && button->isActiveAndEnabled() && button->button && button->button->isActiveAndEnabled())
            visibleButtons_.push_back(button);
}

void TitleCommandList::ShowGroupFor(std::int32_t type) {
    std::int32_t shown = -1;
    switch (type) {
        case 3:
            shown = 1;
            break;
        case 4:
        case 21:
            shown = 2;
            break;
        case 9:
        case 20:
            shown = 0;
            break;
        case 12:
            shown = 3;
            break;
        default:
            return;
    }
    // For type 4 shown is 2, so group 2 is switched on and groups 0, 1 and 3 off. The visible list
    // still describes the former group after this.
    for (std::int32_t group = 0; group < 4; ++group)
        SetGroupVisible(group, group == shown);
}

void TitleCommandList::SetGroupVisible(std::int32_t group, bool visible) {
    if (!layout || group < 0 || group > 3)
        return;
    eng::GameObject* container = layout->groups[static_cast<std::size_t>(group)].get();
    UiExtensions::SetObjectActive(container, visible);
    SetChildrenActive(container, visible);
}

void TitleCommandList::SetChildrenActive(eng::GameObject* parent, bool active) {
    if (!eng::Alive(parent))
        return;
    for (eng::Transform* child : parent->transform()->children())
        UiExtensions::SetObjectActive(child->gameObject(), active);
}

void TitleCommandList::MoveCursorTo(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= visibleButtons_.size() || !cursor_)
        return;
    const eng::Ref<TitleCommandButton>& button = visibleButtons_[static_cast<std::size_t>(index)];
    if (button && eng::Alive(button->GetCursorAnchor()))
        cursor_->transform()->SetParent(button->GetCursorAnchor()->transform(), false);
}

void TitleCommandList::SetCursorIndex(std::int32_t index) {
    // The index is stored even when it is out of range: with three visible buttons, index 5 is
    // kept while MoveCursorTo leaves the cursor under its former anchor.
    cursorIndex_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
    MoveCursorTo(index);
}

void TitleCommandList::PlaceCursor(bool first, bool top, bool second) {
    SetCursorIndex(second ? 1 : first ? 0 : top ? rememberedTop_ : rememberedSecond_);
}

void TitleCommandList::RememberIndex(bool top) {
    (top ? rememberedTop_ : rememberedSecond_) = cursorIndex_;
}

void TitleCommandList::SetRememberedIndices(std::int32_t top, std::int32_t second) {
    rememberedTop_ = top;
    rememberedSecond_ = second;
}

TitleCommandButton* TitleCommandList::ButtonOf(std::int32_t type) const {
    for (const eng::Ref<TitleCommandButton>& button : allButtons_)
        if (button && button->commandType() == type)
            return button.get();
    return nullptr;
}

void TitleCommandList::SetTypeEnabled(std::int32_t type, bool enabled) {
    TitleCommandButton* button = ButtonOf(type);
    if (button == nullptr)
        return;
    button->set_enabledFlag(enabled);
    button->ApplyEnabledColor(enabled);
}

void TitleCommandList::PlaceCursorForSecondGroup() {
    const bool open = SystemDataStore::Instance().HasAnyCounter() && SaveManager::Instance().HasAnySave();
    // When open, the stored index stays and just the cursor's parent is updated to the button now
    // at that position.
    if (!open)
        SetCursorIndex(1);
    else
        MoveCursorTo(cursorIndex_);
}

void TitleCommandList::AlignMarker(eng::GameObject* target) {
    if (!layout || !layout->marker)
        return;
    eng::Transform* markerTransform = layout->marker->transform();
    // Null stands for the marker's own object, so its height stays while x and z become 0. A
    // target that is not null but no longer alive leaves the marker untouched.
    if (target == nullptr)
        target = layout->marker->gameObject();
    else if (!eng::Alive(target))
        return;
    markerTransform->set_localPosition({0.0f, target->transform()->localPosition().y, 0.0f});
}

void TitleCommandList::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
