#pragma once

namespace game {

struct RunContext;

// What the sample game's run brings in its run context when a launcher has not set it: the battle preload's
// asset set (every battle look's "body" sprite, and the common group's condition icons).
class SampleRunContext {
public:
    static constexpr const char* kAssetSetKey = "battle_looks";
    static constexpr const char* kLookName = "body";
    static constexpr const char* kCommonName = "condition_icons";

    SampleRunContext() = delete;

    // Gives the context the sample's asset set unless it already holds asset sets.
    static void Fill(RunContext& context);
};

}  // namespace game
