#pragma once

#include <array>
#include <cstdint>

namespace eng {
class GameObject;
}

namespace game {

// The battle result window's prefabs as the sample builds them by code: the window with its page view (the
// points, a gain row per party place, a detail page with a row per shown parameter kind), its items page and
// its growth list; and the list's two row kinds.
class ResultWindowPrefab {
public:
    ResultWindowPrefab() = delete;

    static constexpr std::int32_t kGainRows = 4;
    static constexpr std::int32_t kItemRows = 8;
    // The parameter kinds of the detail page's rows: level, HP, MP and four battle values.
    static constexpr std::array<std::int32_t, 7> kDetailKinds{1, 2, 3, 4, 5, 6, 7};

    static void BuildWindow(eng::GameObject* root);
    // The button-driven result screen: the points, a gain row per party place and the detail page.
    static void BuildScreen(eng::GameObject* root);
    static void BuildGainedEntryRow(eng::GameObject* root);
    static void BuildGrowthTextRow(eng::GameObject* root);
};

}  // namespace game
