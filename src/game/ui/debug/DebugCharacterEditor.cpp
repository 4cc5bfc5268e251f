#include "game/ui/debug/DebugCharacterEditor.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The id the first link leading from the id reaches; 0 when none does (or there is no run context).
std::int32_t StepAlongLinks(std::int32_t id) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return 0;
    for (const RunContext::IdLink& link : context->idLinks)
        if (link.secondId == id)
            return link.firstId;
    return 0;
}

}  // namespace

void DebugCharacterEditor::FillCharacterList() {
    characters_ = UserDataManager::Instance().GetCharacters(true);
    if (!characterList)
        return;
    characterList->ClearOptions();
    std::vector<std::string> names;
    for (const auto& character : characters_)
        names.push_back(character != nullptr ? character->GetName() : std::string());
    characterList->AddOptions(names);
    const eng::Ref<DebugCharacterEditor> self(this);
    characterList->onValueChanged.AddListener([self](int) {
        if (self)
            self->OnCharacterChanged();
    });
    characterList->set_value(0);
    OnCharacterChanged();
}

void DebugCharacterEditor::OnCharacterChanged() {
    const int index = characterList ? characterList->value() : 0;
    shown_ = index >= 0 && static_cast<std::size_t>(index) < characters_.size()
                 ? characters_[static_cast<std::size_t>(index)]
                 : nullptr;
}

std::int32_t DebugCharacterEditor::FollowChain(std::int32_t id) {
    std::int32_t last = id;
    // A cycle of links would walk for ever: each id is visited once.
    std::vector<std::int32_t> seen{id};
    for (std::int32_t next = StepAlongLinks(id); next != 0; next = StepAlongLinks(next)) {
        if (std::find(seen.begin(), seen.end(), next) != seen.end())
            break;
        seen.push_back(next);
        last = next;
    }
    return last;
}

std::int32_t DebugCharacterEditor::AdvanceChain(std::int32_t id, std::int32_t steps) {
    for (std::int32_t attempt = 0; attempt < steps; ++attempt) {
        const std::int32_t next = StepAlongLinks(id);
        if (next != 0)
            id = next;
    }
    return id;
}

}  // namespace game
