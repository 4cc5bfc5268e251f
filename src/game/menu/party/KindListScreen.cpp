#include "game/menu/party/KindListScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void KindListScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void KindListScreen::Open(std::shared_ptr<OwnedCharacter> character,
                          std::vector<std::shared_ptr<OwnedCharacter>> all,
                          const std::vector<std::int32_t>& present, const std::vector<std::int32_t>& allIds) {
    gameObject()->SetActive(true);
    character_ = std::move(character);
    entries = BuildNamedEntries(present, allIds);
    characters = std::move(all);
    index_ = 0;
    if (description)
        description->set_text("");
}

const NamedEntry* KindListScreen::Selected() const {
    if (index_ < 0 || static_cast<std::size_t>(index_) >= entries.size())
        return nullptr;
    return &entries[static_cast<std::size_t>(index_)];
}

std::int32_t KindListScreen::CountHolders(std::int32_t id) const {
    return static_cast<std::int32_t>(std::count_if(
        characters.begin(), characters.end(),
        [id](const auto& each) { return each != nullptr && id != 0 && each->GetSavedIntB() == id; }));
}

void KindListScreen::Select(std::int32_t index) {
    if (entries.empty() || index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    index_ = index;
    MarkCurrent(index, entries);
    SetDescriptionText(index, entries, description.get());
    if (onIndexChanged)
        onIndexChanged(index);
}

void KindListScreen::Tick() {
    if (!entries.empty()) {
        const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down) ||
                           Pressed(InputAction::Left) || Pressed(InputAction::Right);
        repeat_.TickMenu(fresh, [this] { OnRepeat(); });
    }
    if (Pressed(InputAction::Decide)) {
        if (decideAction)
            decideAction();
    } else if (Pressed(InputAction::Cancel)) {
        if (cancelAction)
            cancelAction();
    }
}

void KindListScreen::OnRepeat() {
    const auto n = static_cast<std::int32_t>(entries.size());
    const bool wrap = repeat_.shrink() == 0.0f;
    const std::int32_t column = index_ % kColumns;
    std::int32_t next = index_;
    if (Held(InputAction::Left)) {
        next = index_ > 0 ? index_ - 1 : (wrap ? n - 1 : 0);
    } else if (Held(InputAction::Right)) {
        next = index_ < n - 1 ? index_ + 1 : (wrap ? 0 : n - 1);
    } else if (Held(InputAction::Up)) {
        if (index_ - kColumns >= 0)
            next = index_ - kColumns;
        else if (wrap)  // the column's lowest cell
            next = column + (n - 1 - column) / kColumns * kColumns;
    } else if (Held(InputAction::Down)) {
        if (index_ + kColumns < n)
            next = index_ + kColumns;
        else if (wrap)  // the column's top cell
            next = column;
    } else {
        return;
    }
    PlaySe(2);
    Select(next);
}

}  // namespace game
