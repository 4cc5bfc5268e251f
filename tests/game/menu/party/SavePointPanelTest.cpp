#include "game/menu/party/SavePointPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/party/SavePointCaption.h"
#include "game/menu/party/SavePointHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/facades/SavePointSeams.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

namespace fs = std::filesystem;
using game::SavePointPanel;
using game::SaveSlotDialog;
using testing_support::Child;

constexpr const char* kDialogAddress = "ui/prefabs/ui_save_detail/save_point_detail";

void BuildDialog(eng::GameObject* root) {
    auto* dialog = root->AddComponent<SaveSlotDialog>();
    dialog->message = Child(root, "Message")->AddComponent<eng::Text>();
    dialog->secondMessage = Child(root, "SecondMessage")->AddComponent<eng::Text>();
    dialog->caption = Child(root, "Caption")->AddComponent<eng::Text>();
    dialog->question = Child(root, "Question")->AddComponent<eng::Text>();
    dialog->firstButton = popup_test::MakeButton(root, "First");
    dialog->secondButton = popup_test::MakeButton(root, "Second");
}

class NoPanel final : public game::MenuPanelOwner {
public:
    void SetThirdPartVisible(bool) override {}
    void ClosePanel() override {}
    void SetInputEnabled(bool) override {}
    void SwitchScreen(std::int32_t) override {}
};

// The sample's four members in the formation (Cela in the back row), a save point panel with four member
// rows and its caption, and the save slot dialog's prefab registered at the sample's address for it.
class SavePointPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // The sample's registry and name map hold the dialog under the save detail group.
        const fs::path data = testing_support::SampleDataRoot();
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(master_test::ReadFile(data / "registry.json")));
        game::NameMapTable::SetInstance(
            game::NameMapTable::FromJson(master_test::ReadFile(data / "ui" / "name_map.json")));
        eng::PrefabCatalog::Register(kDialogAddress, BuildDialog);
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        ASSERT_TRUE(loader->TryLoadByName<eng::GameObject>("ui_save_detail", "save_point_detail", false));
        ASSERT_TRUE(
            host.RunUntil([&] { return loader->IsLoadedByName("ui_save_detail", "save_point_detail"); }, 10));
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();

        game::UserDataManager& store = game::UserDataManager::Instance();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(game::RecordLookup::Find<game::CharacterRecord>(id),
                                                      "");
        store.Formation().clear();
        for (const auto& character : store.GetCharacters(true))
            store.Formation().push_back(
                std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
                    game::FormationEntryData{character->GetCharacterId() == 3 ? 2 : 1, character->GetId()})));

        panel = BuildPanel(eng::GameObject::CreateUI("SavePoint"));
        panel->set_enabled(false);
        panel->Initialize(&owner);
    }

    // A panel with its caption and four member rows.
    static SavePointPanel* BuildPanel(eng::GameObject* object) {
        auto* made = object->AddComponent<SavePointPanel>();
        eng::GameObject* captionObject = Child(object, "Caption");
        auto* caption = captionObject->AddComponent<game::SavePointCaption>();
        caption->button = captionObject->AddComponent<eng::Button>();
        caption->label = Child(captionObject, "Label")->AddComponent<eng::Text>();
        made->caption = caption;
        for (int i = 0; i < 4; ++i)
            made->memberRows.emplace_back(Child(object, "Row")->AddComponent<game::MemberRowController>());
        return made;
    }

    // How many effects of the id were played and are still held (no frame runs between a test's steps).
    std::size_t Sounds(int id) const {
        std::size_t count = 0;
        for (const auto& [handle, playback] : sound->playbacks.entries)
            if (playback->Entry() != nullptr && playback->Entry()->Kind() == game::SoundKind::Effect &&
                playback->Entry()->Id() == id)
                ++count;
        return count;
    }
    SaveSlotDialog* Dialog() const { return panel->dialog(); }
    static std::string Shown(const eng::Text* text) {
        return text != nullptr && text->gameObject()->activeSelf() ? text->text() : "<hidden>";
    }
    void ClickCaption() { panel->caption->button->Click(); }

    NoPanel owner;
    SavePointPanel* panel = nullptr;
    game::SoundManager* sound = nullptr;
};

TEST_F(SavePointPanelTest, TheRowsShowTheMembersInPlaceAndAnotherRowKindIsRefused) {
    EXPECT_EQ(Shown(panel->caption->label.get()), Text(game::SavePointCaption::kCaptionText));
    panel->SetShown(true);
    const auto characters = game::UserDataManager::Instance().GetCharacters(true);
    for (std::size_t i = 0; i < 4; ++i) {
        const game::MemberRowController* row = panel->memberRows[i].get();
        EXPECT_TRUE(row->gameObject()->activeSelf()) << i;
        ASSERT_NE(row->character(), nullptr) << i;
        EXPECT_EQ(row->character()->GetId(), characters[i]->GetId()) << i;
        EXPECT_EQ(row->rowValue(), static_cast<std::int32_t>(i));
        EXPECT_EQ(row->placementMode(), i == 2 ? 2 : 1) << i;
    }

    // A row of another kind cannot be filled.
    auto* other = eng::GameObject::CreateUI("Other")->AddComponent<game::SavePointCaption>();
    panel->PartyRowsController::Initialize(&owner, {eng::Ref<eng::MonoBehaviour>(other)});
    EXPECT_THROW(panel->RefreshRows(), eng::InvalidCastException);
}

TEST_F(SavePointPanelTest, NoClosesTheQuestionWithoutSavingAndTheDialogIsReused) {
    ClickCaption();
    EXPECT_EQ(panel->CurrentState(), 1);
    EXPECT_EQ(Sounds(game::CommonSe::Confirm), 1u);
    SaveSlotDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(panel->IsDetailActive());
    EXPECT_EQ(Shown(dialog->question.get()), Text(143));
    EXPECT_EQ(Shown(dialog->caption.get()), "<hidden>");
    EXPECT_EQ(dialog->secondButton->label->text(), Text(177));
    EXPECT_EQ(dialog->firstButton->label->text(), Text(178));

    dialog->firstButton->button->Click();
    EXPECT_EQ(panel->CurrentState(), 0);
    EXPECT_FALSE(panel->IsDetailActive());
    EXPECT_EQ(Sounds(game::CommonSe::Cancel), 1u);
    panel->Update();
    EXPECT_NE(game::SaveManager::Instance().GetRecentSlot(), SavePointPanel::kSlot) << "no save after a no";

    ClickCaption();
    EXPECT_EQ(Dialog(), dialog) << "the second question reuses the dialog";
    EXPECT_TRUE(panel->IsDetailActive());
}

TEST_F(SavePointPanelTest, YesSavesToTheSavePointsSlotAndShowsTheResult) {
    ClickCaption();
    Dialog()->secondButton->button->Click();
    EXPECT_EQ(panel->requestedState, 2);
    EXPECT_EQ(Sounds(game::CommonSe::Confirm), 2u);
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), 2);
    EXPECT_EQ(game::SaveManager::Instance().GetRecentSlot(), SavePointPanel::kSlot) << "the slot was written";
    SaveSlotDialog* dialog = Dialog();
    EXPECT_EQ(Shown(dialog->message.get()), Text(144));
    EXPECT_EQ(Shown(dialog->secondMessage.get()), "<hidden>");
    EXPECT_EQ(Shown(dialog->question.get()), "");
    EXPECT_FALSE(dialog->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(Sounds(game::CommonSe::Error), 1u);
    EXPECT_EQ(dialog->firstButton->label->text(), Text(226));

    dialog->firstButton->button->Click();
    EXPECT_EQ(panel->CurrentState(), 0);
    EXPECT_FALSE(panel->IsDetailActive());
    EXPECT_EQ(Sounds(game::CommonSe::Cancel), 1u);
}

TEST_F(SavePointPanelTest, AFailedSaveShowsTheFailureWithTheDiskDetailOnlyWhenTheDiskIsFull) {
    ClickCaption();
    SaveSlotDialog* dialog = Dialog();
    const struct {
        int result;
        std::string detail;
    } cases[] = {{500, Text(583)}, {-1, "<hidden>"}};
    for (const auto& c : cases) {
        const std::size_t before = Sounds(game::CommonSe::Cursor);
        panel->ShowSaveResult(c.result);
        EXPECT_EQ(Shown(dialog->message.get()), Text(574)) << c.result;
        EXPECT_EQ(Shown(dialog->secondMessage.get()), c.detail) << c.result;
        EXPECT_EQ(Sounds(game::CommonSe::Cursor), before + 1) << c.result;
        EXPECT_EQ(Sounds(game::CommonSe::Error), 0u) << c.result;
    }
}

// The host on the UI scene's managers, with the input services (Backspace cancels), the cursor prefabs and
// the panel's prefab at the sample's address for it.
class SavePointHostTest : public SavePointPanelTest {
protected:
    void SetUp() override {
        SavePointPanelTest::SetUp();
        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        // The popup hosts' loads wait for the menu cursor's prefab, which the interface's start-up set
        // brings.
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        eng::PrefabCatalog::Register(kPanelAddress, [](eng::GameObject* root) { BuildPanel(root); });
        savePoint = eng::GameObject::Create("Managers")->AddComponent<game::SavePointHost>();
        savePoint->parent = eng::GameObject::CreateUI("Popups");
    }
    void TapCancel() {
        eng::InputScript::Current().Tap(eng::KeyCode::Backspace, eng::Time::frameCount() + 1);
        Frames(3);
    }

    static constexpr const char* kPanelAddress = "ui/prefabs/ui_popup_panels/save_point";
    game::SavePointHost* savePoint = nullptr;
};

// The event commands' seam opens a visit: the panel made once under the parent, shown at the origin with the
// party's rows. Cancel while the dialog asks leaves the visit open; Cancel on the rows ends it and moves the
// panel off screen; the next visit shows the same panel again.
TEST_F(SavePointHostTest, AVisitShowsThePanelAndCancelOnTheRowsAloneEndsIt) {
    ASSERT_TRUE(game::SavePointSeams::Current().Open());
    ASSERT_TRUE(host.RunUntil([this] { return savePoint->panel() != nullptr; }, 30));
    SavePointPanel* shown = savePoint->panel();
    EXPECT_TRUE(game::SavePointSeams::Current().IsOpen());
    EXPECT_EQ(shown->transform()->parent(), savePoint->parent->transform());
    EXPECT_EQ(shown->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    ASSERT_NE(shown->memberRows[3]->character(), nullptr);
    EXPECT_EQ(shown->memberRows[3]->character()->GetName(), "Dorn");

    shown->caption->button->Click();
    Frames(1);
    ASSERT_TRUE(shown->IsDetailActive());
    TapCancel();
    EXPECT_TRUE(savePoint->IsOpen()) << "Cancel does not end a visit while the dialog asks";
    shown->dialog()->firstButton->button->Click();
    Frames(1);
    TapCancel();
    EXPECT_FALSE(game::SavePointSeams::Current().IsOpen());
    EXPECT_EQ(shown->transform()->localPosition(),
              (eng::Vector3{SavePointPanel::kHiddenOffset, SavePointPanel::kHiddenOffset, 0.0f}));

    savePoint->Open();
    Frames(1);
    EXPECT_EQ(savePoint->panel(), shown) << "the next visit reuses the panel";
    EXPECT_EQ(shown->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
