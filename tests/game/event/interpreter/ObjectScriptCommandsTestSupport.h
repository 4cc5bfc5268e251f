#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/event/commands/ObjectCommandTable.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/state/script/ScriptException.h"
#include "support/EngineTest.h"

namespace object_commands_test {

// What an event reported: its end, and its errors and warnings.
class EndListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    bool ended = false;
    std::vector<std::string> errors;
};

// A field actor of the base class alone.
class PlainActor : public game::FieldActor {};

// A 20 by 20 map with no walls, its actors by object id, and the provider calls written down.
class ObjectField : public game::IEventScriptProvider,
                    public game::IEventObjectProvider,
                    public game::FieldMapServices {
public:
    // IEventScriptProvider
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    const game::FieldMapServices* GetMapServices() const override { return this; }
    // A script's tile is the map's tile; a script's 99 stands for "not given".
    void ToMapCell(std::int32_t& x, std::int32_t& y) override {
        if (x == 99)
            x = -1;
        if (y == 99)
            y = -1;
    }

    // FieldMapServices
    eng::Vector2Int GetMapSize() const override { return {20, 20}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {};
    }

    // IEventObjectProvider
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found != objects.end() ? found->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return GetObject(-1010); }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject& object) override { calls.push_back("sort " + object.name()); }
    void RefreshActorA(eng::GameObject& object) override { calls.push_back("sort " + object.name()); }
    void RefreshActorB(eng::GameObject& object) override { calls.push_back("look " + object.name()); }
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}

    // A field actor of the component type standing on the tile (x, y) of the floor (0 to 2: layers 9 to 11).
    template <class Actor = PlainActor>
    Actor* Add(std::int32_t id, float x, float y, std::int32_t floor = 0) {
        eng::GameObject* object = eng::GameObject::Create(fmt::format("actor {}", id));
        object->set_layer(floor + 9);
        object->transform()->set_localPosition(TileToWorld({x, y, static_cast<float>(floor)}));
        objects[id] = object;
        return object->AddComponent<Actor>();
    }
    // A character with a body renderer and its motions of 0.5 s a pass: "wave" (once), "idle" and the four
    // facings' (looping).
    game::FieldCharacter* AddCharacter(std::int32_t id, float x, float y, std::int32_t floor = 0) {
        auto* character = Add<game::FieldCharacter>(id, x, y, floor);
        eng::GameObject* body = eng::GameObject::Create(fmt::format("body {}", id));
        body->transform()->SetParent(character->transform(), false);
        character->renderer = body->AddComponent<eng::SpriteRenderer>();
        auto clips = std::make_shared<game::SpriteClipTable>();
        for (const auto& [name, mode] : {std::pair<const char*, std::int32_t>{"wave", 0},
                                         {"idle", 1},
                                         {"up", 1},
                                         {"down", 1},
                                         {"left", 1},
                                         {"right", 1}}) {
            game::SpriteClip clip;
            clip.name = name;
            clip.duration = 0.5f;
            clip.mode = mode;
            clip.frames.emplace_back();
            clips->clips.push_back(std::move(clip));
        }
        character->LoadMotionSet(std::move(clips), nullptr);
        return character;
    }
    // The tile (x, y, floor) the object's position is on.
    eng::Vector3 TileOf(const eng::GameObject& object) const {
        eng::Vector3 tile = WorldToTile(object.transform()->localPosition());
        tile.z = static_cast<float>(object.layer() - 9);
        return tile;
    }

    std::map<std::int32_t, eng::GameObject*> objects;
    std::vector<std::string> calls;
};

// An engine with the object field installed in the command seams (the leader's object id is -1001's stand-in
// 7) and the object table registered; `context` is object context 3, slot 5, bound to object 40 when
// Bind runs.
class ObjectCommandTest : public EngineTest {
protected:
    void SetUp() override {
        game::ObjectCommandTable::Register();
        game::EventCommandSeams& seams = game::EventCommandSeams::Current();
        seams.scriptProvider = [this]() -> game::IEventScriptProvider* { return &field; };
        seams.objectProvider = [this]() -> game::IEventObjectProvider* { return &field; };
        seams.leaderObjectId = [] { return 7; };
        seams.addTimer = [this](double seconds, std::function<void()> action) {
            timers.push_back({seconds, std::move(action)});
        };
        context = std::make_unique<game::ObjectScriptContext>(3);
        context->SetSlotNumber(5);
        context->SetObjectId(40);
    }

    void Bind(eng::GameObject* object) { context->SetBoundObject(eng::Ref<eng::Object>(object)); }

    // Runs the command's handler once on the context with the operands (its first frame unless later).
    std::int32_t Call(game::EventCommandFunc handler, const game::ScriptOperands& operands,
                      bool firstFrame = true) {
        context->SetOperandOverride(&operands);
        context->Cursor.Frame = firstFrame ? 1 : 2;
        const std::int32_t result = handler(*context);
        context->SetOperandOverride(nullptr);
        return result;
    }

    // Runs every pending timer action (in the order they were added) and forgets them.
    void FireTimers() {
        std::vector<std::pair<double, std::function<void()>>> due;
        due.swap(timers);
        for (auto& [seconds, action] : due)
            action();
    }

    ObjectField field;
    std::unique_ptr<game::ObjectScriptContext> context;
    std::vector<std::pair<double, std::function<void()>>> timers;
};

inline game::ScriptOperands Operands(std::vector<std::int32_t> ints = {}, std::vector<double> floats = {},
                                     std::vector<std::string> texts = {}) {
    game::ScriptOperands operands;
    operands.Ints = std::move(ints);
    operands.Floats = std::move(floats);
    operands.Texts = std::move(texts);
    return operands;
}

}  // namespace object_commands_test
