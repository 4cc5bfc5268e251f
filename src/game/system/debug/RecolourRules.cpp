/*
 * Switches a named recolour on or off on a material. A condition id is first turned into a
 * recolour name, and that name with two keys selects a colour set from the current run context.
 * Applying and removing share Write, which differs between them in the strength, the direction of
 * the colours and the keyword. Shader properties are addressed by number and translated to names
 * through one table, and the configured variant affects both the set search and the strengths
 * written.
 */
#include "game/system/debug/RecolourRules.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "game/core/EffectPropertyNames.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {
namespace {

constexpr std::int32_t kKeywordKey = 1;
constexpr std::array<std::int32_t, 3> kStrengthKeys{2, 5, 8};
// Together with the keyword, the three common strengths and the two colour key lists, these use
// each key from 1 to 20 exactly once. A key moved here must not collide with one of those.
constexpr std::array<std::int32_t, 4> kVariant6StrengthKeys{11, 14, 17, 20};
constexpr std::int32_t kSingleKeyVariant = 6;

const std::string& NameOf(std::int32_t key) {
    // at() throws for a key outside 1 to 20 instead of adding an empty name. The reference stays
    // valid because the table is static and not changed after it is built.
    return RecolourRules::PropertyNames().at(key);
}

}  // namespace

const std::map<std::int32_t, std::string>& RecolourRules::PropertyNames() {
    // Built on the first call and kept, so later calls do not look the names up again.
    static const std::map<std::int32_t, std::string> names = [] {
        std::map<std::int32_t, std::string> built;
        for (std::int32_t key = 1; key <= 20; ++key)
            built.emplace(key, EffectPropertyNames::Find(key));
        return built;
    }();
    return names;
}

const RecolourDefinition::ColourSet* RecolourRules::FindColourSet(const std::string& name,
                                                                  std::int32_t firstKey,
                                                                  std::int32_t secondKey) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return nullptr;
    const auto& definitions = context->recolourDefinitions;
    // The first definition of the name decides: a later one of the same name is not searched, even
    // when this one has no set for the keys.
    const auto definition = std::find_if(definitions.begin(), definitions.end(),
                                         [&](const RecolourDefinition& d) { return d.name == name; });
    if (definition == definitions.end())
        return nullptr;
    const bool firstKeyOnly = ConfigManager::GetVariantId() == kSingleKeyVariant;
    // The first matching set wins, so under variant 6 the order of sets sharing a first key
    // matters. The pointer leads into the context's own list; use it before the context or that
    // list changes.
    for (const RecolourDefinition::ColourSet& set : definition->colourSets)
        if (set.firstKey == firstKey && (firstKeyOnly || set.secondKey == secondKey))
            return &set;
    return nullptr;
}

void RecolourRules::ApplyRecolour(eng::Material* material, const std::string& name, std::int32_t firstKey,
                                  std::int32_t secondKey) {
    Write(material, name, firstKey, secondKey, true);
}

void RecolourRules::RemoveRecolour(eng::Material* material, const std::string& name, std::int32_t firstKey,
                                   std::int32_t secondKey) {
    Write(material, name, firstKey, secondKey, false);
}

// Removal looks the set up again instead of remembering what was applied, so it needs the same
// name and keys, with the definition still in the current context. Otherwise the material stays as
// it is.
void RecolourRules::Write(eng::Material* material, const std::string& name, std::int32_t firstKey,
                          std::int32_t secondKey, bool apply) {
    const RecolourDefinition::ColourSet* set = FindColourSet(name, firstKey, secondKey);
    if (material == nullptr || set == nullptr)
        return;
    const float strength = apply ? 1.0f : 0.0f;
    for (std::int32_t key : kStrengthKeys)
        material->SetFloat(NameOf(key), strength);
    // Under other variants these four properties are not written at all, neither to 1 nor to 0.
    if (ConfigManager::GetVariantId() == kSingleKeyVariant)
        for (std::int32_t key : kVariant6StrengthKeys)
            material->SetFloat(NameOf(key), strength);
    // List B may be shorter than list A: the pairs it lacks are left as they are.
    const std::size_t count = std::min({colourKeysA.size(), set->listA.size(), set->listB.size()});
    // Index i picks one property from each key list: pair 1 goes to keys 6 and 7. Applying puts
    // list A's colour in 6 and list B's in 7, and removing swaps the two. Colours past the sixth
    // are ignored.
    for (std::size_t i = 0; i < count; ++i) {
        const eng::Color a = ToColour(set->listA[i]);
        const eng::Color b = ToColour(set->listB[i]);
        material->SetColor(NameOf(colourKeysA[i]), apply ? a : b);
        material->SetColor(NameOf(colourKeysB[i]), apply ? b : a);
    }
    if (apply)
        material->EnableKeyword(NameOf(kKeywordKey));
    else
        material->DisableKeyword(NameOf(kKeywordKey));
}

// Scales channels from 0-255 to 0-1, so 51 becomes 0.2, and makes the colour opaque. Nothing is
// clamped here.
eng::Color RecolourRules::ToColour(const RecolourDefinition::ColourEntry& entry) {
    return eng::Color(static_cast<float>(entry.red) / 255.0f, static_cast<float>(entry.green) / 255.0f,
                      static_cast<float>(entry.blue) / 255.0f, 1.0f);
}

std::string RecolourRules::GetRecolourName(const MasterRecord* record) {
    if (record == nullptr)
        return {};
    return GetRecolourNameById(record->GetInt(1));
}

std::string RecolourRules::GetRecolourNameById(std::int32_t id) {
    // Settled before the hook is asked for, so this id gives its recolour even when no hook is
    // installed.
    if (id == 410)
        return kRecolourA;
    const IdTestHookB* hook = ServiceHub::Instance().Hook<IdTestHookB>();
    if (hook == nullptr || !hook->Test(id))
        return {};
    if (id == 34)
        return kRecolourB;
    if (id == 10)
        return kRecolourC;
    return {};
}

}  // namespace game
