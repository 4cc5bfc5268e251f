#pragma once

#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// An actor whose picture another object can stand in for: a condition's staged look (437) shows a copy of a
// prefab in the unit's place and later gives the unit its own picture back. The foes' actor implements it;
// a condition and the motion controller's flip ask for it by a cast of the unit's actor state machine. Main
// thread only.
class ReplaceableSpriteActor {
public:
    virtual ~ReplaceableSpriteActor() = default;
    // A copy of the prefab stands where the view stands, moved by the offset; its sprite renderer shows the
    // sprite, moved inside the copy by the second offset; the view's own renderers are hidden meanwhile. A
    // replacement already shown is undone first.
    virtual void ReplaceSprite(const eng::GameObject* prefab, eng::Sprite* sprite, const eng::Vector2& offset,
                               const eng::Vector2& secondOffset) = 0;
    // The copy goes and the view's renderers show again; nothing when nothing is replaced.
    virtual void UndoSpriteReplacement() = 0;
    virtual bool IsSpriteReplaced() const = 0;
    // The object of the unit's main sprite (its body), whose horizontal scale says which way the picture
    // faces; null while the actor has no view.
    virtual eng::GameObject* GetSpriteObject() = 0;
};

}  // namespace game
