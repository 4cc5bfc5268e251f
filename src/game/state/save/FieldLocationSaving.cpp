/*
 * Connects the field location state to the save manager through function hooks, so that saving and
 * loading can reach it.
 */
#include "game/state/save/FieldLocationSaving.h"

#include <memory>
#include <vector>

#include "game/state/field/FieldLocationState.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void FieldLocationSaving::Install() {
    SaveGameHooks& hooks = SaveManager::Instance().Hooks();
    hooks.fieldLocationToJson = [](bool restart) { return FieldLocationState::Instance().ToJson(restart); };
    hooks.readFieldLocation = [](const std::string& text) -> std::function<void()> {
        // Parsing happens now and the assignment later, when the returned step runs. The shared
        // pointer keeps the parsed state alive between the two and lets the step be copied, as
        // std::function requires.
        auto read = std::make_shared<FieldLocationState>(FieldLocationState::Parse(text));
        return [read] { FieldLocationState::Instance().Assign(*read); };
    };
    FieldLocationState::Instance().findFormationSlot = [](std::int32_t slot, bool forward) {
        // The leader moves on to the next (or previous) party member, wrapping round the formation.
        const UserDataManager& user = UserDataManager::Instance();
        return forward ? user.NextOccupiedSlot(slot) : user.PreviousOccupiedSlot(slot);
    };
}

}  // namespace game
