// One logic frame of 200 field characters walking on a generated 64 x 64 collision map: every character that
// is at rest steps one tile (its step resolved by box casts per axis against the map's shapes and the other
// characters), then the frame runs the steps. Reported as logic frames per second and per character.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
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

namespace {

// Map side in tiles. Indices 0 and 63 are the border, so 62 x 62 tiles remain inside it, and the
// starting places below are wrapped to that range.
constexpr int kMapTiles = 64;
constexpr int kCharacters = 200;

// Centre of a tile in world units, with 16 units to a tile: Tile(1, 0) is (24, 8).
eng::Vector3 Tile(int x, int y) {
    return {static_cast<float>(x * 16 + 8), static_cast<float>(y * 16 + 8), 0.0f};
}

// Builds one walking appearance that every character is set up with, so its cost falls once,
// before the timed loop.
std::shared_ptr<game::FieldCharacterObject> Appearance() {
    std::vector<eng::Sprite*> sprites;
    auto clips = std::make_shared<game::SpriteClipTable>();
    for (const char* motion : {"down", "right", "left", "up"}) {
        game::SpriteClip clip;
        clip.name = motion;
        clip.duration = 0.48f;
        clip.mode = 1;
        for (int i = 0; i < 2; ++i) {
            // The same name goes to the sprite and to the clip frame that refers to it ("down0",
            // "down1"), so the two must stay equal.
            const std::string name = std::string(motion) + std::to_string(i);
            sprites.push_back(eng::Sprite::Create(name));
            game::SpriteClipFrame frame;
            frame.spriteName = name;
            clip.frames.push_back(frame);
        }
        clips->clips.push_back(clip);
    }
    // The atlas is made only after the loop has collected all eight sprites.
    auto player =
        std::make_shared<game::SpriteAnimationPlayer>(eng::SpriteAtlas::Create("Sheet", sprites), nullptr);
    player->clips = clips;
    return std::make_shared<game::FieldCharacterObject>(1, nullptr, player);
}

// Border walls, a wall every seventh tile of every fifth row, and a slope of kind 1-4 beside each.
void BuildMap() {
    for (int y = 0; y < kMapTiles; ++y)
        for (int x = 0; x < kMapTiles; ++x) {
            const bool border = x == 0 || y == 0 || x == kMapTiles - 1 || y == kMapTiles - 1;
            // Walls fall on rows 2, 7, ... 62 and columns 3, 10, ... 59, with the slope one column
            // to the right. Neither pattern meets the border, so a tile has a single role.
            const bool wall = y % 5 == 2 && x % 7 == 3;
            const bool slope = y % 5 == 2 && x % 7 == 4;
            if (!border && !wall && !slope)
                continue;
            eng::GameObject* go = eng::GameObject::Create("Shape");
            go->set_layer(9);
            go->transform()->set_localPosition(Tile(x, y));
            auto* shape = go->AddComponent<game::FieldCollisionShape>();
            shape->polygon = go->AddComponent<eng::PolygonCollider2D>();
            // The square is 14 units wide in a 16-unit tile, which leaves 2 units between
            // neighbouring shapes. The characters' boxes have the same size.
            shape->SetPoints({{-7.0f, -7.0f}, {7.0f, -7.0f}, {7.0f, 7.0f}, {-7.0f, 7.0f}});
            // The slope at (4, 2) gets 1 + 6 % 4 = 3 and the next one, at (11, 2), gets 2. Walls
            // and border get 0.
            shape->SetKind(slope ? 1 + (x + y) % 4 : 0);
        }
}

void BM_FieldCharactersStepOneFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the appearance and the character list.
    eng::EngineHost host;
    BuildMap();
    const std::shared_ptr<game::FieldCharacterObject> appearance = Appearance();
    std::vector<game::FieldCharacter*> characters;
    for (int i = 0; i < kCharacters; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Character");
        go->set_layer(9);
        auto* character = go->AddComponent<game::FieldCharacter>();
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(go->transform(), false);
        character->renderer = body->AddComponent<eng::SpriteRenderer>();
        character->collider = go->AddComponent<eng::BoxCollider2D>();
        character->collider->size = {14.0f, 14.0f};
        character->Initialize();
        character->Setup(appearance);
        // Both coordinates stay within 1 to 62, inside the border. The pattern repeats every 62
        // characters, so characters 0, 62, 124 and 186 start on the same tile.
        character->Place(Tile(1 + (i * 3) % (kMapTiles - 2), 1 + (i * 7) % (kMapTiles - 2)), 9, 4);
        characters.push_back(character);
    }
    const eng::Vector3 directions[] = {{16, 0, 0}, {0, 16, 0}, {-16, 0, 0}, {0, -16, 0}};
    int turn = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            game::FieldCharacter* character = characters[i];
            // A character still in a step keeps it, so the number of new steps differs from frame
            // to frame.
            if (character->IsStepping())
                continue;
            // The direction rotates with both character and frame: character 5 in turn 2 takes
            // index 7 % 4 = 3, one tile down in y.
            eng::Vector3 target = character->transform()->localPosition() + directions[(i + turn) % 4];
            character->MoveTo(target, 2, "", false, std::nullopt, 0.0f);
        }
        ++turn;
        host.RunFrame();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The inverted rate is time divided by frames times 200, counting characters in mid-step too:
    // 100 frames in 0.5 s give 25 microseconds.
    state.counters["seconds_per_character"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCharacters,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FieldCharactersStepOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
