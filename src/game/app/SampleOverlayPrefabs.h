#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's views of the overlay hosts, built by code under the registry's addresses of the prefabs
// the name table names for them in the interface system group: the countdown's read-out (the time-limit
// display's, `SampleTimeLimitPrefabs::BuildDisplay`), the notice's banner (a NoticeBannerPanel over a
// fade text banner), the text sequence overlay's panel (a SequenceLinesPanel over four timed notice lines)
// and the panel overlay's member rename screen (captions, guide strip and four member rows).
class SampleOverlayPrefabs {
public:
    SampleOverlayPrefabs() = delete;

    // Registers each builder under its address (nothing for a name the table or the registry lacks, or an
    // address the catalogue or the store already holds) and the copiers of their components. The hosts load
    // their views when the UI scene starts, which can be before the named prefabs' builders are registered,
    // so start-up calls it before those.
    static void Register();
    static void BuildBanner(eng::GameObject* root);
    static void BuildSequencePanel(eng::GameObject* root);
    static void BuildMemberRename(eng::GameObject* root);
};

}  // namespace game
