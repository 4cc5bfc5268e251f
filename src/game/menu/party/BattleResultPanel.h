#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class BattleResultWidget;
class BattleUnit;

// The battle result log's panel: the name of the unit the result concerns and the entries and fills it
// forwards to its result widget, whose closing it plays as a routine. Main thread only.
class BattleResultPanel : public eng::MonoBehaviour {
public:
    // The frames of the widget's routine the panel plays.
    static constexpr std::int32_t kRoutineValue = 4;

    // Prefab settings.
    eng::Ref<BattleResultWidget> results;
    eng::Ref<eng::Text> nameLabel;

    void SetEntries(const std::vector<std::int32_t>& entries);
    // The first unit's shown name, its variables substituted. InvalidOperationException without a unit or
    // without the message tables.
    void SetUnitName(const std::vector<const BattleUnit*>& units);
    void SetEntryValue(std::int32_t entry, std::int32_t value);
    // The widget reset, its routine of kRoutineValue run to its end, then its three closing steps.
    eng::Routine PlayRoutine();

    std::string TypeName() const override { return "BattleResultPanel"; }
};

}  // namespace game
