/*
 * Lets tests write event programs as lists of instructions and run them against a recording field.
 * TableOp turns one instruction into JSON text, and MainTableTest joins such texts into a program,
 * starts it on the event manager and runs frames until it ends. The manager reaches a single
 * FakeField in three roles, as script provider, object provider and map transfer handler, so a
 * test reads everything a command asked for from one object.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/data/master/LocationRecord.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/MapTransferHandler.h"
#include "game/field/events/StoredLocationList.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/system/messages/MessageTable.h"

namespace main_table_test {

// One instruction of a script text.
inline std::string TableOp(const std::string& command, const std::vector<std::string>& texts = {},
                           const std::vector<std::int32_t>& ints = {},
                           const std::vector<double>& floats = {}) {
    // Each list is built up as comma-separated text, and an empty one stays empty and gives [].
    // Texts {"a", "b"} with ints {1, 2} become "Texts": ["a","b"], "Ints": [1,2], "Floats": [].
    std::string t, i, f;
    for (const std::string& text : texts)
        t += (t.empty() ? "\"" : ",\"") + text + "\"";
    for (std::int32_t value : ints)
        i += (i.empty() ? "" : ",") + std::to_string(value);
    for (double value : floats)
        f += (f.empty() ? "" : ",") + fmt::format("{}", value);
    // Doubled braces are how the format string writes a literal brace; the single pairs take the
    // arguments.
    return fmt::format(
        R"({{"Command": "{}", "ContextKind": 1, "Operands": {{"Texts": [{}], "Ints": [{}], "Floats": [{}]}}}})",
        command, t, i, f);
}

// The field as the commands see it: every request and call is written down.
class FakeField : public game::IEventScriptProvider,
                  public game::IEventObjectProvider,
                  public game::MapTransferHandler {
public:
    // One record serves all three kinds of request, told apart by kind; what a request does not
    // carry keeps its default. RequestTransfer fills the first six members by position, so their
    // order must not change.
    struct Transfer {
        std::string kind;
        std::int32_t mapId = 0;
        std::int32_t entrance = 0;
        std::int32_t arrivalMode = 0;
        bool flagA = false;
        bool flagB = false;
        eng::Vector2 cell{};
        std::int32_t value = 0;
        std::int32_t extra = 0;
    };

    // IEventScriptProvider
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void RefreshParty(bool) override { ++refreshes; }
    game::StoredLocationList* GetStoredLocations() override { return &locations; }
    // The map's cells are the script's tiles moved by (100, 200).
    void ToMapCell(std::int32_t& x, std::int32_t& y) override {
        // The shift differs for x and y, so swapped or unconverted tiles show up: (3, 4) becomes
        // (103, 204).
        x += 100;
        y += 200;
    }
    game::CurrentFieldLocation GetCurrentLocation() override { return current; }
    void SetFieldMode(std::int32_t value) override { mode = value; }

    // IEventObjectProvider
    eng::GameObject* GetObject(std::int32_t id) override {
        // An unknown id gives null; the pointers are borrowed from the test.
        const auto found = objects.find(id);
        return found != objects.end() ? found->second : nullptr;
    }
    eng::GameObject* GetPlayerObject() override { return player; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}

    // MapTransferHandler
    void BeginObjectEvent(eng::GameObject* object, bool flagA, bool flagB) override {
        // Both lists grow together, so the same index finds an object and its flags.
        begun.push_back(object);
        beginFlags.push_back({flagA, flagB});
    }
    // Answers what the test has set; beginning an object event does not raise it.
    bool IsObjectEventActive() const override { return objectEventActive; }
    void RequestTransfer(const game::MapLoadRequest& request, bool flagA, bool flagB) override {
        transfers.push_back(
            {"id", request.GetMapId(), request.GetEntrance(), request.GetArrivalMode(), flagA, flagB});
    }
    void RequestTransferToPosition(const game::LocationRecord& record, const eng::Vector2& cell,
                                   bool flag) override {
        // For the two requests made with a location record, mapId holds the record's id.
        Transfer transfer{"cell", record.GetId()};
        transfer.flagA = flag;
        transfer.cell = cell;
        transfers.push_back(transfer);
    }
    void RequestTransferToLocation(const game::LocationRecord& record, bool flagA, std::int32_t value,
                                   std::int32_t extra, bool flagB) override {
        Transfer transfer{"location", record.GetId()};
        transfer.flagA = flagA;
        transfer.flagB = flagB;
        transfer.value = value;
        transfer.extra = extra;
        transfers.push_back(transfer);
    }

    int refreshes = 0;
    game::StoredLocationList locations;
    game::CurrentFieldLocation current;
    // Stays -1 until a command sets the mode.
    std::int32_t mode = -1;
    std::map<std::int32_t, eng::GameObject*> objects;
    eng::GameObject* player = nullptr;
    std::vector<eng::GameObject*> begun;
    std::vector<std::pair<bool, bool>> beginFlags;
    bool objectEventActive = false;
    std::vector<Transfer> transfers;
};

// The party fixture with an event manager whose field is the fake, the map ready and messages ready.
class MainTableTest : public membership_test::CommandProgramTest {
protected:
    void SetUp() override {
        membership_test::CommandProgramTest::SetUp();
        field.player = eng::GameObject::Create("Player");
        // The manager is given pointers into the fixture, so TearDown takes all three back before
        // the field is destroyed.
        manager->SetScriptProvider(&field);
        manager->SetObjectProvider(&field);
        manager->SetMapTransferHandler(&field);
        manager->MapReady = true;
        manager->MessageReady = 1;
        eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    }
    void TearDown() override {
        manager->ClearScriptProvider(&field);
        manager->ClearObjectProvider(&field);
        manager->ClearMapTransferHandler(&field);
        membership_test::CommandProgramTest::TearDown();
    }

    // Starts the instructions (an End is added) and runs frames until the event is over (at most the limit).
    void Run(const std::vector<std::string>& ops, int maxFrames = 10) {
        StartOps(ops);
        // Ends as soon as the event is over, so a larger limit costs a short program nothing.
        for (int i = 0; i < maxFrames && manager->IsRunning(); ++i)
            Frames(1);
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_FALSE(manager->IsRunning()) << "the program did not end";
    }
    void StartOps(const std::vector<std::string>& ops) {
        // Each instruction is followed by a comma, which is valid JSON only because End always
        // comes after it. An empty list gives a program of End alone.
        std::string joined;
        for (const std::string& op : ops)
            joined += op + ",";
        // A fresh listener, so nothing reported by an earlier program in the same test is taken
        // for this one's result.
        listener = membership_test::ProgramListener{};
        ASSERT_TRUE(manager->StartEvent(
            R"({"Instructions": [)" + joined + R"({"Command": "End", "ContextKind": 1}]})", &listener,
            false));
    }

    FakeField field;
};

}  // namespace main_table_test
