/*
 * Runs small JSON event scripts through an EventManager and checks what the chain commands do:
 * running a shared command by name, changing to another event, starting an object's event, ending
 * with a kind, and saving. The test commands and the listener append lines to one global journal,
 * so a test can check the order of effects as well as the effects themselves. ChainOp and
 * ChainScript build the script text, the fixture's Start hands it to the manager and Frames moves
 * it on. Two map-backed providers answer the manager's questions about script texts, event ids and
 * objects. The journal is shared by everything here, so it must be cleared before a script whose
 * lines are judged on their own.
 */
#include "game/event/commands/EventChainCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/save/SaveManager.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::EventManager;
using game::EventScriptCommands;

// What the test commands saw, in order.
std::vector<std::string> chainJournal;

// The text operand, or the command's name.
std::string ChainNote(const game::ScriptContext& context) {
    // The second text wins over the first, and an instruction without texts is noted by its
    // command name: {"after"} gives "after", {"x", "y"} gives "y".
    const auto& texts = context.GetInstructionOperands().Texts;
    return texts.size() > 1 ? texts[1] : texts.empty() ? context.GetCurrent()->Command : texts[0];
}

// Answers 1 on its first frame and leaves 42 in int register 3; done on its second.
int Twice(game::ScriptContext& context) {
    // Journaled before the branch, so both calls leave a line and the test can tell the first
    // frame from the second.
    chainJournal.push_back(fmt::format("twice first={}", context.IsFirstFrame()));
    if (context.IsFirstFrame()) {
        context.SetInt(3, 42);
        // Returning 1 holds the script on this instruction, and it is called again on the next
        // frame. Returning 0 lets the script go on within the same frame.
        return 1;
    }
    return 0;
}
// Notes whether it starts on a first frame and what int register 3 holds.
int ChainNext(game::ScriptContext& context) {
    // The first-frame flag belongs to the instruction, so it must read true here although the
    // command before it has already used two frames. Register 3 is expected to hold the 42 that
    // Twice left.
    chainJournal.push_back(fmt::format("next first={} r3={}", context.IsFirstFrame(), context.GetInt(3)));
    return 0;
}
int Mark(game::ScriptContext& context) {
    chainJournal.push_back(ChainNote(context));
    return 0;
}
// Sits in the shared table under a name that RunSharedCommand must refuse. Its journal line would
// show that the handler was run after all.
int DataCommand(game::ScriptContext&) {
    chainJournal.push_back("data command ran");
    return 1;
}

class Listener : public game::IEventListener {
public:
    // Only the end kind is written down; the other two values are dropped, so no test here depends
    // on them.
    void OnEnded(std::int32_t endKind, std::int64_t, std::int64_t) override {
        chainJournal.push_back(fmt::format("ended {}", endKind));
    }
    // Script errors become journal lines, which lets the tests look for a fragment of the message
    // with Journal().
    void OnError(const game::ScriptException& error) override {
        chainJournal.push_back(std::string("error: ") + error.what());
    }
    void OnWarning(const game::ScriptWarningException& warning) override {
        chainJournal.push_back(std::string("warning: ") + warning.what());
    }
};

class ChainScripts : public game::IEventScriptProvider {
public:
    // An unknown name gives no value rather than an empty text. The test with the event name
    // 'missing' rests on that difference.
    std::optional<std::string> GetScriptText(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool IsPrefixFlagSet() const override { return false; }
    // The id is left untouched when the object has no entry, so a caller may read it only after a
    // true result.
    bool TryGetEventId(eng::GameObject* target, std::int32_t& id) override {
        const auto found = eventIds.find(target);
        if (found == eventIds.end())
            return false;
        id = found->second;
        return true;
    }
    std::map<std::string, std::string> texts;
    std::map<eng::GameObject*, std::int32_t> eventIds;
};

class ChainObjects : public game::IEventObjectProvider {
public:
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    eng::GameObject* GetPlayerObject() override { return GetObject(EventManager::kPlayerObjectId); }
    // Ids stand for themselves here, so the number written in a script is the key looked up in the
    // objects map.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    // Creates an object at the given x and files it under the id, replacing the entry of an
    // earlier object with the same id. The pointer is returned so that a caller can go on setting
    // it up, as the save test does with set_layer(7).
    eng::GameObject* Add(std::int32_t id, float x) {
        objects[id] = eng::GameObject::Create(fmt::format("actor {}", id));
        objects[id]->transform()->set_localPosition(eng::Vector3(x, 0.0f, 0.0f));
        return objects[id];
    }
    // Plain pointers that this class does not delete. Tests also write to the map directly when an
    // id should lead to a character made elsewhere.
    std::map<std::int32_t, eng::GameObject*> objects;
};

// One main-context instruction: command, texts, ints.
std::string ChainOp(const std::string& command, const std::vector<std::string>& texts = {},
                    const std::vector<std::int32_t>& ints = {}) {
    // Both lists are written even when they are empty. Texts go in without escaping, so they must
    // hold no quotes or backslashes.
    std::string t, i;
    for (const std::string& text : texts)
        t += (t.empty() ? "\"" : ",\"") + text + "\"";
    for (std::int32_t value : ints)
        i += (i.empty() ? "" : ",") + std::to_string(value);
    // The doubled braces are fmt's escape for single ones. ChainOp("ChangeEventByName", {"next"},
    // {0}) yields Texts ["next"] and Ints [0].
    return fmt::format(
        R"({{"Command": "{}", "ContextKind": 1, "Operands": {{"Texts": [{}], "Ints": [{}]}}}})", command, t,
        i);
}

// Joins finished instruction texts with commas. The position in the list is the instruction's
// index, counted from 0, which matters to the tests about events entered at index 1.
std::string ChainScript(const std::vector<std::string>& ops) {
    std::string joined;
    for (const std::string& op : ops)
        joined += (joined.empty() ? "" : ",") + op;
    return fmt::format(R"({{"Instructions": [{}]}})", joined);
}

class EventChainCommandsTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // A failed load ends SetUp here, and the test body is then not run.
        ASSERT_TRUE(LoadAll());
        chainJournal.clear();
        // The table is a member and not a local because its address is handed over below and it
        // has to outlive SetUp.
        shared = {{"t.twice", &Twice},
                  {"t.next", &ChainNext},
                  {"t.mark", &Mark},
                  {"IsRegisterInIdTableG", &DataCommand}};
        EventScriptCommands::SetSharedTable(&shared);
        // t.mark also goes into the main table, so scripts can name it directly as an instruction.
        // t.twice and t.next are reached only through RunSharedCommand.
        EventScriptCommands::Table().emplace("t.mark", &Mark);
        manager = eng::GameObject::Create("Events")->AddComponent<EventManager>();
        manager->SetScriptProvider(&scripts);
        manager->SetObjectProvider(&objects);
    }
    // The main table is shared by the whole process, so the test command is taken out again and
    // other tests see the table without it.
    void TearDown() override { EventScriptCommands::Table().erase("t.mark"); }

    // A failed ASSERT in this helper returns from the helper only; the calling test goes on and
    // fails at its own checks.
    void Start(const std::vector<std::string>& ops) {
        ASSERT_TRUE(manager->StartEvent(ChainScript(ops), &listener, false));
    }
    // Searches for a fragment in each line, so the tests fix the telling part of a message and not
    // its whole wording.
    bool Journal(const std::string& fragment) const {
        for (const std::string& line : chainJournal) {
            if (line.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }

    // Every file of the save folder with its contents.
    static std::map<std::string, std::string> SaveFiles() {
        std::map<std::string, std::string> files;
        // With the error code passed in, a folder that does not exist gives an empty map instead
        // of an exception.
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(game::SaveManager::GetSaveDirectory(), error)) {
            // Read as binary, so that two snapshots compare byte for byte.
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }

    EventScriptCommands::CommandTable shared;
    EventManager* manager = nullptr;
    Listener listener;
    ChainScripts scripts;
    ChainObjects objects;
};

TEST_F(EventChainCommandsTest, ACommandThatWaitsIsCalledAgainAndLeavesItsRegistersToTheNext) {
    Start(
        {ChainOp("RunSharedCommand", {"t.twice"}), ChainOp("RunSharedCommand", {"t.next"}), ChainOp("End")});
    Frames(1);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"twice first=true"}));
    // The second frame calls Twice again, gets 0 and carries on through ChainNext to End. The
    // journal then holds both calls of Twice, in order.
    Frames(2);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"twice first=true", "twice first=false",
                                                      "next first=true r3=42", "ended 0"}));
}

TEST_F(EventChainCommandsTest, TheCallInstructionRefusesWhatItCannotRunByName) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // Two different refusals: the first name is in no table, while the second is in the shared
    // table but belongs to a command that answers a value.
    for (const Case& c : {Case{"t.absent", "no command 't.absent'"},
                          Case{"IsRegisterInIdTableG", "'IsRegisterInIdTableG' answers a value"}}) {
        SCOPED_TRACE(c.name);
        chainJournal.clear();
        Start({ChainOp("RunSharedCommand", {c.name}), ChainOp("t.mark", {"after"}), ChainOp("End")});
        Frames(2);
        EXPECT_TRUE(Journal(c.expected));
        EXPECT_FALSE(Journal("data command ran")) << "no handler runs";
        EXPECT_FALSE(Journal("after")) << "the script stops";
        EXPECT_FALSE(manager->IsRunning());
    }
    // With no shared table, even t.next, which the fixture had registered, is refused, and the
    // message differs from the one for an unknown name.
    EventScriptCommands::SetSharedTable(nullptr);
    chainJournal.clear();
    Start({ChainOp("RunSharedCommand", {"t.next"}), ChainOp("End")});
    Frames(2);
    EXPECT_TRUE(Journal("has not been installed"));
}

TEST_F(EventChainCommandsTest, AChangedEventGoesOnFromItsSecondInstructionInTheSameFrame) {
    // "zero" sits at index 0 and must stay out of the journal, because a changed event is entered
    // at index 1.
    scripts.texts["next"] =
        ChainScript({ChainOp("t.mark", {"zero"}), ChainOp("t.mark", {"one"}), ChainOp("End")});
    Start({ChainOp("t.mark", {"before"}), ChainOp("ChangeEventByName", {"next"}, {0}),
           ChainOp("t.mark", {"never"}), ChainOp("End")});
    Frames(1);
    // One frame covers the mark, the change of event, the new event's mark and its end. "never" is
    // missing because the old script is not resumed when the new one ends.
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"before", "one", "ended 0"}));
}

TEST_F(EventChainCommandsTest, RememberingASecondEventIsAnError) {
    // The int 1 asks for the caller to be remembered. "next" was itself entered that way, so its
    // own request at index 1 is the second one and is refused.
    scripts.texts["next"] = ChainScript(
        {ChainOp("t.mark", {"zero"}), ChainOp("ChangeEventByName", {"last"}, {1}), ChainOp("End")});
    // "last" exists, so the error cannot come from an unknown event name.
    scripts.texts["last"] = ChainScript({ChainOp("End")});
    Start({ChainOp("ChangeEventByName", {"next"}, {1}), ChainOp("End")});
    Frames(2);
    EXPECT_TRUE(Journal("cannot keep its caller")) << ::testing::PrintToString(chainJournal);
    EXPECT_FALSE(manager->IsRunning());
}

TEST_F(EventChainCommandsTest, AnUnknownEventNameStopsTheScript) {
    Start({ChainOp("ChangeEventByName", {"missing"}, {0}), ChainOp("t.mark", {"after"}), ChainOp("End")});
    Frames(2);
    EXPECT_TRUE(Journal("no event named 'missing'"));
    EXPECT_FALSE(Journal("after"));

    // Missing operands stop the script with an error naming the command and the missing operand.
    for (const std::string command : {"ChangeEventByName", "StartObjectEvent", "RunSharedCommand"}) {
        chainJournal.clear();
        // ChainOp without lists writes empty Texts and Ints, so each of the three commands fails
        // on the first operand it needs.
        Start({ChainOp(command), ChainOp("t.mark", {"after"}), ChainOp("End")});
        Frames(2);
        EXPECT_TRUE(Journal("Index error in " + command)) << ::testing::PrintToString(chainJournal);
        EXPECT_TRUE(Journal("has no")) << ::testing::PrintToString(chainJournal);
        EXPECT_FALSE(Journal("after"));
    }
}

TEST_F(EventChainCommandsTest, AnObjectEventStartsOnlyForAnObjectWithAnEventRecord) {
    eng::GameObject* plain = objects.Add(5, 0.0f);
    eng::GameObject* withEvent = objects.Add(6, 0.0f);
    // Object 5 has no event id and is passed over. Object 6 has the id 77, for which the master
    // data holds no record, so the second start is an error.
    scripts.eventIds[withEvent] = 77;
    Start({ChainOp("StartObjectEvent", {}, {0, 5}), ChainOp("t.mark", {"went on"}),
           ChainOp("StartObjectEvent", {}, {0, 6}), ChainOp("End")});
    Frames(2);
    (void)plain;
    EXPECT_TRUE(Journal("went on")) << "an object without an event changes nothing";
    EXPECT_TRUE(Journal("No field event record has the id 77"));

    // Event 1251 of the sample's field events is the arrival script: it runs from its instruction 1 at once.
    chainJournal.clear();
    scripts.eventIds[withEvent] = 1251;
    // The provider finds scripts by name, so this key has to be the script name that event record
    // 1251 carries.
    scripts.texts["field_arrival"] =
        ChainScript({ChainOp("t.mark", {"zero"}), ChainOp("t.mark", {"one"}), ChainOp("End")});
    Start({ChainOp("StartObjectEvent", {}, {0, 6}), ChainOp("t.mark", {"never"}), ChainOp("End")});
    Frames(1);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"one", "ended 0"}));
}

TEST_F(EventChainCommandsTest, TheEndingCommandsEndTheEventWithTheirKind) {
    // There is no End instruction: the command itself ends the event, and the mark after it must
    // not run.
    Start({ChainOp("EndEventWithKind6"), ChainOp("t.mark", {"never"})});
    Frames(2);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"ended 6"}));
}

TEST_F(EventChainCommandsTest, SavingAlignsThePlayerAndWaitsOneFrame) {
    // Starts from fresh user data. The formation must still have a first entry afterwards, since
    // front() is used below.
    game::UserDataManager::Instance().Clear();
    objects.Add(EventManager::kPlayerObjectId, 1.0f);
    objects.Add(0, 2.0f);
    // Three objects at x 1, 2 and 9. Saving must bring the player's object and object 0 to the 9
    // of object -1001, and give the player its layer 7.
    objects.Add(-1001, 9.0f)->set_layer(7);
    game::UserDataManager::Instance().Formation().front()->SetCharacterId(11);
    Start({ChainOp("t.mark", {"a"}), ChainOp("SaveGameHere"), ChainOp("t.mark", {"b"}), ChainOp("End")});
    // The first frame does the aligning and then holds the script, so "b" is not yet in the
    // journal although the positions have already changed.
    Frames(1);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"a"}));
    EXPECT_FLOAT_EQ(objects.GetPlayerObject()->transform()->localPosition().x, 9.0f);
    EXPECT_EQ(objects.GetPlayerObject()->layer(), 7);
    EXPECT_FLOAT_EQ(objects.GetObject(0)->transform()->localPosition().x, 9.0f);
    Frames(1);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"a", "b", "ended 0"}));

    // A save that cannot be written is logged with its code, the event goes on, and the file stays.
    const std::map<std::string, std::string> before = SaveFiles();
    // An empty snapshot would equal an empty one taken later and prove nothing about the file
    // staying as it was.
    ASSERT_FALSE(before.empty());
    // Makes the free disk space read as zero, so the next save cannot be written.
    eng::DiskUtilsNative::SetAvailableOverride(0);
    chainJournal.clear();
    Start({ChainOp("SaveGameHere"), ChainOp("t.mark", {"went on"}), ChainOp("End")});
    Frames(3);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"went on", "ended 0"}));
    // The failure goes to the console once and not to the listener, which is why the journal above
    // holds no error line.
    EXPECT_EQ(console().Count(eng::LogType::Error, "slot 21 failed with code 500"), 1u);
    EXPECT_EQ(SaveFiles(), before);
}

// The player's standing (place, layer, facing with its pose) goes to the actor that shows the player; a save
// also hands it the leader's appearance.
TEST_F(EventChainCommandsTest, TheActorThatShowsThePlayerTakesItsStandingAndASaveItsAppearance) {
    auto* player = field_test::MakeCharacter("Player", 2, 2, false, 9);
    // Written to the map directly, because Add would create a plain object without the character
    // component.
    objects.objects[EventManager::kPlayerObjectId] = player->gameObject();
    player->SetFacing(eng::Vector2(-1.0f, 0.0f), true);
    auto* look = field_test::MakeCharacter("Look", 7, 7, false, 11);
    // The look starts with another place, layer and facing than the player, so each value checked
    // below has to come from the refresh.
    look->SetFacing(eng::Vector2(0.0f, 1.0f), true);

    game::PartyScriptHelper::RefreshPlayerActor(look->gameObject());
    EXPECT_EQ(look->transform()->localPosition(), player->transform()->localPosition());
    EXPECT_EQ(look->gameObject()->layer(), 9);
    EXPECT_EQ(look->GetFacing(), eng::Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(look->GetCurrentMotionName(), "left") << "the look shows the new facing's pose";

    // The player turns down while the look is inactive; the look must keep the left facing it took
    // before.
    player->SetFacing(eng::Vector2(0.0f, -1.0f), true);
    look->gameObject()->SetActive(false);
    game::PartyScriptHelper::RefreshPlayerActor(look->gameObject());
    EXPECT_EQ(look->GetFacing(), eng::Vector3(-1.0f, 0.0f, 0.0f)) << "an inactive actor is left alone";

    // The save: the player's actor (the default object) takes the leader's standing and appearance.
    game::UserDataManager::Instance().Clear();
    game::UserDataManager::Instance().Formation().front()->SetCharacterId(11);
    auto* leader = field_test::MakeCharacter("Leader", 5, 3, false, 10);
    leader->Setup(field_test::MakeAppearance(2));
    leader->SetFacing(eng::Vector2(1.0f, 0.0f), true);
    // Object -1001 is the leader's actor while character 11 stands first in the formation.
    objects.objects[-1001] = leader->gameObject();
    Start({ChainOp("SaveGameHere"), ChainOp("End")});
    Frames(1);
    EXPECT_EQ(player->transform()->localPosition(), leader->transform()->localPosition());
    EXPECT_EQ(player->gameObject()->layer(), 10);
    EXPECT_EQ(player->GetFacing(), eng::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(player->appearance, leader->appearance);
    EXPECT_EQ(player->GetCurrentMotionName(), "right");
    // Lets the save's waiting frame pass, so that the event has ended before the next one is
    // started.
    Frames(1);

    // A leader's actor that is not shown (parked off the map while only the player's actor walks) lends no
    // standing: the player stays where it stands and the save is still written.
    const eng::Vector3 standing = player->transform()->localPosition();
    leader->transform()->set_localPosition(eng::Vector3{20096.0f, -912.0f, 0.0f});
    leader->gameObject()->SetActive(false);
    // The first save already filled this slot. Deleting it means that the index entry checked at
    // the end can only come from the second save.
    game::SaveManager::Instance().DeleteSlot(game::SaveManager::kSpecialSlotA);
    chainJournal.clear();
    Start({ChainOp("SaveGameHere"), ChainOp("End")});
    Frames(2);
    EXPECT_EQ(player->transform()->localPosition(), standing);
    EXPECT_EQ(player->gameObject()->layer(), 10);
    EXPECT_EQ(chainJournal, (std::vector<std::string>{"ended 0"}));
    EXPECT_TRUE(game::SaveManager::Instance().GetIndex().at(game::SaveManager::kSpecialSlotA))
        << "the save is written all the same";
}

}  // namespace
