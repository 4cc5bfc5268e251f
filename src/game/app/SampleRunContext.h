#pragma once

namespace game {

struct RunContext;

// What the sample game's run brings in its run context when a launcher has not set it: the battle preload's
// asset set (every battle look's "body" sprite, and the common group's condition icons), and the mode
// handler type the shared context installs: the title sequence's launcher; and the battle's colour-overlay
// lists and the sprite units' body animations from the data folder (ConditionOverlayFile, UnitAnimationFile).
class SampleRunContext {
public:
    static constexpr const char* kAssetSetKey = "battle_looks";
    static constexpr const char* kLookName = "body";
    static constexpr const char* kCommonName = "condition_icons";
    static constexpr const char* kHandlerTypeName = "TitleSequenceLauncher";

    SampleRunContext() = delete;

    // Gives the context the sample's asset set unless it already holds asset sets, and the handler type
    // unless it names one, and the data folder's colour-overlay lists and body animations unless the context
    // holds some.
    static void Fill(RunContext& context);
};

}  // namespace game
