#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace eng {
class Component;
}

namespace game {

// What an arrival does to the objects of the map it arrives on, for the field and the catalogue's map scene
// alike: the entrance's target (the door the player came through, say) is hidden, and the parts actor its
// record links to goes back to its first frames; the touch objects the arrival stands on exactly (but those
// of kind 21) are told so. Only the first match of each search counts.
class EntranceObjects {
public:
    // Objects of this kind are not told that an arrival stands on them.
    static constexpr std::int32_t kStandingSkippedKind = 21;

    template <class List>
    static void HideTarget(const List& objects, std::int32_t id) {
        if (id <= 0)
            return;
        eng::Component* hidden = nullptr;
        for (const auto& object : objects)
            if (object && (hidden = HideIfNumbered(*object, id)) != nullptr)
                break;
        const std::int32_t linked = hidden != nullptr ? LinkedIdOf(*hidden) : 0;
        if (linked < 1)
            return;
        for (const auto& object : objects)
            if (object && ResetPartsIfNumbered(*object, linked))
                return;
    }

    template <class List>
    static void NotifyStandingOn(const List& objects, const eng::Vector3& position) {
        for (const auto& object : objects)
            if (object)
                NotifyIfStandingOn(*object, position);
    }

    // The object's map data kind; -1 without map data.
    static std::int32_t KindOf(const eng::Component& object);

private:
    // The object's actor when its data number is the id: hidden (inactive) and returned; else null.
    static eng::Component* HideIfNumbered(eng::Component& object, std::int32_t id);
    // The id its map object record links to (0 without a record).
    static std::int32_t LinkedIdOf(const eng::Component& object);
    // When the object is a parts actor numbered id its parts are reset; true then.
    static bool ResetPartsIfNumbered(eng::Component& object, std::int32_t id);
    static void NotifyIfStandingOn(eng::Component& object, const eng::Vector3& position);
};

}  // namespace game
