#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/FieldCollisionShape.h"

namespace field_test {

// Tile (x, y) to its centre in map units.
inline eng::Vector3 Tile(int x, int y) {
    return {static_cast<float>(x * 16 + 8), static_cast<float>(y * 16 + 8), 0.0f};
}

// An appearance whose four facing walks and pose are two-frame loops of 0.48 s over the sprites
// "<motion>0" and "<motion>1", plus the overlay's sprite keys.
inline std::shared_ptr<game::FieldCharacterObject> MakeAppearance(int id = 1) {
    std::vector<eng::Sprite*> sprites;
    auto clips = std::make_shared<game::SpriteClipTable>();
    for (const char* motion : {"down", "right", "left", "up", "pose", "wave"}) {
        game::SpriteClip clip;
        clip.name = motion;
        clip.duration = 0.48f;
        clip.mode = 1;
        for (int i = 0; i < 2; ++i) {
            const std::string name = std::string(motion) + std::to_string(i);
            sprites.push_back(eng::Sprite::Create(name));
            game::SpriteClipFrame frame;
            frame.spriteName = name;
            clip.frames.push_back(frame);
        }
        clips->clips.push_back(clip);
    }
    for (const std::string& key : game::FieldActorOverlay::SpriteKeys())
        sprites.push_back(eng::Sprite::Create(key));
    auto player =
        std::make_shared<game::SpriteAnimationPlayer>(eng::SpriteAtlas::Create("Sheet", sprites), nullptr);
    player->clips = clips;
    return std::make_shared<game::FieldCharacterObject>(id, nullptr, player);
}

inline eng::SpriteRenderer* AddRenderer(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* holder = eng::GameObject::Create(name + "Holder");
    holder->transform()->SetParent(parent->transform(), false);
    eng::GameObject* child = eng::GameObject::Create(name);
    child->transform()->SetParent(holder->transform(), false);
    return child->AddComponent<eng::SpriteRenderer>();
}

// A character on the layer at the tile, with a body and a twin renderer and a 14-unit collider; with an
// overlay when asked.
template <class T = game::FieldCharacter>
T* MakeCharacter(const std::string& name, int tileX, int tileY, bool withOverlay = false, int layer = 9) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->set_layer(layer);
    T* character = go->AddComponent<T>();
    character->renderer = AddRenderer(go, name + "Body");
    character->twinRenderer = AddRenderer(go, name + "Twin");
    character->collider = go->AddComponent<eng::BoxCollider2D>();
    character->collider->size = {14.0f, 14.0f};
    if (withOverlay) {
        eng::GameObject* overlayObject = eng::GameObject::Create(name + "Overlay");
        overlayObject->transform()->SetParent(go->transform(), false);
        auto* overlay = overlayObject->AddComponent<game::FieldActorOverlay>();
        overlay->mainRendererA = AddRenderer(overlayObject, "A");
        overlay->twinRendererA = AddRenderer(overlayObject, "A2");
        overlay->mainRendererB = AddRenderer(overlayObject, "B");
        overlay->twinRendererB = AddRenderer(overlayObject, "B2");
        character->overlay = overlay;
    }
    character->Initialize();
    character->Setup(MakeAppearance());
    character->Place(Tile(tileX, tileY), layer, 4);
    return character;
}

// A collision piece of the kind filling the tile (its points 1 unit inside, as the map's shapes are).
inline game::FieldCollisionShape* MakeShape(int tileX, int tileY, int kind, int layer = 9) {
    eng::GameObject* go = eng::GameObject::Create("Shape");
    go->set_layer(layer);
    go->transform()->set_localPosition(Tile(tileX, tileY));
    auto* shape = go->AddComponent<game::FieldCollisionShape>();
    shape->polygon = go->AddComponent<eng::PolygonCollider2D>();
    shape->SetPoints({{-7.0f, -7.0f}, {7.0f, -7.0f}, {7.0f, 7.0f}, {-7.0f, 7.0f}});
    shape->SetKind(kind);
    return shape;
}

}  // namespace field_test
