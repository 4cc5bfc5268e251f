#pragma once

namespace eng {
class GameObject;
}

namespace game {

// Places a game object at the world origin when made; it keeps nothing. A null object is an
// ArgumentNullException.
class OriginPlacedObject {
public:
    explicit OriginPlacedObject(eng::GameObject* object);
};

}  // namespace game
