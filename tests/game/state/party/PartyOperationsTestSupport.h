/*
 * Shared support for tests of the character operations. A recording object implements five rule
 * hooks and turns each notification into one line of a single log, so a test can check which hooks
 * ran, for whom and in what order. The fixture extends a copy of the sample tables, loads them and
 * empties the shared user data; a test then installs the recorder if it needs one, creates
 * characters and reads their commands and learn entries as plain ids. What happens before the
 * recorder is installed is not in its log.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "game/data/hooks/CharacterLearnProvider.h"
#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/CommandChangeProvider.h"
#include "game/data/hooks/RestoreProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/StaticTableProvider.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"

namespace party_test {

using game::OwnedCharacter;
using game::UserDataManager;
using Log = std::vector<std::string>;

// Every rule hook the character operations tell about changes, writing what it hears to one log.
class RecordingRules final : public game::CharacterRulesProvider,
                             public game::StaticTableProvider,
                             public game::CommandChangeProvider,
                             public game::CharacterLearnProvider,
                             public game::RestoreProvider {
public:
    // One override answers for all the hook interfaces this class inherits.
    std::int32_t VariantId() const override { return 0; }
    // The lines tests compare use the log's own words, not the method names: for character 1 and
    // job 5 this one writes "job-changed 1 5" and the next "job-set 1 5".
    void OnEquip(OwnedCharacter* c, std::int32_t job) override { Add("job-changed", c, job); }
    void OnUnequip(OwnedCharacter* c, std::int32_t job) override { Add("job-set", c, job); }
    void OnRestored(OwnedCharacter* c) override { Add("skills", c); }
    void OnCreated(OwnedCharacter* c) override { Add("created", c); }
    // Concerns no single character, so its line carries no id.
    void Rebuild() override { log.push_back("names"); }
    void NotifyChanged(std::int32_t id) override { log.push_back(fmt::format("changed {}", id)); }
    // Logs before answering, so the call is visible whatever commandAnswer holds. A test sets that
    // field to false to play a rule that says no.
    bool OnCommandsChanged(OwnedCharacter& c) override {
        Add("commands", &c);
        return commandAnswer;
    }
    // Adds the number of entries at the moment of the call, which shows whether the list was
    // already filled when the hook ran.
    void OnLearnEntriesBuilt(OwnedCharacter& c) override { Add("learned", &c, c.Pairs().size()); }
    void OnCharacterRestored(OwnedCharacter& c) override { Add("restored", &c); }

    // One list for all hooks, since separate lists would lose the order between them.
    Log log;
    bool commandAnswer = true;

private:
    // The character's id is read at once, so the hooks must be called with a real character.
    void Add(const char* what, const OwnedCharacter* c) {
        log.push_back(fmt::format("{} {}", what, c->GetId()));
    }
    // The value is unsigned, so the job ids passed through here are expected not to be negative.
    void Add(const char* what, const OwnedCharacter* c, std::size_t value) {
        log.push_back(fmt::format("{} {} {}", what, c->GetId(), value));
    }
};

// Each field brings its own leading comma, so the result can follow a value directly: Fields(2) is
// ",0,0", and Fields(0) is empty.
inline std::string Fields(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ",0";
    return text;
}

// The sample data with what these operations read added: items that grant commands (kind 7) and a special
// item (kind 9), a job whose default skill items all exist, granted commands with their grant rows, a learn
// set, a record to raise the bonus block to and the low-HP condition with its divisor.
class PartyOperationsTest : public CopiedDataTest {
protected:
    using Ids = std::vector<std::int32_t>;
    using Log = std::vector<std::string>;

    void SetUp() override {
        // The last two fields are the kind and the linked id. Items 31 and 34 both lead to 3, so
        // two items stand for one command, while item 42 leads to 99, an ability without a record.
        Append(
            "content",
            "31,skill.a,,,0,7,3\n32,skill.b,,,0,7,5\n33,skill.c,,,0,7,7\n34,skill.d,,,0,7,3\n"
            "35,skill.e,,,0,7,9\n41,special.key,,,0,9,0\n42,skill.lost,,,0,4,99\n43,skill.slash,,,0,4,1\n");
        // Job 5 grants 10, 3, 5 and 7; its ints 2-4 (3, 5, 7) choose the items 31, 32 and 33.
        Append("table23", "5,job.test,,10,3,5,7,0,0,0,0,0,0\n");
        // Kinds (int 3) 5, 5, 6, 2, 2.
        Append("command", "21,0,command.g1,,,0,5" + Fields(16) + "\n22,0,command.g2,,,0,5" + Fields(16) +
                              "\n23,0,command.g3,,,0,6" + Fields(16) + "\n24,0,command.g4,,,0,2" +
                              Fields(16) + "\n25,0,command.g5,,,0,2" + Fields(16) + "\n");
        // Grant modes: 21 in the ordinary edition, 22 in the other, 24 always, 25 never; 23 has no row.
        WriteTable("table40", "id,int01,int02\n1,2,21\n2,3,22\n3,1,24\n4,4,25\n5,3,21\n");
        // Learn set 1 (Ada's): ability 1, then an ability no record has.
        WriteTable("table32", "id,int01,int02\n1,1,1\n2,1,99\n3,2,3\n");
        // Neighbouring columns hold the different values 7, 8, 9 and 10, so values taken from the
        // wrong column would show.
        WriteTable("table38",
                   "id,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,int11,int12\n"
                   "1,0,0,7,8,9,10,0,0,0,0,0,0\n");
        // The row's two texts stand after 21 leading fields, and the zeros around them fill the
        // columns these tests leave alone.
        Append("condition",
               "4,4" + Fields(19) + ",condition.critical,condition.critical.panel" + Fields(6) + "\n");
        Append("game_constant", "42,LowHpDivisor,4,0\n");
        // Loads only after every table has been written; a row added later would not be in the
        // loaded data.
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        UserDataManager::Instance().Clear();
    }

    // Each call makes a fresh recorder with an empty log. The fixture keeps a share in it, so the
    // returned reference holds until the next call or the end of the test.
    RecordingRules& InstallRules() {
        rules = std::make_shared<RecordingRules>();
        game::ServiceHub::Instance().InstallProvider(rules);
        return *rules;
    }

    // Returns the last character in the store, which is the one creation has just appended.
    OwnedCharacter& Create(int recordId, const std::string& name = "Hero") {
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(recordId), name);
        return *UserDataManager::Instance().Characters().back();
    }

    // A link without a record becomes 0 and is not skipped, so positions stay comparable: record
    // 3, no record, record 5 reads as {3, 0, 5}.
    Ids CommandIds(const OwnedCharacter& character) const {
        Ids ids;
        for (const game::MasterRecord* command : character.LinkedRecords())
            ids.push_back(command != nullptr ? command->GetId() : 0);
        return ids;
    }
    // The ability and item id of each learn entry.
    std::vector<std::pair<int, int>> LearnEntries(const OwnedCharacter& character) const {
        std::vector<std::pair<int, int>> entries;
        for (const auto& pair : character.Pairs())
            entries.emplace_back(pair->GetData().FirstId, pair->GetData().SecondId);
        return entries;
    }
    // Puts the entry straight into the character's list, past the operations under test, to set up
    // a state in which something is already learned.
    void AddLearnEntry(OwnedCharacter& character, int abilityId, int itemId) const {
        character.Pairs().push_back(std::make_shared<game::IdPairRecord>(
            game::IdPairRecord::FindFirstRecord(abilityId), data->Get<game::ContentRecord>(itemId), 0));
    }
    const game::ConditionRecord* Critical() const { return data->Get<game::ConditionRecord>(4); }
    // The fragment has to be the text that directly follows the label, since both are searched for
    // as one string.
    std::size_t GameLogLines(const std::string& fragment) {
        return console().Count(eng::LogType::Error, "[General] " + fragment);
    }

    // Counts labelled lines too and covers the whole test so far, so compare it with a count taken
    // earlier.
    std::size_t Errors() { return console().Count(eng::LogType::Error); }

    // Null until InstallRules has run.
    std::shared_ptr<RecordingRules> rules;
};

}  // namespace party_test
