/*
 * Checks the message file format, the filling in of variables and the loading of message tables
 * from a folder of the test's own. The fixture's registry leads from names such as system_english
 * to files; Load resets the table and runs its coroutine, which reads them, and lookups answer
 * once it has ended. System, story and battle files share one set of messages, while speaker files
 * go to another. A last fixture adds text entries and aliases from master data.
 */
#include "game/system/messages/MessageTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/KeyValueText.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::MessageTable;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Copying to a vector of pairs makes the comparison cover the order of the entries as well as
// their values.
Entries Parse(const std::string& text) {
    const game::OrderedStringMap parsed = game::KeyValueText::Parse(text);
    return Entries(parsed.begin(), parsed.end());
}

TEST(MessageFileFormatTest, LinesEndAtCrLfAndHoldAKeyATabAndAText) {
    // Lines are cut at tabs and empty pieces dropped, so a key, two tabs and a text still make a
    // pair. One piece is a key with an empty text, two are a pair, and none or more than two give
    // no entry. The last line counts without a line end. Spaces are kept on both sides.
    const std::vector<std::pair<std::string, Entries>> cases{
        {"a\tA\r\nb\tB\r\n", {{"a", "A"}, {"b", "B"}}},
        {"", {}},
        // LF alone ends no line: the whole file is one line of three pieces, which is skipped.
        {"a\tA\nb\tB\n", {}},
        {"a\tone\ntwo\r\n", {{"a", "one\ntwo"}}},
        {"a\tone\rtwo\r\n", {{"a", "one\rtwo"}}},
        {"key\r\n", {{"key", ""}}},
        {"key\t\ttext\r\n", {{"key", "text"}}},
        {"key\ttext\tmore\r\nok\tyes", {{"ok", "yes"}}},
        {"\t\t\r\n\r\n\r\n", {}},
        {" k \t v \r\n", {{" k ", " v "}}},
        {"# note\tnot a comment\r\n", {{"# note", "not a comment"}}},
        // A later line of the same file replaces the earlier one, in its place.
        {"k\tfirst\r\nj\tx\r\nk\tsecond\r\n", {{"k", "second"}, {"j", "x"}}},
    };
    // PrintToString shows tabs and line ends as escapes, which the raw text would hide in the
    // output.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Parse(text), expected) << testing::PrintToString(text);
}

// A data folder of the test's own, with message files and the registry table naming them.
class MessageFolder {
public:
    const std::filesystem::path& root() const { return temp_.Path(); }

private:
    testing_support::TempFolder temp_{"kestrel-messages"};
};

// A base class of its own, because bases are built in the order listed and before members: the
// folder must exist when its path goes into the engine's configuration. It is also destroyed after
// the engine base, so the files outlast the engine.
struct MessageFolderHolder {
    MessageFolder folder;
};

class MessageTableTest : protected MessageFolderHolder, public EngineTest {
protected:
    MessageTableTest() : EngineTest(ConfigFor(folder.root())) {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        loader = managers->AddComponent<game::AssetLoader>();
        table = managers->AddComponent<MessageTable>();
        // English files only: the registry does not know German ones.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "message", "value": {"entries": [
                {"key": "system_english", "value": "message/english/system"},
                {"key": "story_english", "value": "message/english/story"},
                {"key": "battle_english", "value": "message/english/battle"},
                {"key": "speaker_english", "value": "message/english/speaker"}]}}]})"));
        // The tests count warnings of the Text level, which have to reach the console.
        game::Log::Instance().SetEnabled(game::LogLevel::Text, true);
        // Id 2 goes with the english names in the registry above; a later test uses 5 for german.
        game::ConfigManager::Instance().SetLanguageId(2);
    }

    static eng::EngineConfig ConfigFor(const std::filesystem::path& root) {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = root;
        return config;
    }

    // The registry values carry no extension, while the files on disk end in .txt.
    void Write(const std::string& file, const std::string& text) {
        master_test::WriteFile(folder.root() / "message" / "english" / (file + ".txt"), text);
    }

    // The nine message lines make eight messages, as shared stands in both system and battle. The
    // doubled backslashes put a backslash and an n in the file, not a line break. Ada is both a
    // message text and a speaker name, which the search for a speaker's message key relies on.
    void WriteAll() {
        Write("system", "shared\tfrom system\r\nbreak\tone\\ntwo\r\ngreeting\tHello {name}, {unknown}.\r\n");
        Write("story", "chara.ada\tAda\r\nchara.maren\tMaren\r\nline.ada\tWe go.\r\nline.crowd\tHurray!\r\n");
        Write("battle", "shared\tfrom battle\r\nfoe\tRat\r\n");
        Write("speaker", "line.ada\tAda\r\nline.crowd\tthe crowd\r\nline.note\tone\\ntwo\r\n");
    }

    // Reset, then the load routine to its end.
    bool Load(int maxFrames = 20) {
        // True means that the routine ended within the limit, not that the files were loaded; a
        // load that fails ends too, so tests ask IsLoaded or HasFailed.
        table->Reset();
        routine = table->StartCoroutine(table->LoadRoutine());
        return host.RunUntil([this] { return routine.IsFinished(); }, maxFrames);
    }

    game::AssetLoader* loader = nullptr;
    MessageTable* table = nullptr;
    eng::Coroutine routine;
};

TEST_F(MessageTableTest, TheFirstFileToDefineAKeyWinsAndOnlyMessagesTakeLineBreaks) {
    WriteAll();
    console().Clear();
    ASSERT_TRUE(Load());
    EXPECT_TRUE(table->IsLoaded());
    EXPECT_EQ(table->Get("shared"), "from system");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "kept the first: shared"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "[Text]"), 1u) << "the only warning of the load";
    EXPECT_EQ(table->Get("foe"), "Rat");
    EXPECT_EQ(table->Get("break"), "one\r\ntwo");
    EXPECT_EQ(table->GetSpeakerName("line.note"), "one\\ntwo") << "speaker names keep the two characters";
    EXPECT_EQ(table->MessageCount(), 8u);
    EXPECT_EQ(table->SpeakerNameCount(), 3u);
    EXPECT_FALSE(loader->IsLoaded("message/english/system")) << "the files are let go once read";
}

TEST_F(MessageTableTest, AFileWithLfLinesIsNamedOnceAndKeepsTheCrLfFormat) {
    WriteAll();
    // Saved with LF ends: the three lines run into one, which holds more than one key and text.
    Write("story", "chara.ada\tAda\nchara.maren\tMaren\nline.ada\tWe go.\n");
    // A stray LF inside an otherwise CR LF file is named as well.
    Write("battle", "shared\tfrom battle\r\nfoe\tRat\n\r\n");
    console().Clear();
    ASSERT_TRUE(Load());
    EXPECT_EQ(
        console().Count(eng::LogType::Warning, "'message/english/story.txt' has lines that end in LF alone"),
        1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "'message/english/battle.txt' has lines that end in LF"),
              1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "end in LF alone"), 2u)
        << "the CR LF files are not named";
    // The tabs cut the story's single line into four pieces, so it gives no entry. In the battle
    // file the stray LF stands before a CR LF and becomes part of the text, giving Rat and an LF.
    EXPECT_EQ(table->Get("chara.ada", false), "") << "the format is unchanged: LF does not end a line";
    EXPECT_EQ(table->Get("foe", false), "Rat\n");
}

TEST_F(MessageTableTest, VariablesAreSubstitutedOnRequestAndUnknownReferencesStay) {
    WriteAll();
    ASSERT_TRUE(Load());
    EXPECT_EQ(table->Get("greeting"), "Hello , {unknown}.") << "the built-in name starts empty";
    table->SetVariable(MessageTable::kVariableName, ":charm:<color=#ffcc00>Cela</color>:charm:");
    EXPECT_EQ(table->Get("greeting"), "Hello <color=#ffcc00>Cela</color>, {unknown}.")
        << "a variable loses its icon tag and keeps its rich text";
    EXPECT_EQ(table->Get("greeting", false), "Hello {name}, {unknown}.");

    // Clearing a variable empties it but keeps it, so {place} below becomes nothing; had the
    // unknown name been added here, {unknown} would vanish from texts in the same way.
    table->ClearVariable("unknown");
    EXPECT_EQ(table->Substitute("{unknown}"), "{unknown}") << "clearing a name that is no variable adds none";
    table->SetVariable("place", "Emberford");
    table->ClearVariable("place");
    EXPECT_EQ(table->Substitute("[{place}]"), "[]");
    table->SetVariable("place", "Emberford");
    // The name was set to Cela and is emptied again; place was added by the test and stays.
    table->ResetVariables();
    EXPECT_EQ(table->Substitute("{name}|{place}"), "|Emberford") << "only the built-ins go back";

    // References come from the text itself: a reference inside a value is expanded only when the text
    // holds it too.
    game::OrderedStringMap variables;
    variables.Set("a", "{b}");
    variables.Set("b", "B");
    // Only a is named in the first text, so the b that its value brings stays. The second names a
    // and b: a gives {b} {b}, then b fills both.
    EXPECT_EQ(MessageTable::SubstituteVariables("{a}", variables), "{b}");
    EXPECT_EQ(MessageTable::SubstituteVariables("{a} {b}", variables), "B B");
}

TEST(MessageSubstitutionTest, ReferencesAreFilledInAndEveryOtherBraceStaysAsWritten) {
    game::OrderedStringMap variables;
    variables.Set("name", "Cela");
    variables.Set("item", "Herb Tonic");
    variables.Set("n_2", "3");
    // An empty value still counts as known: its reference disappears, whereas an unknown one stays
    // as written.
    variables.Set("empty", "");
    variables.Set("a", "{b}");
    variables.Set("b", "B");
    // A value that holds its own reference shows that a name is filled in once; repeating until
    // nothing changed would never end.
    variables.Set("self", "{self}!");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"no references", "no references"},
        {"{name}", "Cela"},
        {"Hello {name}, {unknown}.", "Hello Cela, {unknown}."},
        {"{name}{name} {name}", "CelaCela Cela"},
        {"Obtained {item} x{n_2}.", "Obtained Herb Tonic x3."},
        {"[{empty}]", "[]"},
        {"{NAME} {Name}", "{NAME} {Name}"},
        {"{{name}}", "{Cela}"},
        {"}{name}{", "}Cela{"},
        {"{name", "{name"},
        {"name}", "name}"},
        {"{}", "{}"},
        {"{na me} { name} {name }", "{na me} { name} {name }"},
        {"{na{name}", "{naCela"},
        {"{n\xc3\xa4me}", "{n\xc3\xa4me}"},
        {"{name-x} {name.x}", "{name-x} {name.x}"},
        // A reference inside a value is filled in only when the text holds it too, once.
        {"{a}", "{b}"},
        {"{a} {b}", "B B"},
        {"{self}", "{self}!"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MessageTable::SubstituteVariables(text, variables), expected) << text;
}

TEST(MessageSubstitutionTest, LinesOfFortyKilobytesTakeOnePass) {
    game::OrderedStringMap variables;
    variables.Set("name", "Cela");
    const std::size_t length = 40 * 1024;
    // An open brace and then letters only: the line that used to overflow the stack.
    const std::string unclosed = "{" + std::string(length, 'a');
    EXPECT_EQ(MessageTable::SubstituteVariables(unclosed, variables), unclosed);
    const std::string closedLate = unclosed + "}";
    EXPECT_EQ(MessageTable::SubstituteVariables(closedLate, variables), closedLate) << "an unknown name";
    const std::string braces(length, '{');
    // Just the last of the 40960 braces belongs to a reference, so one fewer stays in front of
    // Cela.
    EXPECT_EQ(MessageTable::SubstituteVariables(braces + "name}", variables), braces.substr(1) + "Cela");

    std::string references;
    std::string filled;
    // Seven characters a turn reach 40960 after 5852 turns; the expected text grows in step with
    // the input.
    while (references.size() < length) {
        references += "{name}.";
        filled += "Cela.";
    }
    EXPECT_EQ(MessageTable::SubstituteVariables(references, variables), filled);
}

TEST_F(MessageTableTest, MissingKeysWarnButMissingAliasesAndEmptyKeysAreSilent) {
    WriteAll();
    ASSERT_TRUE(Load());
    console().Clear();
    EXPECT_EQ(table->Get("nothing.here"), "");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no text for the key nothing.here"), 1u);
    console().Clear();
    EXPECT_EQ(table->Get(""), "");
    EXPECT_EQ(table->GetText("alias.unknown"), "");
    EXPECT_EQ(table->GetAlias("alias.unknown"), "");
    EXPECT_TRUE(console().entries().empty());
    EXPECT_EQ(table->GetSpeakerName("foe"), "");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no text for the key foe"), 1u);

    // The speaker name of line.ada is Ada, and the message whose text is Ada has the key
    // chara.ada. The crowd's name equals no message text, so there is no key to give.
    EXPECT_EQ(table->FindSpeakerMessageKey("line.ada"), std::optional<std::string>("chara.ada"));
    EXPECT_EQ(table->FindSpeakerMessageKey("line.crowd"), std::nullopt) << "no message names the crowd";
    EXPECT_EQ(table->FindKeysContaining("chara."), (std::vector<std::string>{"chara.ada", "chara.maren"}));

    table->AddIfAbsent("foe", "Mouse");
    table->AddIfAbsent("new", "New");
    EXPECT_EQ(table->Get("foe"), "Rat");
    EXPECT_EQ(table->Get("new"), "New");
}

TEST_F(MessageTableTest, HasMessageAsksOnlyTheExactKeyAndWarnsOfNothing) {
    WriteAll();
    ASSERT_TRUE(Load());
    // Present with an empty text, so that HasMessage is shown to look at the text and not just the
    // key.
    table->AddIfAbsent("blank", "");
    console().Clear();
    EXPECT_TRUE(table->HasMessage("chara.ada"));
    EXPECT_FALSE(table->HasMessage("chara.")) << "a part of a key is not the key";
    EXPECT_FALSE(table->HasMessage("nothing.here"));
    EXPECT_FALSE(table->HasMessage("blank")) << "an empty message counts as none";
    EXPECT_FALSE(table->HasMessage(""));
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(MessageTableTest, AfterAResetNothingIsFoundUntilTheLoadEnds) {
    WriteAll();
    ASSERT_TRUE(Load());
    table->Reset();
    EXPECT_EQ(table->Get("foe", true), "");
    routine = table->StartCoroutine(table->LoadRoutine());
    EXPECT_FALSE(routine.IsFinished());
    // StartCoroutine has begun the load but it is not done, and a half-filled table must give
    // nothing.
    EXPECT_EQ(table->Get("foe"), "");
    ASSERT_TRUE(host.RunUntil([this] { return routine.IsFinished(); }, 20));
    EXPECT_EQ(table->Get("foe"), "Rat");
}

TEST_F(MessageTableTest, AFileThatCannotLoadEndsTheLoadWithAnErrorNamingIt) {
    Write("system", "title\tThe Lantern Road\r\n");
    Write("story", "chara.ada\tAda\r\n");
    // This file exists but is empty; the battle file, never written, is the one that can't be
    // loaded.
    Write("speaker", "");
    game::Log::Instance().SetEnabled(game::LogLevel::General, true);
    console().Clear();
    ASSERT_TRUE(Load()) << "the load ends instead of waiting for a file that never comes";
    EXPECT_TRUE(table->HasFailed());
    EXPECT_NE(table->LoadError().find("'battle_english' (no file at 'message/english/battle')"),
              std::string::npos)
        << table->LoadError();
    EXPECT_EQ(console().Count(eng::LogType::Error, "MessageTable: the English message tables are incomplete"),
              1u);
    EXPECT_EQ(table->Get("chara.ada"), "Ada") << "what did load is kept";

    // A language the registry has no files for.
    game::ConfigManager::Instance().SetLanguageId(5);
    // Load resets first, so the English texts of the first half do not stay behind and the count
    // can be 0.
    ASSERT_TRUE(Load());
    EXPECT_EQ(table->GetLanguageSuffix(), "german");
    EXPECT_EQ(table->FileNames(),
              (std::vector<std::string>{"system_german", "story_german", "battle_german", "speaker_german"}));
    EXPECT_TRUE(table->HasFailed());
    EXPECT_NE(table->LoadError().find("'speaker_german' (not in the registry)"), std::string::npos)
        << table->LoadError();
    EXPECT_EQ(table->MessageCount(), 0u);
}

// Master data and the message files of the sample registry in a private copy of the sample data.
class MessageTableMasterTest : public CopiedDataTest {
protected:
    // The files are written in the constructor, before a test loads the data. Text entry 2 reuses
    // a key that system.txt defines, and the first two table72 rows give one alias different keys,
    // so both kinds of clash are covered.
    MessageTableMasterTest() {
        table = eng::GameObject::Create("Messages")->AddComponent<MessageTable>();
        const std::filesystem::path english = copy.root() / "message" / "english";
        master_test::WriteFile(english / "system.txt", "chara.ada\tAda\r\n");
        master_test::WriteFile(english / "story.txt", "");
        master_test::WriteFile(english / "battle.txt", "");
        master_test::WriteFile(english / "speaker.txt", "");
        WriteTable("text_entry",
                   "id,messageKey,text\n1,extra.note,First line\\nsecond line\n2,chara.ada,Not Ada\n");
        WriteTable("table72",
                   "id,int01,text0,text1\n1,0,alias.hero,chara.ada\n2,0,alias.hero,extra.note\n"
                   "3,0,alias.note,extra.note\n");
    }
    MessageTable* table = nullptr;
};

TEST_F(MessageTableMasterTest, TextEntriesJoinWithoutReplacingAndAliasesKeepTheirFirstRow) {
    // Master data comes first, because the load routine adds its text entries and aliases to the
    // messages.
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    table->Reset();
    const eng::Coroutine load = table->StartCoroutine(table->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
    ASSERT_TRUE(table->IsLoaded()) << table->LoadError();
    EXPECT_EQ(table->Get("chara.ada"), "Ada") << "a key the files define keeps their text";
    EXPECT_EQ(table->Get("extra.note"), "First line\r\nsecond line");
    EXPECT_EQ(table->GetAlias("alias.hero"), "chara.ada");
    // The alias leads to chara.ada, whose text in system.txt is Ada; its second row, to
    // extra.note, is passed over, so three rows make two aliases.
    EXPECT_EQ(table->GetText("alias.hero"), "Ada");
    EXPECT_EQ(table->GetText("alias.note"), "First line\r\nsecond line");
    EXPECT_EQ(table->AliasCount(), 2u);
}

}  // namespace
