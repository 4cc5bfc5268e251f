#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/EffectPropertyNames.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class MirrorGroup;

// The placement questions every effect player asks: where on a unit's sprite an effect attaches (anchor
// codes 1 to 9 from the top right, 10 and 11 the renderer's custom points), where a screen layer's camera
// stands, an object's layout and side codes, its mirroring, and the effect shaders' property names by id.
class BattleEffectLookup {
public:
    static constexpr std::int32_t kPropertyCount = EffectPropertyNames::kCount;

    // The code's offset from the sprite's pivot (w, h the sprite's bounds), x negated when mirrored; a
    // raised sprite lowers codes 1, 4 and 7 by 8 and 2, 5 and 8 by 4.
    static eng::Vector3 GetAnchorOffset(const BattleSpriteRenderer& renderer, std::int32_t code,
                                        bool mirrored);
    // The offset on the battle sprite renderer among the component's children (zero without one).
    static eng::Vector3 GetAnchorPoint(const eng::Component& component, std::int32_t code, bool mirrored);
    // Mode 2 or 3: the target object's position plus its sprite's anchor offset; 4 or 5: the source's; else
    // zero. A missing object for those modes is a NullReferenceException.
    static eng::Vector3 GetWorldAnchor(std::int32_t mode, std::int32_t code,
                                       const eng::GameObject* targetObject,
                                       const eng::GameObject* sourceObject, bool mirrored);
    // Codes 0 to 3: cameras 6 to 9 of the camera manager; 4: camera 4. Another code is an
    // ArgumentOutOfRangeException.
    static eng::Vector3 GetCameraAnchor(std::int32_t code);

    static std::int32_t GetLayoutCode(const eng::GameObject& object);
    static std::int32_t ParseLayoutCode(const eng::GameObject& object);
    static std::int32_t GetSideCode(const eng::GameObject& object);
    static std::int32_t ParseSideCode(const eng::GameObject& object);
    static bool IsInfoFlagSet(const eng::GameObject& object);
    // With the request: layout code 4 negates the local x scale, any other the local x position.
    static void MirrorObject(eng::GameObject& object, bool request);
    // The layout code; for codes 0 to 3 the group is mirrored as asked.
    static std::int32_t ApplyLayoutScale(const eng::GameObject& object, MirrorGroup* group, bool mirrored);
    // (0, 0, the angle of a - b in degrees).
    static eng::Vector3 GetFacingAngle(const eng::Vector3& a, const eng::Vector3& b);
    // True when the second state is 1, or 2 with the first 1.
    static bool TestPairState(std::int32_t firstState, std::int32_t secondState) {
        return secondState == 1 || (secondState == 2 && firstState == 1);
    }
    // Over a sequence of (first, second) state pairs: whether the first pair's first state is 1 (false for an
    // empty sequence).
    static bool TestFirstPairState(const std::vector<std::pair<std::int32_t, std::int32_t>>& states) {
        return !states.empty() && states.front().first == 1;
    }
    // The shader property name of the id; empty outside 0 to 20.
    static std::string Find(std::int32_t id);
};

}  // namespace game
