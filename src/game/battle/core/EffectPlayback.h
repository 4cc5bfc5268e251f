#pragma once

#include <vector>

namespace eng {
class GameObject;
class Object;
}  // namespace eng

namespace game {

class MasterRecord;

// The battle's effect playback object as the battle core sees it: it plays an effect requested by a source
// and tells the stages that wait on it whether anything it started still runs. The battle's effect launcher
// (battle/effects) is the playback object; the context keeps it under this face so the core needs no
// effects header.
class EffectPlayback {
public:
    virtual ~EffectPlayback() = default;
    // Nothing the playback object started is still running.
    virtual bool IsIdle() const = 0;
    // Plays the loaded effect object of the record from the source onto the targets (usually unit views),
    // with no offset; a source or target that is no unit view counts as none.
    virtual void PlayFromSource(eng::Object* source, const std::vector<eng::Object*>& targets,
                                const MasterRecord* record, eng::GameObject* effect) = 0;
};

}  // namespace game
