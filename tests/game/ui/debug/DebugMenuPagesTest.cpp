/*
 * Tests the building blocks of the debug menu pages one at a time: the split of a command code,
 * cursor movement and input passing in the lists, parameter rows, the character editor and the
 * deletion of save files. The list tests do not rely on the engine to step a list; they play a key
 * on one frame and then call Update themselves. Recording entries take the place of real ones, so
 * a test can compare the exact calls that reached them. The editor and save tests work through
 * shared singletons, which they fill or clear before they call the code.
 */
#include "game/ui/debug/DebugCharacterEditor.h"
#include "game/ui/debug/DebugMenuPages.h"
#include "game/ui/debug/DebugParamRow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/InputFixture.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::DebugMenuEntry;

// An entry that records what it was asked.
class RecordingEntry final : public DebugMenuEntry {
public:
    void MoveUp() override { calls.push_back("up"); }
    void MoveDown() override { calls.push_back("down"); }
    void Confirm() override { calls.push_back("confirm"); }
    void Cancel() override { calls.push_back("cancel"); }
    // A plain flag set by the test. It is not recorded, so a list may ask as often as it likes
    // without changing the calls a test compares.
    bool IsBusy() override { return busy; }
    void Open() override { calls.push_back("open"); }
    std::vector<std::string> calls;
    bool busy = false;
};

class DebugMenuPagesTest : public InputFixture {
protected:
    // Puts the constraint on the cursor's own object and links it by hand, before a list is given
    // the cursor.
    game::MenuCursor* MakeCursor() {
        eng::GameObject* go = eng::GameObject::Create("Cursor");
        auto* made = go->AddComponent<game::MenuCursor>();
        made->constraint = go->AddComponent<eng::PositionConstraint>();
        return made;
    }
    RecordingEntry* MakeEntry(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<RecordingEntry>();
    }
};

TEST(DebugCommandPageTest, ACodeIsItsIndexAndItsGroupsKindOnEachPage) {
    struct Case {
        std::int32_t code, index, kindA, kindB;
    };
    // A code holds its index in the low 8 bits and its group above them. 513 is 2 * 256 + 1: index
    // 1, kind 2 on page A, and 2 + 4 = 6 on page B. 255 is the last index of group 0, and 1024,
    // just past the four groups, comes back as kind 0 again.
    for (const Case& c : {Case{513, 1, 2, 6}, Case{1024, 0, 0, 4}, Case{0, 0, 0, 4}, Case{255, 255, 0, 4},
                          Case{256 * 3 + 7, 7, 3, 7}}) {
        // Starts at a value that no case expects, so a Decode that left its output unset would
        // fail.
        std::int32_t kindA = -1;
        std::int32_t kindB = -1;
        EXPECT_EQ(game::DebugCommandPageA::Decode(c.code, kindA), c.index) << c.code;
        EXPECT_EQ(game::DebugCommandPageB::Decode(c.code, kindB), c.index) << c.code;
        EXPECT_EQ(kindA, c.kindA) << c.code;
        EXPECT_EQ(kindB, c.kindB) << c.code;
    }
}

TEST_F(DebugMenuPagesTest, SelectCountsOnlyActiveEnabledEntriesAndIgnoresAnIndexAtTheirNumber) {
    auto* list = eng::GameObject::Create("Pages")->AddComponent<game::DebugPageList>();
    list->set_enabled(false);  // stepped by the test
    RecordingEntry* first = MakeEntry("First");
    RecordingEntry* hidden = MakeEntry("Hidden");
    RecordingEntry* third = MakeEntry("Third");
    hidden->gameObject()->SetActive(false);
    list->entryHolder = {eng::Ref<DebugMenuEntry>(first), eng::Ref<DebugMenuEntry>(hidden),
                         eng::Ref<DebugMenuEntry>(third)};
    list->cursor = MakeCursor();
    // Setup fills the entries from the holder. The inactive one is taken in as well, hence three;
    // it is left out later, when an index is counted.
    list->Setup();
    ASSERT_EQ(list->entries.size(), 3u);

    // The count runs over active entries: First is 0, Hidden is passed over, Third is 1. With two
    // active entries the valid indices are 0 and 1, so 2 is the smallest index that must be
    // ignored.
    list->Select(1);
    EXPECT_EQ(list->GetCurrentEntry(), third) << "the inactive entry neither counts nor is chosen";
    list->Select(2);
    EXPECT_EQ(list->GetCurrentEntry(), third) << "an index equal to the active count does nothing";
    list->Select(0);
    EXPECT_EQ(list->GetCurrentEntry(), first);

    EXPECT_FALSE(list->IsBusy());
    // The list has no busy state of its own here; it reports the one of the entry at its cursor.
    first->busy = true;
    EXPECT_TRUE(list->IsBusy());
    // A busy entry gets confirm; the list does not open anything.
    script->Tap(eng::KeyCode::Return, Next());
    Frames(1);
    list->Update();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"confirm"}));
    first->busy = false;
    first->calls.clear();
    // Keeps the second tap apart from the first, so that it reads as a new key press.
    Frames(3);
    script->Tap(eng::KeyCode::Return, Next());
    Frames(1);
    list->Update();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"open"})) << "confirm opens the entry at the cursor";

    // The child's own busy flag is false and so is the first entry's; having a child panel is
    // enough to make the list busy.
    list->childPanel = eng::GameObject::Create("Child")->AddComponent<RecordingEntry>();
    EXPECT_TRUE(list->IsBusy());
    const int before = list->GetBaseUpdateCount();
    list->Update();
    EXPECT_EQ(list->GetBaseUpdateCount(), before + 1) << "only the base step runs under a child panel";
}

TEST_F(DebugMenuPagesTest, TheDirectionalListWrapsBothWaysAndForwardsTheHeldDirection) {
    auto* list = eng::GameObject::Create("Directions")->AddComponent<game::DebugDirectionalList>();
    list->set_enabled(false);
    RecordingEntry* a = MakeEntry("A");
    RecordingEntry* b = MakeEntry("B");
    // The entries are set directly, with no holder and no Setup, and the cursor starts at index 0.
    list->entries = {eng::Ref<DebugMenuEntry>(a), eng::Ref<DebugMenuEntry>(b)};
    list->cursor = MakeCursor();

    list->Update();
    EXPECT_EQ(list->cursor->Index(), 0) << "nothing held: nothing moves";
    // With two entries, up from index 0 has to land on 1. Update must be called right after the
    // frame on which the key is held.
    script->Hold(eng::KeyCode::UpArrow, Next(), Next() + 1);
    Frames(1);
    list->Update();
    EXPECT_EQ(list->cursor->Index(), 1) << "up from the first wraps to the last";
    EXPECT_EQ(list->currentEntry.get(), b);
    Frames(3);
    script->Hold(eng::KeyCode::DownArrow, Next(), Next() + 1);
    Frames(1);
    list->Update();
    EXPECT_EQ(list->cursor->Index(), 0) << "down from the last wraps to the first";
    // Still on the frame with Down held, and the cursor is on A by now. A's record holds this one
    // call, so moving the cursor on and off A sent it nothing.
    list->ForwardDirections();
    EXPECT_EQ(a->calls, (std::vector<std::string>{"down"}));
}

TEST(DebugParamRowTest, OnlyAnIntegerTextReachesTheCallbackAndTheValueText) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The whole text must be a 32-bit integer. A leading sign is accepted, but a leading space, a
    // trailing letter or a decimal point rejects it, and so does 2147483648, one above the largest
    // value. The empty result keeps a rejected text apart from a real 0.
    for (const Case& c :
         {Case{"42", 42}, Case{"-7", -7}, Case{"+5", 5}, Case{"", std::nullopt}, Case{"12a", std::nullopt},
          Case{" 3", std::nullopt}, Case{"4.5", std::nullopt}, Case{"2147483648", std::nullopt}})
        EXPECT_EQ(game::DebugParamRow::ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(DebugMenuPagesTest, ARowShowsItsValuesAppliesAnIntegerAndIgnoresOtherText) {
    auto* row = eng::GameObject::Create("Row")->AddComponent<game::DebugParamRow>();
    row->nameText = eng::GameObject::CreateUI("Name")->AddComponent<eng::Text>();
    row->firstValueText = eng::GameObject::CreateUI("First")->AddComponent<eng::Text>();
    row->secondValueText = eng::GameObject::CreateUI("Second")->AddComponent<eng::Text>();
    row->input = eng::GameObject::CreateUI("Input")->AddComponent<eng::InputField>();
    std::vector<std::array<std::int32_t, 3>> changes;
    // Captures the vector by reference, so the vector has to outlive the row's use of the
    // callback.
    row->onChanged = [&changes](std::int32_t kind, std::int32_t id, std::int32_t value) {
        changes.push_back({kind, id, value});
    };
    // The arguments after the name are the id 8, the first value 3 and the second value 200. The
    // id is not displayed; it comes back in the callback.
    row->Set(game::DebugParamRow::kParameter, "Strength", 8, 3, 200);
    EXPECT_EQ(row->nameText->text(), "Strength");
    EXPECT_EQ(row->firstValueText->text(), "3");
    EXPECT_EQ(row->secondValueText->text(), "200");

    row->input->set_text("abc");
    row->ApplyInput();
    EXPECT_TRUE(changes.empty()) << "a text that is not an integer changes nothing";
    EXPECT_EQ(row->secondValueText->text(), "200");
    row->input->set_text("350");
    row->ApplyInput();
    // One change in total, so neither Set nor the rejected text called back. Its parts are the
    // kind (0 for a parameter row), the id 8 and the new value.
    EXPECT_EQ(changes, (std::vector<std::array<std::int32_t, 3>>{{0, 8, 350}}));
    EXPECT_EQ(row->secondValueText->text(), "350");

    row->Set(game::DebugParamRow::kFlag, "Flag", 3, 1, 0);
    EXPECT_FALSE(row->secondValueText->gameObject()->activeSelf()) << "a flag row hides its second value";
    EXPECT_FALSE(row->input->gameObject()->activeSelf());

    auto* relay = eng::GameObject::Create("Relay")->AddComponent<game::DebugTextRelay>();
    // The relay listens to the input field itself. The field's object was just hidden by the flag
    // row, yet a text set on it is still passed on.
    relay->Bind(row->input.get());
    row->input->set_text("1");  // no callback yet: nothing
    std::vector<std::string> relayed;
    relay->callback = [&relayed](const std::string& text, eng::InputField*) { relayed.push_back(text); };
    row->input->set_text("77");
    // The "1" set before the callback existed is dropped and not kept for later.
    EXPECT_EQ(relayed, (std::vector<std::string>{"77"}));
}

TEST_F(DebugMenuPagesTest, TheEditorListsEveryOwnedCharacterAndWalksTheIdLinks) {
    // The characters have to be in the user data before the list is filled, as the options are
    // made from it at that point.
    for (const char* name : {"Ada", "Brann"}) {
        game::CharacterSaveBlock block;
        block.Name = name;
        game::UserDataManager::Instance().Characters().push_back(
            std::make_shared<game::OwnedCharacter>(block));
    }
    auto* editor = eng::GameObject::Create("Editor")->AddComponent<game::DebugCharacterEditor>();
    editor->characterList = eng::GameObject::CreateUI("Characters")->AddComponent<eng::Dropdown>();
    // Filling the list also picks a character: the first one is shown without a change of the
    // drop-down.
    editor->FillCharacterList();
    EXPECT_EQ(editor->characterList->options(), (std::vector<std::string>{"Ada", "Brann"}));
    ASSERT_NE(editor->GetShown(), nullptr);
    EXPECT_EQ(editor->GetShown()->GetName(), "Ada");
    editor->characterList->set_value(1);
    EXPECT_EQ(editor->GetShown()->GetName(), "Brann") << "a change of the drop-down shows that character";

    // 1 -> 2 -> 3, and a cycle 5 -> 6 -> 5.
    auto context = std::make_shared<game::RunContext>();
    // Each pair names the later id first and the earlier id second, so {2, 1} is the step 1 -> 2.
    context->idLinks = {{2, 1}, {3, 2}, {6, 5}, {5, 6}};
    // The chain functions are static and take just ids, so they find the links through the current
    // shared context. It must be set before they are called.
    game::SharedContext::Instance().SetCurrent(context);
    using Editor = game::DebugCharacterEditor;
    // 1 leads to 2 and 2 to 3, where no link goes on. From 5 the walk reaches 6, whose link leads
    // back to 5, and it stops there instead of running forever.
    EXPECT_EQ(Editor::FollowChain(1), 3);
    EXPECT_EQ(Editor::FollowChain(9), 9) << "no link: the id itself";
    EXPECT_EQ(Editor::FollowChain(5), 6) << "a cycle ends where it would come back";
    // The second argument is the number of steps: 0 returns the id unchanged, 1 gives 2, and 5
    // stops at 3 after the two steps there are.
    EXPECT_EQ(Editor::AdvanceChain(1, 0), 1);
    EXPECT_EQ(Editor::AdvanceChain(1, 1), 2);
    EXPECT_EQ(Editor::AdvanceChain(1, 5), 3) << "attempts past the end keep the id";
}

TEST_F(DebugMenuPagesTest, ResettingTheSaveSlotsDeletesEveryListedSlotAndTheTwoSpecialOnes) {
    using game::SaveManager;
    // Runs a routine to its end on this thread. The main-thread queue is drained between steps, so
    // a routine that waits for work posted there can go on. The step limit keeps a routine that
    // never ends from hanging the test.
    const auto run = [](eng::Routine routine) {
        for (int steps = 0; routine.MoveNext() && steps < 10000; ++steps)
            eng::MainThreadContext::Current().Drain();
    };
    // The files on disk carry hashed names, so the path is rebuilt from the prefix, the slot
    // number and the suffix before hashing.
    const auto path = [](int slot) {
        return std::filesystem::path(SaveManager::GetSaveDirectory() +
                                     game::SaveFileCodec::HashName(std::string(SaveManager::kSlotFilePrefix) +
                                                                   std::to_string(slot) +
                                                                   SaveManager::kFileSuffix));
    };
    game::UserDataManager::Instance().Clear();
    run(SaveManager::Instance().LoadAll());
    // Writes one ordinary slot and one special slot, and the two assertions below make sure the
    // files exist. Without that, the checks after the reset would pass even if nothing had been
    // deleted.
    for (int slot : {7, SaveManager::kSpecialSlotA})
        ASSERT_EQ(SaveManager::Instance().SaveToSlot(
                      slot, [](bool) {}, false),
                  game::SaveFileCodec::kWritten);
    ASSERT_TRUE(std::filesystem::exists(path(7)));
    ASSERT_TRUE(std::filesystem::exists(path(SaveManager::kSpecialSlotA)));

    auto* list = eng::GameObject::Create("Pages")->AddComponent<game::DebugPageList>();
    EXPECT_TRUE(list->ResetAllSaveSlots()) << "answers whether the list is active and enabled";
    EXPECT_FALSE(std::filesystem::exists(path(7)));
    EXPECT_FALSE(std::filesystem::exists(path(SaveManager::kSpecialSlotA)));
    // The answer follows the list's own state, not whether there was a file to delete.
    list->set_enabled(false);
    EXPECT_FALSE(list->ResetAllSaveSlots());
}

}  // namespace
