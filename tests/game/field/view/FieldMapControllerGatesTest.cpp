// The field map controller gives the entered map's layer gates the field event host as their event firer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldLayerGate.h"
#include "game/field/render/SingleValueNamedData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldLayerGate;
using game::FieldMapController;

// An event manager that writes down the names of the events it is asked to start.
class GateEventNames : public game::IFieldEventManager {
public:
    bool StartEvent(const std::optional<std::string>&, game::IEventListener*, bool) override { return true; }
    bool IsEventRunning() const override { return false; }
    // A name is recorded here and not in StartEvent, so what the test observes is the host setting
    // the current event's name.
    void SetCurrentEventName(std::string name) override { names.push_back(std::move(name)); }
    void SetPendingEvent(std::string) override {}
    void ClearPendingEvent() override {}
    bool HasPendingEvent() const override { return false; }
    void SetMapReady(bool) override {}
    void SetScriptProvider(game::IEventScriptProvider*) override {}
    void ClearScriptProvider(const game::IEventScriptProvider*) override {}
    void SetObjectProvider(game::IEventObjectProvider*) override {}
    void ClearObjectProvider(const game::IEventObjectProvider*) override {}
    void SetMapTransferHandler(game::MapTransferHandler*) override {}
    void ClearMapTransferHandler(const game::MapTransferHandler*) override {}
    void SetFieldHost(game::FieldEventHost*) override {}
    void SetLoaderHost(game::FieldLoaderHost*) override {}
    void ClearLoaderHost(const game::FieldLoaderHost*) override {}

    // Keeps names in call order with repeats, so comparing the whole list also catches an event
    // fired twice.
    std::vector<std::string> names;
};

class FieldMapControllerGatesTest : public CopiedDataTest {
protected:
    FieldMapControllerGatesTest() {
        // The master data is loaded before the builder and the controller are set up on top of it.
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/gates_actor");
        game::UserDataManager::Instance().Clear();
        // The seam is global and holds a plain pointer to a member of this fixture, so the
        // destructor has to set it back to null before the member goes away.
        game::FieldEventSeams::Current().manager = &events;
        // The host passed here is the one the controller later hands to the gates; without it they
        // would have nothing to fire through.
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateActors();
        context = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(context);
    }
    ~FieldMapControllerGatesTest() override {
        // The controller is released first, while the event manager and the shared context are
        // still in place, and the globals are cleared after it.
        controller.Release();
        game::SharedContext::Instance().SetCurrent(nullptr);
        game::FieldEventSeams::Current().manager = nullptr;
    }

    // Makes a gate below the map root, where entering the map can find it. An absent event name
    // gives a gate that can be walked on but has nothing to start.
    FieldLayerGate* Gate(eng::GameObject* root, const std::optional<std::string>& eventName) {
        eng::GameObject* object = eng::GameObject::Create("Gate");
        object->transform()->SetParent(root->transform(), false);
        auto* gate = object->AddComponent<FieldLayerGate>();
        auto record = std::make_shared<game::SingleValueNamedData>();
        record->value = 1;
        record->nameKey = eventName;
        gate->SetEntityData(record);
        // Setup reads the record, so the record must be attached first.
        gate->SetupFromRecord();
        return gate;
    }

    GateEventNames events;
    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
    std::shared_ptr<game::RunContext> context;
};

TEST_F(FieldMapControllerGatesTest, EnteringAMapLetsItsGatesFireTheirEventsThroughTheHost) {
    auto map = std::make_shared<game::FieldEntity>(1, field_map_test::MakeMapView("gates", 20, 15));
    eng::GameObject* root = eng::GameObject::Create("MapRoot");
    map->SetRoot(root, nullptr);
    FieldLayerGate* named = Gate(root, std::string("stairs_creak"));
    FieldLayerGate* silent = Gate(root, std::nullopt);
    builder->HoldMap(map);
    // Activation goes by name, so "gates" must equal the name given to the map view, and the map
    // must already be held by the builder.
    builder->ActivateMap("gates");
    auto request = std::make_shared<game::MapLoadRequest>();
    // The first number is the map id and matches the entity created with id 1 above.
    request->SetDestination(1, 0, 0);
    controller.SetLoadRequest(request);
    controller.EnterMap();

    // Entering the map gives both gates a firer, even the one without an event. The checks stop
    // the test here if one is missing, because Handle is meant to go through it.
    ASSERT_TRUE(named->fireEvent);
    ASSERT_TRUE(silent->fireEvent);
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    named->Handle(*walker);
    // The silent gate is handled after the named one, so a fire with an empty name would appear as
    // a second element and break the comparison.
    silent->Handle(*walker);
    EXPECT_EQ(events.names, std::vector<std::string>{"stairs_creak"}) << "a gate without an event fires none";
}

}  // namespace
