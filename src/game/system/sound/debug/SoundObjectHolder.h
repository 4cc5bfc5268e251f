#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "game/system/sound/SoundObject.h"

namespace game {

// Puts a sound object on a game object, where the sound debug panels on that object find it at wake.
class SoundObjectHolder : public eng::MonoBehaviour {
public:
    std::shared_ptr<SoundObject> sound;
};

}  // namespace game
