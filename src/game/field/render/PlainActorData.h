#pragma once

#include "game/field/render/ActorObjectData.h"

namespace game {

// An actor with nothing beyond the members every actor's data shares.
class PlainActorData : public ActorObjectData {};

}  // namespace game
