/*
 * Moves a panel between its closed and open states, with requests applied in Update.
 */
#include "game/battle/windows/TwoStatePanel.h"

namespace game {

void TwoStatePanel::Init() {
    stateMachine.AddState(0, [this] { OnEnterClosed(); });
    stateMachine.AddState(
        1, [this] { OnEnterOpen(); }, [this] { OnUpdateOpen(); });
}

void TwoStatePanel::Setup() {
    set_enabled(false);
    Init();
    stateMachine.ChangeState(0);
    requestedState = 0;
}

void TwoStatePanel::Update() {
    stateMachine.Update();
    // Compared after the state's own frame, so a request made during that frame is applied in the
    // same Update.
    if (requestedState != stateMachine.CurrentKey())
        stateMachine.ChangeState(requestedState);
}

}  // namespace game
