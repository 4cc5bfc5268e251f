#pragma once

namespace eng {
class GameObject;
}

namespace game {

class BattleCommandWindow;

// The button-driven command window put together from its plain parts under a parent: the party and foe
// panels, the command list, the target window, the help panel, the list window (built inactive, so its parts
// wake together once it is whole), three reels and the maker of the equipment change window (a plain window
// with one slot row for each slot kind). What the window's owner decides is left to it: where its buttons
// stand, its sounds and record look-ups, its technique window factory.
class CommandWindowAssembly {
public:
    CommandWindowAssembly() = delete;

    static constexpr float kReelViewportHeight = 300.0f;
    static constexpr int kReelItems = 4;

    static BattleCommandWindow* Build(eng::GameObject* parent);
};

}  // namespace game
