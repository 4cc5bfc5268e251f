#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample's key-driven battle menu: the menu's own layout, with each row of its spell and skill list given
// a face the pointer takes. The headless engine lays nothing out, so the rows stand on the sample's 1920 x
// 1080 screen in a column from (960, 800) down, a row's height apart, clear of the windows the menu shows
// beside the list; rows past the screen's foot are made but have no place a pointer reaches. A click on a row
// puts the list's cursor on it, a click on the row under the cursor decides it.
class SampleBattleMenuPrefab {
public:
    SampleBattleMenuPrefab() = delete;

    static constexpr float kEntryRowX = 960.0f;
    static constexpr float kEntryRowTopY = 800.0f;
    static constexpr float kEntryRowWidth = 200.0f;
    static constexpr float kEntryRowHeight = 60.0f;

    static void Build(eng::GameObject* root);
};

}  // namespace game
