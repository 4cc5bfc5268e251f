/*
 * Resolves a code to a sprite name and the name to a held sprite, so both name lists share one
 * map. GetSpriteById ends in the kind or the index lookup, and each of those restores a freed
 * atlas before it calls LookUp. Whether the optional map exists is the record of being built:
 * Build creates it, Release removes it, and Sprites and RestoreAtlas test it.
 */
#include "game/ui/managers/SpriteIconSet.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/data/hooks/IconIndexHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game {

namespace {
// Icon ids 0 to 4 and the kinds they stand for.
constexpr std::array<std::pair<std::int32_t, IconKind>, 5> kFixedIds{{
    {0, IconKind::Weapon},
    {1, IconKind::Shield},
    {2, IconKind::KeyItem},
    {3, IconKind::Ability},
    {4, IconKind::Item},
}};
}  // namespace

std::map<std::string, eng::Ref<eng::Sprite>>& SpriteIconSet::Sprites() {
    if (!sprites)
        throw eng::NullReferenceException("SpriteIconSet: looked up before Build or after Release");
    return *sprites;
}

// Without an atlas each non-empty name still gets an entry holding null, so later lookups answer
// null instead of throwing.
void SpriteIconSet::Build() {
    sprites.emplace();
    for (const std::vector<std::string>* names : {&kindNames, &indexNames})
        for (const std::string& name : *names)
            if (!name.empty()) {
                eng::Ref<eng::Sprite>& entry = (*sprites)[name];
                if (entry)
                    eng::Object::Destroy(entry.get());  // the earlier copy of a name met twice
                entry = atlas ? atlas->GetSprite(name) : nullptr;
            }
}

// With 3 names, 3 logs a warning and gives null, while -1 throws. `what` only words the messages.
eng::Sprite* SpriteIconSet::LookUp(const std::vector<std::string>& names, std::int32_t at, const char* what) {
    if (at < 0)
        throw eng::IndexOutOfRangeException(fmt::format("SpriteIconSet: {} {} is negative", what, at));
    if (static_cast<std::size_t>(at) >= names.size()) {
        eng::Debug::LogWarning(
            fmt::format("SpriteIconSet: {} {} is past its {} names", what, at, names.size()));
        return nullptr;
    }
    const std::string& name = names[static_cast<std::size_t>(at)];
    if (name.empty()) {
        eng::Debug::LogWarning(fmt::format("SpriteIconSet: {} {} has no sprite name", what, at));
        return nullptr;
    }
    // The map is asked for only after the code and name checks, so a code past the end gives a
    // warning even before Build.
    auto& held = Sprites();
    auto it = held.find(name);
    return it != held.end() ? it->second.get() : nullptr;
}

void SpriteIconSet::RestoreAtlas() {
    if (atlas || atlasAddress.empty())
        return;
    atlas = eng::Engine::Current().assets().LoadAtlas(atlasAddress);
    // Only a set that was already built is rebuilt; otherwise a lookup before Build would quietly
    // succeed.
    if (atlas && sprites)
        Build();
}

eng::Sprite* SpriteIconSet::GetSpriteByKind(IconKind kind) {
    RestoreAtlas();
    if (!atlas)
        eng::Debug::LogWarning("SpriteIconSet: no atlas is set");
    return LookUp(kindNames, static_cast<std::int32_t>(kind), "icon kind");
}

eng::Sprite* SpriteIconSet::GetSpriteByIndex(std::int32_t index) {
    RestoreAtlas();
    return LookUp(indexNames, index, "sprite index");
}

eng::Sprite* SpriteIconSet::GetSpriteById(std::int32_t id) {
    // Fixed ids win over the provider's table, so a row there for 0 to 4 is never read. This path
    // lies outside the try block, so its exceptions reach the caller.
    for (const auto& [fixedId, kind] : kFixedIds)
        if (fixedId == id)
            return GetSpriteByKind(kind);
    try {
        const std::map<std::int32_t, std::int32_t> table =
            ServiceHub::Instance().GetSideHook<IconIndexHook>().GetIndexTable();
        auto it = table.find(id);
        if (it == table.end())
            throw eng::KeyNotFoundException(fmt::format("SpriteIconSet: icon id {} has no sprite index", id));
        return GetSpriteByIndex(it->second);
    } catch (const eng::KeyNotFoundException& e) {
        // An id without a row is an expected miss and only a warning; other failures are logged as
        // errors. Both end in null.
        eng::Debug::LogWarning(e.what());
    } catch (const std::exception& e) {
        eng::Debug::LogError(e.what());
    }
    return nullptr;
}

void SpriteIconSet::Release() {
    if (sprites)
        for (auto& [name, sprite] : *sprites)
            if (sprite)
                eng::Object::Destroy(sprite.get());
    // Dropping the map, not just emptying it, is what makes later lookups throw, and it lets
    // Release run twice without harm.
    sprites.reset();
}

}  // namespace game
