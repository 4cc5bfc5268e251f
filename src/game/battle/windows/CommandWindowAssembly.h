#pragma once

namespace eng {
class GameObject;
}

namespace game {

class BattleCommandWindow;

// The button-driven command window put together from its plain parts under a parent: the party and foe
// panels, the command list, the target window, the help panel, the list window (built inactive, so its parts
// wake together once it is whole) and three reels. What the window's owner decides is left to it: where its
// buttons stand, its sounds and record look-ups, its sub-window factories.
class CommandWindowAssembly {
public:
    CommandWindowAssembly() = delete;

    static constexpr float kReelViewportHeight = 300.0f;
    static constexpr int kReelItems = 4;

    static BattleCommandWindow* Build(eng::GameObject* parent);
};

}  // namespace game
