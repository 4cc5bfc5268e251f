/*
 * Drives the debug character editor, put together from real UI objects, over sample master data
 * and four owned characters. The tests press its buttons, step its pad focus or call its setters,
 * then compare three things: the character the editor shows, the one stored in the user data, and
 * the rows drawn for it. A character changed behind the editor's back has to be stored and the
 * list filled again before the editor shows the change. Expected points and levels are mostly
 * taken from the same rules the editor uses, so they follow the sample's curves.
 */
#include "game/ui/debug/DebugCharacterEditor.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/LearnRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/DebugParamRow.h"
#include "support/EngineTest.h"

namespace {

using game::DebugCharacterEditor;
using game::DebugParamRow;
using game::OwnedCharacter;

// The sample's master data and English messages (its magic command lists the learn entries of kind-6
// abilities through the link table), its four characters owned, and an editor put together as the debug
// page has it: a drop-down, the level input and button, the name input, and rows copied from an inactive
// row with its texts, input and buttons.
class DebugCharacterEditorTest : public MasterDataTestBase {
protected:
    DebugCharacterEditorTest() {
        // Chosen before the messages are loaded, since the row names are compared with the texts
        // of this language.
        game::ConfigManager::Instance().SetLanguageId(2);
        // The parameter kinds past 9 read the rules provider.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<party_test::TestRules>());
        auto* messages = data->gameObject()->AddComponent<game::MessageTable>();
        EXPECT_TRUE(LoadAll(60));
        messages->Reset();
        // The load is run to its end here, before the editor exists, so that the first rows
        // already find their texts.
        eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        EXPECT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        // The user data is shared between tests. Emptying it makes the four characters created
        // below the only ones, which the counts and list positions in the tests rely on.
        game::UserDataManager::Instance().Clear();
        // Id n takes name n - 1, and the tests find the characters at that same position: Cela, id
        // 3, is at index 2.
        const char* names[] = {"Ada", "Brann", "Cela", "Dorn"};
        for (std::int32_t id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(game::RecordLookup::Find<game::CharacterRecord>(id),
                                                      names[id - 1]);

        eng::GameObject* root = eng::GameObject::CreateUI("Editor");
        editor = root->AddComponent<DebugCharacterEditor>();
        editor->characterList = Child(root, "Characters")->AddComponent<eng::Dropdown>();
        editor->levelInput = Child(root, "Level")->AddComponent<eng::InputField>();
        editor->levelButton = Child(root, "Apply level")->AddComponent<eng::Button>();
        editor->nameInput = Child(root, "Name")->AddComponent<eng::InputField>();
        editor->nameButton = Child(root, "Rename")->AddComponent<eng::Button>();
        eng::GameObject* prefab = Child(root, "RowPrefab");
        auto* row = prefab->AddComponent<DebugParamRow>();
        row->nameText = Child(prefab, "Name")->AddComponent<eng::Text>();
        row->firstValueText = Child(prefab, "First")->AddComponent<eng::Text>();
        row->secondValueText = Child(prefab, "Second")->AddComponent<eng::Text>();
        row->input = Child(prefab, "Input")->AddComponent<eng::InputField>();
        row->firstButton = Child(prefab, "Apply")->AddComponent<eng::Button>();
        // The template itself stays inactive; the copies made from it have to be switched on,
        // which the first test checks.
        prefab->SetActive(false);
        editor->rowPrefab = row;
        // The references are all set before the first frame, because the editor uses them as soon
        // as it starts.
        editor->rowParent = Child(root, "Rows")->transform();
        Frames(1);  // the editor starts: its buttons listen, and it shows the first character
    }
    static eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // Answers the rows in the editor's own order, skipping references that no longer hold a row. A
    // redraw replaces the rows, so after one they have to be fetched again; pointers kept from
    // before no longer stand for what is shown.
    std::vector<DebugParamRow*> RowsOf(std::int32_t kind) const {
        std::vector<DebugParamRow*> found;
        for (const auto& row : editor->GetRows())
            if (row && row->GetKind() == kind)
                found.push_back(row.get());
        return found;
    }
    // What the user data stores of the character with the shown one's id.
    std::shared_ptr<OwnedCharacter> Stored() const {
        // Matches by id, so a renamed character is still found. The answer is null when the user
        // data has no such character.
        for (const auto& character : game::UserDataManager::Instance().GetCharacters(true))
            if (character->GetId() == editor->GetShown()->GetId())
                return character;
        return nullptr;
    }

    DebugCharacterEditor* editor = nullptr;
};

TEST_F(DebugCharacterEditorTest, ShowsTheFourGroupsOfRowsCopiedFromThePrefabAndReplacesThemOnAChange) {
    ASSERT_TRUE(editor->HasStarted());
    ASSERT_NE(editor->GetShown(), nullptr);
    EXPECT_EQ(editor->GetShown()->GetName(), "Ada");
    EXPECT_EQ(editor->nameInput->text(), "Ada");
    // A copy: the editor reads the characters anew below.
    const OwnedCharacter ada(*editor->GetShown());
    ASSERT_FALSE(ada.Pairs().empty());
    ASSERT_FALSE(ada.ProgressEntries().empty());

    EXPECT_EQ(RowsOf(DebugParamRow::kParameter).size(), ada.Values().size());
    const std::vector<DebugParamRow*> entries = RowsOf(DebugParamRow::kListEntry);
    ASSERT_EQ(entries.size(), ada.Pairs().size());
    const game::IdPairRecord& first = *ada.Pairs().front();
    EXPECT_EQ(entries[0]->GetId(), first.GetFirst()->GetId());
    EXPECT_EQ(entries[0]->nameText->text(), "Slash (1)") << "the ability's message with its id";
    EXPECT_EQ(entries[0]->GetSecondValue(), first.GetValue());
    // The second number of a row is the stored points, the first the level those points reach on
    // the main curve.
    EXPECT_EQ(entries[0]->GetFirstValue(), game::GameRules::ResolveValue(1, first.GetValue(), 1));
    EXPECT_TRUE(entries[0]->gameObject()->activeSelf());
    EXPECT_EQ(entries[0]->transform()->parent(), editor->rowParent.get());

    const std::vector<DebugParamRow*> kinds = RowsOf(DebugParamRow::kFlag);
    // These rows do not depend on what the character holds: row i is parameter kind i + 1, so
    // index 1 is kind 2, the maximum HP.
    ASSERT_EQ(kinds.size(), 17u) << "parameter kinds 1 to 17";
    EXPECT_EQ(kinds[0]->GetId(), 1);
    EXPECT_EQ(kinds[1]->nameText->text(), "Max HP");
    EXPECT_EQ(kinds[1]->GetFirstValue(), 120) << "Ada's maximum HP";
    EXPECT_FALSE(kinds[1]->input->gameObject()->activeSelf()) << "a kind row is read only";

    const std::vector<DebugParamRow*> jobs = RowsOf(DebugParamRow::kTableEntry);
    ASSERT_EQ(jobs.size(), ada.ProgressEntries().size());
    EXPECT_EQ(jobs[0]->GetId(), ada.ProgressEntries().front()->GetProgressId());
    EXPECT_EQ(jobs[0]->nameText->text(), "Warden");

    // Values for the parameter rows: codes 8 and 9 are hundredths, the others read on their curves.
    const std::size_t before = editor->GetRows().size();
    std::shared_ptr<OwnedCharacter> brann = game::UserDataManager::Instance().GetCharacters(true).at(1);
    // Two codes are enough to cover both readings: 3 goes through the main curve, 8 is counted in
    // hundreds.
    brann->Values() = {{3, 40}, {8, 250}};
    game::UserDataManager::Instance().StoreCharacter(*brann);
    // Filling the list makes the editor read the stored characters again; only then does choosing
    // index 1 show the new values.
    editor->FillCharacterList();
    editor->characterList->set_value(1);
    EXPECT_EQ(editor->GetShown()->GetName(), "Brann");
    const std::vector<DebugParamRow*> values = RowsOf(DebugParamRow::kParameter);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]->nameText->text(), DebugCharacterEditor::ValueName(3));
    EXPECT_EQ(values[0]->GetFirstValue(), game::GameRules::ResolveValue(1, 40, 1));
    EXPECT_EQ(values[1]->GetFirstValue(), 3) << "250 hundredths: 250 / 100 + 1";
    EXPECT_EQ(values[1]->GetSecondValue(), 250);
    // The 17 kind rows are in both totals and cancel out. Ada's list and job rows are taken away,
    // Brann's are added, and the 2 are his value rows. Nothing is taken away for value rows of
    // Ada, so the sum relies on her having none in the sample.
    EXPECT_EQ(editor->GetRows().size(), before - ada.Pairs().size() - ada.ProgressEntries().size() + 2 +
                                            brann->Pairs().size() + brann->ProgressEntries().size())
        << "the old rows left, each new row once";
    // The list of rows is right at once, but the destroyed objects need a frame before the
    // parent's child count agrees with it.
    Frames(1);
    EXPECT_EQ(editor->rowParent->childCount(), static_cast<int>(editor->GetRows().size()))
        << "the old rows' objects are destroyed";
}

TEST_F(DebugCharacterEditorTest,
       AnAppliedRowValueGoesIntoTheCharacterAndTheUserDataAndOtherTextChangesNothing) {
    std::shared_ptr<OwnedCharacter> ada = game::UserDataManager::Instance().GetCharacters(true).front();
    // Gives Ada a value, so that there is a parameter row to type into; its 10 is also what must
    // remain after the unreadable text.
    ada->Values()[5] = 10;
    game::UserDataManager::Instance().StoreCharacter(*ada);
    editor->FillCharacterList();

    struct Case {
        std::int32_t kind;
        const char* typed;
    };
    for (const Case& c : {Case{DebugParamRow::kParameter, "77"}, Case{DebugParamRow::kListEntry, "12"},
                          Case{DebugParamRow::kTableEntry, "30"}}) {
        // Looked up anew for each case, since applying the case before may have redrawn the rows.
        DebugParamRow* row = RowsOf(c.kind).at(0);
        const std::int32_t id = row->GetId();
        // A text that is not a number is applied first: the row must keep its old value, 10 for
        // the parameter and 0 for the other two kinds.
        row->input->set_text("twelve");
        row->firstButton->onClick.Invoke();
        EXPECT_EQ(row->GetSecondValue(), c.kind == DebugParamRow::kParameter ? 10 : 0) << c.typed;
        row->input->set_text(c.typed);
        row->firstButton->onClick.Invoke();
        const std::int32_t typed = std::stoi(c.typed);
        EXPECT_EQ(row->secondValueText->text(), c.typed);
        std::shared_ptr<OwnedCharacter> stored = Stored();
        ASSERT_NE(stored, nullptr);
        // The typed number means different things by kind. In a parameter row 77 is a level and is
        // stored as the points of level 77; in list and job rows 12 and 30 are stored as the
        // points themselves.
        if (c.kind == DebugParamRow::kParameter)
            EXPECT_EQ(stored->Values().at(id), game::GameRules::LookupPairValue(typed, 1))
                << "a value row takes a level: the main curve's points of it";
        if (c.kind == DebugParamRow::kListEntry)
            EXPECT_EQ(stored->Pairs().front()->GetValue(), typed);
        if (c.kind == DebugParamRow::kTableEntry)
            EXPECT_EQ(stored->ProgressEntries().front()->GetCounterB(), typed);
    }
    EXPECT_EQ(game::UserDataManager::Instance().GetCharacters(true).size(), 4u) << "stored in place";

    editor->nameInput->set_text("Adela");
    editor->nameButton->onClick.Invoke();
    EXPECT_EQ(Stored()->GetName(), "Adela");
    // The test does not fill the list again, so the rename itself must also have changed the
    // drop-down's entry.
    EXPECT_EQ(editor->characterList->options().front(), "Adela");
}

TEST_F(DebugCharacterEditorTest, ApplyLevelSetsEveryEntryRebuildsItWhereItsChainLeadsAndStoresTheCharacter) {
    // Cela, whose magic command lists both her learn entries.
    std::shared_ptr<OwnedCharacter> cela = game::UserDataManager::Instance().GetCharacters(true).at(2);
    // Fills the magic command's list with both entries, so that the test can follow what happens
    // to the list when one of them is rebuilt.
    DebugCharacterEditor::AddMissingEntries(*cela);
    game::UserDataManager::Instance().StoreCharacter(*cela);
    editor->FillCharacterList();
    editor->characterList->set_value(2);
    // A reference, not a copy: the checks after each press read the new state through it, so the
    // editor has to change this object in place.
    const OwnedCharacter& shown = *editor->GetShown();
    ASSERT_EQ(shown.GetName(), "Cela");
    ASSERT_EQ(shown.PairGroups().size(), 1u);
    ASSERT_EQ(shown.PairGroups().begin()->second.size(), 2u);
    ASSERT_GE(shown.Pairs().size(), 2u);
    const std::int32_t linked = shown.Pairs()[0]->GetFirst()->GetId();
    const std::int32_t kept = shown.Pairs()[1]->GetFirst()->GetId();
    constexpr std::int32_t kFrost = 8;  // an ability its teaching item (28) teaches
    auto context = std::make_shared<game::RunContext>();
    // The link is read from its second id to its first: an entry on the linked ability is led to
    // Frost. The other entry has no link and must stay on its ability.
    context->idLinks = {{kFrost, linked}};
    game::SharedContext::Instance().SetCurrent(context);
    // Kept to compare identity: the same record must still be there after a refused input, not
    // merely an equal one.
    const std::shared_ptr<game::IdPairRecord> old = shown.Pairs()[0];

    editor->levelInput->set_text("4.5");
    editor->levelButton->onClick.Invoke();
    EXPECT_EQ(shown.Pairs()[0], old) << "a text that is not an integer changes nothing";
    EXPECT_EQ(Stored()->Pairs()[0]->GetValue(), 0);

    editor->levelInput->set_text("6");
    editor->levelButton->onClick.Invoke();
    ASSERT_EQ(shown.Pairs().size(), 2u);
    EXPECT_EQ(shown.Pairs()[0]->GetFirst()->GetId(), kFrost) << "rebuilt on the ability the chain leads to";
    EXPECT_EQ(shown.Pairs()[0]->GetSecond(), game::CharacterLearning::TeachingItem(kFrost));
    EXPECT_EQ(shown.Pairs()[1]->GetFirst()->GetId(), kept) << "no link: the same ability";
    const std::int32_t points = game::GameRules::LookupPairValue(6, 1);
    // Guards the checks below: the entries start at 0 points, so with 0 expected they would pass
    // without any change.
    ASSERT_GT(points, 0);
    for (const auto& entry : shown.Pairs()) {
        EXPECT_EQ(entry->GetValue(), points) << "the points of level 6";
        // The points of level 6 must read back as 6, so the two directions of the curve agree.
        EXPECT_EQ(game::GameRules::ResolveValue(1, entry->GetValue(), 1), 6);
    }
    ASSERT_EQ(shown.PairGroups().size(), 1u);
    // Both lists hold shared records, so this compares the objects and their order. A command list
    // still holding the replaced record would fail here.
    EXPECT_EQ(shown.PairGroups().begin()->second, shown.Pairs())
        << "the command list holds the rebuilt entry in the replaced one's place, nothing twice";
    const std::shared_ptr<OwnedCharacter> stored = Stored();
    ASSERT_EQ(stored->Pairs().size(), 2u);
    EXPECT_EQ(stored->Pairs()[0]->GetData().FirstId, kFrost);
    EXPECT_EQ(stored->Pairs()[1]->GetValue(), points);
    EXPECT_EQ(RowsOf(DebugParamRow::kListEntry).at(0)->GetId(), kFrost) << "shown again";
}

TEST_F(DebugCharacterEditorTest, AddMissingEntriesFillsAbsentAndShortCommandListsOnly) {
    // Cela holds the magic command (13), whose link row lists kind-6 abilities: both her learn entries.
    std::shared_ptr<OwnedCharacter> cela = game::UserDataManager::Instance().GetCharacters(true).at(2);
    ASSERT_EQ(cela->GetName(), "Cela");
    ASSERT_EQ(cela->Pairs().size(), 2u);
    const game::MasterRecord* magic = nullptr;
    // The groups are keyed by the command's record itself, not by its id, so the record has to be
    // found before its list can be read.
    for (const game::MasterRecord* command : cela->LinkedRecords())
        if (command->GetId() == 13)
            magic = command;
    ASSERT_NE(magic, nullptr);

    cela->PairGroups().clear();
    DebugCharacterEditor::AddMissingEntries(*cela);
    ASSERT_EQ(cela->PairGroups().size(), 1u) << "only the magic command lists entries";
    EXPECT_EQ(cela->PairGroups().at(magic), cela->Pairs()) << "a command without a list takes them all";

    // A list one short gets the lacking entry once; a list as long as the candidates is left as it is.
    OwnedCharacter::PairList& list = cela->PairGroups().at(magic);
    // Removing the first of two entries leaves the second. The lacking one is then added at the
    // end, not back in its old place, hence the reversed order below.
    list.erase(list.begin());
    DebugCharacterEditor::AddMissingEntries(*cela);
    EXPECT_EQ(list, (OwnedCharacter::PairList{cela->Pairs()[1], cela->Pairs()[0]}));
    // The list keeps its length of 2 although one entry is null. Length alone decides whether a
    // list is filled up, so the null stays and the entry it replaced is not added again.
    list.back() = nullptr;
    DebugCharacterEditor::AddMissingEntries(*cela);
    EXPECT_EQ(list, (OwnedCharacter::PairList{cela->Pairs()[1], nullptr})) << "not shorter: untouched";
}

TEST_F(DebugCharacterEditorTest, ThePadFocusStepsTheCharacterTheLevelAndARowAndConfirmApplies) {
    using Editor = DebugCharacterEditor;
    EXPECT_EQ(editor->GetFocus(), Editor::kCharacterFocus);
    editor->StepFocused(-1);
    EXPECT_EQ(editor->GetShown()->GetName(), "Dorn") << "back from the first wraps to the last";
    editor->StepFocused(1);
    EXPECT_EQ(editor->GetShown()->GetName(), "Ada");

    // One step back from the first focus lands on the last editable row. The count below takes in
    // list and job rows only, because Ada has no value rows in the sample.
    editor->MoveFocus(-1);
    const std::int32_t editable = static_cast<std::int32_t>(RowsOf(DebugParamRow::kListEntry).size() +
                                                            RowsOf(DebugParamRow::kTableEntry).size());
    EXPECT_EQ(editor->GetFocus(), Editor::kFirstRowFocus + editable - 1) << "kind rows are skipped";
    editor->MoveFocus(1);
    EXPECT_EQ(editor->GetFocus(), Editor::kCharacterFocus);

    editor->MoveFocus(1);
    // With the focus on the level, a step changes only the input's text; nothing is stored until
    // the confirm.
    editor->StepFocused(1);
    editor->StepFocused(1);
    EXPECT_EQ(editor->levelInput->text(), "2");
    editor->ConfirmFocused();
    const std::int32_t points = game::GameRules::LookupPairValue(2, 1);
    EXPECT_EQ(Stored()->Pairs().front()->GetValue(), points) << "the points of level 2";

    // The next focus is the first list row. Stepping it moves the stored points by one, whereas
    // the level input above counts whole levels: after level 2 was applied, the row goes from its
    // points to its points + 1.
    editor->MoveFocus(1);
    editor->StepFocused(1);
    EXPECT_EQ(RowsOf(DebugParamRow::kListEntry).front()->input->text(), std::to_string(points + 1))
        << "the stored value and one";
    editor->ConfirmFocused();
    EXPECT_EQ(Stored()->Pairs().front()->GetValue(), points + 1);
}

TEST_F(DebugCharacterEditorTest, SetLevelAndAddPointsWriteThePointTableStoreAndRedraw) {
    struct Case {
        std::int32_t kind;
        std::int32_t level;
        std::int32_t points;
    };
    // Codes 8 and 9 count hundreds from level 1; the others take the main curve's threshold.
    for (const Case& c : {Case{8, 1, 0}, Case{8, 3, 200}, Case{9, 5, 400},
                          Case{3, 4, game::GameRules::LookupPairValue(4, 1)}}) {
        const eng::Ref<DebugParamRow> before = editor->GetRows().front();
        editor->SetLevel(c.kind, c.level);
        EXPECT_EQ(editor->GetShown()->Values().at(c.kind), c.points) << c.kind << " " << c.level;
        EXPECT_EQ(Stored()->Values().at(c.kind), c.points) << "stored";
        EXPECT_NE(editor->GetRows().front(), before) << "redrawn";
    }
    EXPECT_EQ(game::GameRules::LookupPairValue(4, 1), 108) << "the sample's level 4";

    // The cases ran on one character and left code 8 at 200, so taking away 250 gives -50: the sum
    // is not held at zero.
    editor->AddPoints(8, -250);
    EXPECT_EQ(Stored()->Values().at(8), -50) << "a negative gain lowers the points; any value holds";
    // Adding needs points to add to, so a code the character does not hold throws instead of being
    // created at 0.
    EXPECT_THROW(editor->AddPoints(77, 1), std::out_of_range) << "only codes the character holds";
}

TEST_F(DebugCharacterEditorTest, SetParameterChangesTheNumberedParametersOnly) {
    game::PartyMemberStatus* status = editor->GetShown()->GetParameters();
    ASSERT_NE(status, nullptr);
    // Each number gets its own value, 302, 321, 503 and 504, so a write to the wrong parameter
    // would show.
    for (const std::int32_t number : {2, 21, 203, 204}) {
        editor->SetParameter(number, 300 + number);
        EXPECT_EQ(status->GetBaseValue(static_cast<game::ParameterKind>(number)), 300 + number) << number;
    }
    const std::int32_t level = status->GetBaseValue(game::ParameterKind::Level);
    const std::int32_t kind22 = status->GetBaseValue(game::ParameterKind::Kind22);
    // Number 1 is the level and 22 a kind of its own. Neither can be set this way, and the call
    // passes without an error, so only the values read before can show that nothing changed.
    editor->SetParameter(1, 99);
    editor->SetParameter(22, 99);
    EXPECT_EQ(status->GetBaseValue(game::ParameterKind::Level), level);
    EXPECT_EQ(status->GetBaseValue(game::ParameterKind::Kind22), kind22);
}

TEST_F(DebugCharacterEditorTest, LearningPointsSetTheJobLevelAndTeachTheJobsLearningsOnce) {
    // Two learnings of Ada's first job (Warden, 1): its first and second job level; another job's row.
    const std::int32_t job = editor->GetShown()->ProgressEntries().front()->GetProgressId();
    ASSERT_EQ(job, 1);
    // In these rows column 2 is the job that teaches and column 5 the id that the character
    // receives. The third row belongs to job 2 and must have no effect.
    master_test::PutRecord<game::LearnRecord>({{0, 901}, {1, 2}, {2, job}, {5, 28}});
    master_test::PutRecord<game::LearnRecord>({{0, 902}, {1, 2}, {2, job}, {5, 29}});
    master_test::PutRecord<game::LearnRecord>({{0, 903}, {1, 2}, {2, 2}, {5, 30}});
    // Counts in the stored character, fetched anew on each call, so an id taught twice would give
    // 2.
    const auto count = [this](std::int32_t id) {
        const std::shared_ptr<OwnedCharacter> stored = Stored();
        return std::count(stored->IdListA().begin(), stored->IdListA().end(), id);
    };
    // No points still mean job level 1, so even 0 teaches the first learning.
    editor->SetLearningPoints(job, 0);
    EXPECT_EQ(count(28), 1) << "level 1 teaches the first";
    EXPECT_EQ(count(29), 0);
    // Ten points reach level 2, which teaches the second learning. The call is repeated to show
    // that setting the same points again adds no id twice.
    editor->SetLearningPoints(job, 10);
    editor->SetLearningPoints(job, 10);
    EXPECT_EQ(count(28), 1) << "never twice";
    EXPECT_EQ(count(29), 1);
    EXPECT_EQ(count(30), 0) << "another job's learning";
    const std::shared_ptr<OwnedCharacter> stored = Stored();
    // The entry holds both numbers: counter B the points as given, counter A the level worked out
    // from them.
    EXPECT_EQ(stored->ProgressEntries().front()->GetCounterB(), 10);
    EXPECT_EQ(stored->ProgressEntries().front()->GetCounterA(), 2)
        << "the level the points reach on the job curve";

    // A level set reads back as that level on the job's own curve.
    editor->SetLearningLevel(job, 5);
    EXPECT_EQ(game::GameRules::EntryLevelOf(*Stored()->ProgressEntries().front()), 5);
    EXPECT_EQ(Stored()->ProgressEntries().front()->GetCounterA(), 5);

    // No entry of the id: nothing, not even a redraw.
    const eng::Ref<DebugParamRow> before = editor->GetRows().front();
    // An unknown job id is passed over in silence, unlike AddPoints, which throws for an unknown
    // code. The unchanged first row shows that no redraw took place.
    editor->SetLearningLevel(77, 2);
    EXPECT_EQ(editor->GetRows().front(), before);
}

TEST_F(DebugCharacterEditorTest, AGrowthEntryWhoseChainMemberLacksARecordKeepsItsRecordWithTheNewPoints) {
    const std::shared_ptr<game::IdPairRecord> first = editor->GetShown()->Pairs().front();
    const std::int32_t id = first->GetFirst()->GetId();
    auto context = std::make_shared<game::RunContext>();
    context->idLinks = {{9999, id}};  // the chain leads to an id without an ability
    game::SharedContext::Instance().SetCurrent(context);
    // The entry starts at 0 points. The chain ends at 9999, which has no ability to rebuild on, so
    // the 7 points go into the record that is already there, and the kept pointer sees them.
    editor->AddGrowthPoints(id, 7);
    EXPECT_EQ(editor->GetShown()->Pairs().front(), first) << "not rebuilt";
    EXPECT_EQ(Stored()->Pairs().front()->GetData().FirstId, id);
    EXPECT_EQ(Stored()->Pairs().front()->GetValue(), first->GetValue());
    EXPECT_EQ(first->GetValue(), 7);
    // A level sets the points outright: the 7 from before are replaced by the threshold of level
    // 3, not added to it.
    editor->SetGrowthLevel(id, 3);
    EXPECT_EQ(Stored()->Pairs().front()->GetValue(), game::GameRules::LookupPairValue(3, 1));
}

TEST_F(DebugCharacterEditorTest, ARebuiltEntryTakesTheSkillSlotOfTheOldItem) {
    // Cela's first entry, in her first skill slot (slot 0), rebuilt on Frost through a link.
    std::shared_ptr<OwnedCharacter> cela = game::UserDataManager::Instance().GetCharacters(true).at(2);
    const std::int32_t oldItem = cela->Pairs().front()->GetSecond()->GetId();
    const std::int32_t linked = cela->Pairs().front()->GetFirst()->GetId();
    // The old item stands in slot 0 beside another id, so the check shows both that the slot is
    // rewritten and that its neighbour 5 stays.
    cela->IdListD() = {oldItem, 5};
    game::UserDataManager::Instance().StoreCharacter(*cela);
    editor->FillCharacterList();
    editor->characterList->set_value(2);
    constexpr std::int32_t kFrost = 8;
    auto context = std::make_shared<game::RunContext>();
    context->idLinks = {{kFrost, linked}};
    game::SharedContext::Instance().SetCurrent(context);
    // A single point is enough: adding it rebuilds the entry along the link, and the slot that
    // held the old teaching item must then hold Frost's.
    editor->AddGrowthPoints(linked, 1);
    EXPECT_EQ(Stored()->IdListD(),
              (std::vector<std::int32_t>{game::CharacterLearning::TeachingItem(kFrost)->GetId(), 5}));
}

}  // namespace
