#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "game/system/debug/RecolourDefinition.h"

namespace eng {
class Material;
}

namespace game {

class MasterRecord;

// Recolours a character's material by a named recolour of the current run context: applying writes a colour
// set's pairs into six pairs of colour properties, switches the recolour keyword on and sets the recolour
// strengths to 1; removing writes the pairs the other way, switches the keyword off and sets them to 0. The
// property names are the effect shaders' (EffectPropertyNames) by key. Main thread only.
class RecolourRules {
public:
    // The recolours conditions 410, 34 and 10 give.
    static constexpr const char* kRecolourA = "tint_stone";
    static constexpr const char* kRecolourB = "tint_venom";
    static constexpr const char* kRecolourC = "tint_shade";

    // The property keys of list A's and list B's colours (game data).
    static constexpr std::array<std::int32_t, 6> colourKeysA{3, 6, 9, 12, 15, 18};
    static constexpr std::array<std::int32_t, 6> colourKeysB{4, 7, 10, 13, 16, 19};

    // The shader property names of keys 1 to 20.
    static const std::map<std::int32_t, std::string>& PropertyNames();

    // The named definition's set for the keys (variant 6: the first key alone); null without a run context
    // or a definition of that name.
    static const RecolourDefinition::ColourSet* FindColourSet(const std::string& name, std::int32_t firstKey,
                                                              std::int32_t secondKey);
    // Nothing without the material or the set.
    static void ApplyRecolour(eng::Material* material, const std::string& name, std::int32_t firstKey,
                              std::int32_t secondKey);
    static void RemoveRecolour(eng::Material* material, const std::string& name, std::int32_t firstKey,
                               std::int32_t secondKey);
    static eng::Color ToColour(const RecolourDefinition::ColourEntry& entry);
    // The recolour of the record's condition id (int 1); empty for a null record.
    static std::string GetRecolourName(const MasterRecord* record);
    // 410: recolour A; 34 and 10, when the hub's recolour test (IdTestHookB) accepts the id: B and C; any
    // other: the empty text.
    static std::string GetRecolourNameById(std::int32_t id);

private:
    static void Write(eng::Material* material, const std::string& name, std::int32_t firstKey,
                      std::int32_t secondKey, bool apply);
};

}  // namespace game
