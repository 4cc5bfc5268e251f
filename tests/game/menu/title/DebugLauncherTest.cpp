/*
 * Starts the debug launcher on a settings file in a temporary folder and checks the memo, the
 * window size, the status lines and the searches it offers. Make writes the file, builds the
 * launcher while it is inactive, then activates it and waits until its list is filled. The last
 * test makes no launcher: it calls the static functions that fill the party and reads the outcome
 * from the stored user data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/title/DebugLauncher.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/TempFolder.h"

namespace {

using game::DebugLauncher;

// Passing false to SetParent keeps the child's local values instead of its place in the world. The
// child is returned so that a component can be added in the same expression.
eng::GameObject* LauncherChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The sample's master data, and a launcher with its inputs, list and status text whose settings file lies in
// a temporary folder; Make starts it with the file's text (none: no file).
class DebugLauncherTest : public MasterDataTestBase {
protected:
    // An EXPECT is used because an ASSERT returns from its function, which a constructor does not
    // allow.
    DebugLauncherTest() { EXPECT_TRUE(LoadAll(60)); }

    DebugLauncher* Make(const std::optional<std::string>& settings) {
        // No value and an empty text are different cases: the first writes no file at all, the
        // second would write an empty one.
        if (settings) {
            // The stream closes at the end of this block, so the text is on disk before the
            // launcher starts. Binary mode keeps the bytes just as the test gave them.
            std::ofstream file(folder.Path() / DebugLauncher::kSettingsFileName, std::ios::binary);
            file << *settings;
        }
        eng::GameObject* root = eng::GameObject::CreateUI("Launcher");
        // Kept inactive until the folder, the inputs, the list and the status text are set, so
        // that the launcher's start finds them in place when the root is activated below.
        root->SetActive(false);
        auto* launcher = root->AddComponent<DebugLauncher>();
        launcher->settingsFolder = folder.Path();
        launcher->memoInput = LauncherChild(root, "Memo")->AddComponent<eng::InputField>();
        // The launcher must replace this text even when there is no file, in which case the memo
        // is expected to be empty.
        launcher->memoInput->set_text("stale");
        launcher->buttonGroup = LauncherChild(root, "Buttons");
        launcher->listArea = LauncherChild(root, "ListArea");
        launcher->list = LauncherChild(root, "List")->AddComponent<eng::Dropdown>();
        launcher->statusText = LauncherChild(root, "Status")->AddComponent<eng::Text>();
        launcher->idInput = LauncherChild(root, "Id")->AddComponent<eng::InputField>();
        launcher->nameInput = LauncherChild(root, "Name")->AddComponent<eng::InputField>();
        root->SetActive(true);
        // The list is filled some frames after activation, so the launcher is not handed to a test
        // before that. An ASSERT could not be used in a function that returns a value.
        EXPECT_TRUE(host.RunUntil([launcher] { return launcher->IsListed(); }, 30));
        Frames(1);  // a resolution set applies at the next frame
        return launcher;
    }

    testing_support::TempFolder folder{"kestrel-launcher"};
};

TEST_F(DebugLauncherTest, TheSettingsFileGivesTheMemoAndTheWindowSizeAndABadLineKeepsTheStartSize) {
    const int startWidth = eng::Screen::width();
    const int startHeight = eng::Screen::height();
    struct Case {
        std::optional<std::string> file;
        std::string status;
        std::string memo;
        int width;
        int height;
    };
    // The order of the cases matters because they share one folder and one screen. The case
    // without a file comes first, as nothing deletes the file that a later case writes. The case
    // that changes the window comes last, as the others expect the start size. In "memo|wide|720"
    // the width cannot be read, so the good height of 720 is not applied either, while the memo is
    // still taken.
    const Case cases[] = {
        {std::nullopt, DebugLauncher::kNoSettings, "", startWidth, startHeight},
        {"abc", DebugLauncher::kSettingsRead, "abc", startWidth, startHeight},
        {"memo|wide|720", DebugLauncher::kSettingsRead, "memo", startWidth, startHeight},
        {"memo|1280|720", DebugLauncher::kSettingsRead, "memo", 1280, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        DebugLauncher* launcher = Make(c.file);
        EXPECT_EQ(launcher->statusLines()[0], c.status);
        EXPECT_EQ(launcher->memoInput->text(), c.memo);
        // The size the launcher keeps for its next save; where the file gives no usable size, it
        // is that of the window at the start.
        EXPECT_EQ(launcher->savedWidth(), c.width);
        EXPECT_EQ(eng::Screen::width(), c.width);
        EXPECT_EQ(eng::Screen::height(), c.height);
        EXPECT_FALSE(launcher->entries().empty()) << "the list is filled whatever the file held";
        EXPECT_TRUE(launcher->buttonGroup->activeSelf());
        eng::Object::Destroy(launcher->gameObject());
    }
}

TEST_F(DebugLauncherTest, SavingWritesTheLineTheNextStartReads) {
    DebugLauncher* launcher = Make("notes|1280|720");
    launcher->memoInput->set_text("new notes");
    launcher->SaveSettings();
    // Checked before any frame runs, so SaveSettings hides the buttons within the call while the
    // writing finishes later; the wait below is for the status line that reports it.
    EXPECT_FALSE(launcher->buttonGroup->activeSelf()) << "hidden while the settings are written";
    ASSERT_TRUE(host.RunUntil(
        [launcher] { return launcher->statusLines()[0] == DebugLauncher::kSettingsSaved; }, 10));
    // The memo comes from the input as it is now, and the size is the one read at the start, so
    // the line has the same three parts that the next start splits.
    EXPECT_EQ(DebugLauncher::ReadText(launcher->SettingsPath()), "new notes|1280|720");
}

TEST_F(DebugLauncherTest, TheSearchesFindAnEntryOrFallBackToTheFirst) {
    DebugLauncher* launcher = Make(std::nullopt);
    const game::DebugLauncherEntry& first = launcher->entries().front();
    // Counting from 0, this is index 2, the value the dropdown must take. Reading it with at()
    // throws if the sample has fewer than three entries instead of reading past the end.
    const game::DebugLauncherEntry& third = launcher->entries().at(2);
    launcher->idInput->set_text(std::to_string(third.id));
    launcher->FindById();
    EXPECT_EQ(launcher->nameInput->text(), third.name);
    EXPECT_EQ(launcher->list->value(), 2);

    // A name that is not found is no error: the search falls back to index 0 and writes the first
    // entry's id and name into the inputs, so "nobody" is lost.
    launcher->nameInput->set_text("nobody");
    launcher->FindByName();
    EXPECT_EQ(launcher->list->value(), 0);
    EXPECT_EQ(launcher->idInput->text(), std::to_string(first.id));
    EXPECT_EQ(launcher->nameInput->text(), first.name) << "both inputs overwritten";

    // Text that is no number is treated differently from an unknown id: it throws, and the input
    // keeps what was typed.
    launcher->idInput->set_text("abc");
    EXPECT_THROW(launcher->FindById(), eng::FormatException);
    EXPECT_EQ(launcher->idInput->text(), "abc");
}

TEST_F(DebugLauncherTest, TheStatusShowsTheNewestThreeFirst) {
    DebugLauncher* launcher = Make(std::nullopt);
    // Starting the launcher has already pushed status lines, which would otherwise mix with the
    // four below. Of those four, "a" is the oldest and drops out, leaving d, c and b.
    launcher->ClearStatus();
    for (const char* message : {"a", "b", "c", "d"})
        launcher->PushStatus(message);
    EXPECT_EQ(launcher->statusText->text(), std::string(DebugLauncher::kStatusLead) + "\nd\nc\nb");
}

// With characters owned, none is made and only the one outside the formation joins it, in a free slot.
TEST_F(DebugLauncherTest, StartingWithCharactersPresentAddsOnlyTheMissingOnes) {
    game::UserDataManager& store = game::UserDataManager::Instance();
    // The store and the party are shared by the whole program, so both are emptied first; the
    // counts below hold just for the two characters made here.
    store.Clear();
    game::PartyFacade::Instance().Reset();
    for (std::int32_t id : {1, 2})
        game::CharacterCreation::CreateFromMaster(game::RecordLookup::Find<game::CharacterRecord>(id), "");
    const auto characters = store.GetCharacters(false);
    ASSERT_EQ(characters.size(), 2u);
    const std::size_t slots = store.GetPartyEntries().size();
    // The last check reads slot 1, so a party with fewer than two slots must stop the test here.
    ASSERT_GE(slots, 2u);
    // Puts the second character into slot 0 and leaves the first one outside. That makes the
    // outcome easy to tell from a plain fill in order, which would put the first character into
    // slot 0.
    game::PartyFacade::Instance().SetActiveEntry(0, characters[1]->GetId(), 1);

    // Makes nothing here, since two characters exist already; FillParty then places the one that
    // is missing from the formation.
    DebugLauncher::EnsureFirstCharacter();
    DebugLauncher::FillParty();
    EXPECT_EQ(store.GetCharacters(false).size(), 2u);
    const auto entries = store.GetPartyEntries();
    EXPECT_EQ(entries[0]->GetCharacterId(), characters[1]->GetId()) << "the member keeps its slot";
    EXPECT_EQ(entries[1]->GetCharacterId(), characters[0]->GetId());
}

}  // namespace
