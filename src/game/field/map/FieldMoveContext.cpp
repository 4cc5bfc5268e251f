/*
 * Holds the state of a field move in one object fetched from the engine's services: the map's id
 * and flag, the player's start position and the boarded actors. Fill sets up the map and player
 * values and ends with ClearBoarded, so actors belonging to the new move are added after it.
 */
#include "game/field/map/FieldMoveContext.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldEntity.h"

namespace game {

FieldMoveContext& FieldMoveContext::Instance() {
    return eng::Engine::Current().Service<FieldMoveContext>();
}

void FieldMoveContext::SetMapFlag(const FieldEntity* map) {
    mapFlag_ = map != nullptr && map->IsColumn15One();
}

void FieldMoveContext::AddBoarded(FieldActor* actor) {
    if (actor == nullptr)
        return;
    // Compares by pointer, so adding the same actor twice keeps one entry.
    const auto held = std::find_if(boarded_.begin(), boarded_.end(),
                                   [actor](const eng::Ref<FieldActor>& a) { return a.get() == actor; });
    if (held == boarded_.end())
        boarded_.emplace_back(actor);
}

void FieldMoveContext::RemoveBoarded(FieldActor* actor) {
    const auto held = std::find_if(boarded_.begin(), boarded_.end(),
                                   [actor](const eng::Ref<FieldActor>& a) { return a.get() == actor; });
    if (held != boarded_.end())
        boarded_.erase(held);
}

std::vector<FieldActor*> FieldMoveContext::GetBoarded() const {
    std::vector<FieldActor*> actors;
    // A held reference can read as null later although AddBoarded refuses null, so such entries
    // are skipped here but stay in the list.
    for (const eng::Ref<FieldActor>& actor : boarded_)
        if (actor.get() != nullptr)
            actors.push_back(actor.get());
    return actors;
}

bool FieldMoveContext::HasBoardedType(std::int32_t type) const {
    return std::any_of(boarded_.begin(), boarded_.end(), [type](const eng::Ref<FieldActor>& actor) {
        const FieldActor* a = actor.get();
        return a != nullptr && a->GetEntityData() != nullptr && a->GetEntityData()->kind == type;
    });
}

void FieldMoveContext::Fill(const FieldEntity* map, const FieldActor* player) {
    mapId_ = map != nullptr ? map->GetId() : 0;
    // Without a player the earlier start position stays, whereas a null map resets the id to 0 and
    // the flag to false.
    if (player != nullptr) {
        const eng::Vector3 position = player->transform()->position();
        playerStart_ = eng::Vector2{position.x, position.y};
    }
    SetMapFlag(map);
    ClearBoarded();
}

}  // namespace game
