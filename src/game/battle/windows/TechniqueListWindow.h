#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/battle/windows/BattleSubWindows.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleCommandEntryList;

// The command window's technique window over the battle command entry list: its set-up makes the list's
// rows, Open fills the list with the member's entries of the command and shows it, the list's decision is
// the chosen records (kept in chosenRecords and handed to the command window), the confirm input decides the
// entry under the cursor, and Close hides the list and puts it back in its idle state. Without a list it
// opens nothing and chooses nothing. Main thread only.
class TechniqueListWindow final : public TechniqueWindow {
public:
    eng::Ref<BattleCommandEntryList> entryList;

    // The window in place of its prefab, on root: the list with its view, a holder for its rows and one for
    // its cursors, each row a plain cost entry row.
    static TechniqueListWindow* Build(eng::GameObject* root);

    eng::Routine SetupRoutine() override;
    void Open(BattleUnit* actor, const MasterRecord* command, ChosenCallback onChosen) override;
    void Refresh() override;
    void Close() override;
    void UpdateFrame() override;

    std::string TypeName() const override { return "TechniqueListWindow"; }
};

}  // namespace game
