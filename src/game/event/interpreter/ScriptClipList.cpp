/*
 * Finds clips by a linear walk; the pointer returned lasts only while Clips is unchanged.
 */
#include "game/event/interpreter/ScriptClipList.h"

namespace game {

const SpriteClip* ScriptClipList::FindClip(const std::string& name) const {
    for (const SpriteClip& clip : Clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

}  // namespace game
