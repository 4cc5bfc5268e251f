#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class IEventScriptProvider;
class ScriptContext;

// The main table's commands that open and close the field popup, load, start and wait for object scripts,
// and hand their operands to the field's script and object providers: field settings and actions, field
// features, the text panel and pictures. The popup is the shake controller: its offset goes to the script
// provider held at the time of each frame, and a request to keep it is parked in ShakeRequests.
class ObjectScriptControlCommands {
public:
    static constexpr std::string_view kShowPopup = "ShowPopup";
    static constexpr std::string_view kRunObjectScripts = "RunObjectScripts";
    static constexpr std::string_view kWaitObjectScripts = "WaitObjectScripts";
    static constexpr std::string_view kStartObjectScript = "StartObjectScript";
    static constexpr std::string_view kRunUiRoutine = "RunUiRoutine";
    static constexpr std::string_view kSetObjectValue = "SetObjectValue";
    static constexpr std::string_view kSetObjectTarget = "SetObjectTarget";
    static constexpr std::string_view kApplyFieldSetting = "ApplyFieldSetting";
    static constexpr std::string_view kClearFieldSetting = "ClearFieldSetting";
    static constexpr std::string_view kFieldActionA = "FieldActionA";
    static constexpr std::string_view kFieldActionB = "FieldActionB";
    static constexpr std::string_view kEnableFieldFeature = "EnableFieldFeature";
    static constexpr std::string_view kSetFieldFeatureFlag = "SetFieldFeatureFlag";
    static constexpr std::string_view kShowTextPanel = "ShowTextPanel";
    static constexpr std::string_view kShowPicture = "ShowPicture";
    static constexpr std::string_view kHidePicture = "HidePicture";

    // The popup's shake pattern by index 2 * ints 1 + ints 2, and a picture's value by ints 5.
    static constexpr std::array<std::int32_t, 6> kPopupTable{0, 1, 2, 3, 4, 5};
    static constexpr std::array<std::int32_t, 4> kPictureTable{0, 1, 2, 3};
    static constexpr float kPopupInterval = 1.0f / 30.0f;

    // Ints 0 the open flag (0 closes and drops a parked request), 1 and 2 the pattern index parts (ints 2 =
    // w: the interval 1/30 / (w + 1), 1/30 for w = -1), 4 the keep flag; floats 0 a speed factor (0: none).
    // A pattern outside the table is an index error naming the command. 0.
    static std::int32_t ShowPopup(ScriptContext& context);
    // First frame: the binding list's pending action, the loaded object scripts started, the field's
    // control off (not during a prefixed event); 0 with ints 0 = 1, else 1. With no object script loaded
    // the start is a warning in the log and the wait ends on the next frame. A script error of the pending
    // action is logged and the command ends (0).
    static std::int32_t RunObjectScripts(ScriptContext& context);
    // 1 while an object script runs; then the field's control on again (not during a prefixed event), 0.
    static std::int32_t WaitObjectScripts(ScriptContext& context);
    // Ints 0 the object context's slot number, 1 the object id, 2 the start position.
    static std::int32_t StartObjectScript(ScriptContext& context);
    // First frame: the UI component's routine starts (mode on for ints 0 = 0), 1; then 1 while it runs, 0
    // once it has ended or when no component is there.
    static std::int32_t RunUiRoutine(ScriptContext& context);
    static std::int32_t SetObjectValue(ScriptContext& context);
    // Ints 0 = 1: the single target ints 1; else the pair (ints 1, ints 0).
    static std::int32_t SetObjectTarget(ScriptContext& context);
    static std::int32_t ApplyFieldSetting(ScriptContext& context);
    static std::int32_t ClearFieldSetting(ScriptContext& context);
    static std::int32_t FieldActionA(ScriptContext& context);
    static std::int32_t FieldActionB(ScriptContext& context);
    static std::int32_t EnableFieldFeature(ScriptContext& context);
    // The flag is ints 0 == 0.
    static std::int32_t SetFieldFeatureFlag(ScriptContext& context);
    // The non-empty texts; codes 3, then 13 (ints 1 = 0), 8 (ints 2 = 1), 12 and 11 (ints 3 = 1); floats 0
    // the seconds; the flag is ints 0 == 0. Four ints and a float are needed.
    static std::int32_t ShowTextPanel(ScriptContext& context);
    // Ints 0 the id, 1 the kind, 2 and 3 the position, 4 the layer offset (0: the default object's layer;
    // else 8 + it), 5 the picture table index.
    static std::int32_t ShowPicture(ScriptContext& context);
    static std::int32_t HidePicture(ScriptContext& context);

    // The script provider, for the forwarding commands: a ScriptException naming the command without one.
    static IEventScriptProvider& Provider(std::string_view command);
};

}  // namespace game
