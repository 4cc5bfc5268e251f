/*
 * Fills a new block's pad bindings from the default pad map and compares two blocks field by
 * field.
 */
#include "game/data/master/UserSettingsBlock.h"

#include "game/data/master/DefaultBindingMaps.h"

namespace game {

UserSettingsBlock::UserSettingsBlock() {
    const DefaultBindingMaps defaults;
    for (const auto& [index, keyCode] : defaults.GetPadMap()->entries())
        PadBindings.dictionary.insert_or_assign(index, keyCode);
}

bool operator==(const UserSettingsBlock& a, const UserSettingsBlock& b) {
    // Floats compare exactly. A field added to the block must be added here too, or two blocks
    // that differ only in it count as equal.
    return a.OptionA == b.OptionA && a.OptionB == b.OptionB && a.OptionC == b.OptionC &&
           a.OptionD == b.OptionD && a.SwitchA == b.SwitchA && a.SwitchB == b.SwitchB &&
           a.OptionE == b.OptionE && a.SpeedLevel == b.SpeedLevel && a.VolumeA == b.VolumeA &&
           a.VolumeB == b.VolumeB && a.VolumeC == b.VolumeC && a.FlagA == b.FlagA && a.FlagB == b.FlagB &&
           a.FlagC == b.FlagC && a.FlagD == b.FlagD && a.PadBindings.dictionary == b.PadBindings.dictionary &&
           a.OptionF == b.OptionF && a.OptionG == b.OptionG;
}

}  // namespace game
