#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// The battle result log's gauge widget in its least form: one part per entry (an entry is a record id) whose
// fill is its value / 100 (its local x scale, the part hidden at 0), a reset that clears its lists, a
// routine that runs a given number of frames, and three closing steps (the fills held, the values
// forgotten, each part shown while its entry has a fill). Main thread only.
class BattleResultWidget : public eng::MonoBehaviour {
public:
    // Prefab settings: the entries' parts, in entry order.
    std::vector<eng::Ref<eng::GameObject>> parts;

    void SetEntries(const std::vector<std::int32_t>& entries);
    // The entry's fill: value / 100, clamped to 0..1; an entry not listed is ignored.
    void SetEntryValue(std::int32_t entry, std::int32_t value);
    // The entries and fills cleared.
    void Reset();
    // A routine of `frames` frames.
    eng::Routine CreateRoutine(std::int32_t frames);
    void CloseA();
    void CloseB();
    void CloseC();

    const std::vector<std::int32_t>& entries() const { return entries_; }
    const std::vector<float>& fills() const { return fills_; }
    bool held() const { return held_; }

    std::string TypeName() const override { return "BattleResultWidget"; }

private:
    void ApplyFill(std::size_t index);

    std::vector<std::int32_t> entries_;
    std::vector<float> fills_;
    bool held_ = false;
};

}  // namespace game
