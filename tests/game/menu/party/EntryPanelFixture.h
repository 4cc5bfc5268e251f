#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/EntryListRuleProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/owned/StartingEquipment.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace panel_test {

// The sample's command categories: Arts lists the entries of ability kinds 4, 2 and 3 (Ada's Slash and
// Guard), Magic those of kind 6 (Dorn's Ember, Frost and Spark). The fixture's copy adds categories 7 and 17,
// which list what Magic lists.
constexpr int kArts = 12;
constexpr int kMagic = 13;
constexpr int kProgress = 7;
constexpr int kValued = 17;
constexpr int kAda = 1;
constexpr int kDorn = 4;

// An entry-list provider whose own lists a test sets; every character has them while `owns` is set.
class OwnLists final : public game::EntryListRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool HasOwnList(std::int32_t) const override { return owns; }
    std::optional<EntryList> GetOwnList(const game::MasterRecord*) const override { return list; }
    bool owns = true;
    EntryList list;
};

// Records what a panel reports.
struct Reports {
    std::vector<std::int32_t> indexes;
    std::vector<std::shared_ptr<game::IdPairRecord>> decided;
    std::vector<std::shared_ptr<game::IdPairRecord>> pointed;
};

inline std::uint32_t Packed(const eng::Color& colour) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return game::UiColorTable::Pack(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

}  // namespace panel_test

// A copy of the sample data (its master tables, texts and interface tables) whose command table adds the
// categories 7 and 17; master data, the message tables, the asset-name table and the cursor and row prefabs
// loaded; the sample party created over an empty store, Ada and Dorn in the formation.
class EntryPanelFixture : public CopiedDataTest {
protected:
    EntryPanelFixture() {
        for (const char* folder : {"message", "ui"})
            std::filesystem::copy(testing_support::SampleDataRoot() / folder, copy.root() / folder,
                                  std::filesystem::copy_options::recursive);
        std::string commands =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "command.csv");
        // Ember's command (7) becomes a category over the Magic link key; 17 is a second one.
        const std::string ember = "7,0,command.ember,command.ember,,0,1,0,0,0,0,7";
        commands.replace(commands.find(ember), ember.size(),
                         "7,99,command.ember,command.ember,,0,1,0,0,0,2,7");
        commands +=
            party_test::Line<game::CommandRecord>({{0, 17}, {1, 99}, {7, 2}}, {{0, "command.magic"}}) + "\n";
        WriteTable("command", commands);
        // Every ability acts outside battle, so the menu command rules let the entry lists decide it: one
        // without an effect set of its own (int 28) names set 99, which no table holds.
        std::string abilities =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "ability.csv");
        std::string usable;
        for (std::size_t start = 0; start < abilities.size();) {
            std::size_t end = abilities.find('\n', start);
            if (end == std::string::npos)
                end = abilities.size();
            std::string line = abilities.substr(start, end - start);
            std::vector<std::string> cells;
            for (std::size_t from = 0;;) {
                const std::size_t comma = line.find(',', from);
                cells.push_back(
                    line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
            if (start > 0 && cells.size() > kFieldEffectColumn && cells[kFieldEffectColumn] == "0")
                cells[kFieldEffectColumn] = "99";
            for (std::size_t i = 0; i < cells.size(); ++i)
                usable += (i > 0 ? "," : "") + cells[i];
            usable += "\n";
            start = end + 1;
        }
        WriteTable("ability", usable);
    }

    // The ability column naming the effect set an ability acts through outside battle.
    static constexpr std::size_t kFieldEffectColumn = 28;

    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
        game::NameMapTable::SetInstance(
            game::NameMapTable::FromJson(master_test::ReadFile(copy.root() / "ui" / "name_map.json")));
        RegisterPrefabs();
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        game::UserDataManager& store = game::UserDataManager::Instance();
        store.Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "");
        menu_test::TakeOffStartingEquipment(store);
        store.Formation().clear();
        for (int id : {panel_test::kAda, panel_test::kDorn})
            store.Formation().push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, InstanceId(id)})));
    }

    void RegisterPrefabs() {
        for (const char* address : {"ui/prefabs/ui_system/MenuCursor", "ui/prefabs/ui_system/MenuCursorAlt"})
            eng::PrefabCatalog::Register(address, [](eng::GameObject* root) {
                auto* cursor = root->AddComponent<game::MenuCursor>();
                eng::GameObject* picture = eng::GameObject::CreateUI("Graphic");
                picture->transform()->SetParent(root->transform(), false);
                cursor->graphic = picture->AddComponent<eng::Image>();
                cursor->constraint = root->AddComponent<eng::PositionConstraint>();
                cursor->constraint->set_enabled(false);
            });
        eng::PrefabCatalog::Register("ui/prefabs/ui_list/EntryRow", game::EntryRow::Build);
        eng::PrefabCatalog::Register("ui/prefabs/ui_list/SlotEntryRow", game::SlotEntryRow::Build);
        const std::vector<std::pair<const char*, const char*>> prefabs{{"ui_system", "MenuCursor"},
                                                                       {"ui_system", "MenuCursorAlt"},
                                                                       {"ui_list", "EntryRow"},
                                                                       {"ui_list", "SlotEntryRow"}};
        for (const auto& [group, name] : prefabs)
            loader->TryLoadByName<eng::GameObject>(group, name, false);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                return std::all_of(prefabs.begin(), prefabs.end(),
                                   [&](const auto& p) { return loader->IsLoadedByName(p.first, p.second); });
            },
            10));
    }

    // The sample's constants with its option entry table moved to the table number given (a test's own
    // source rows).
    static std::string ConstantsWithEntryTable(int table) {
        std::string text =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "game_constant.csv");
        const std::string sample = ",OptionEntryTable,52,";
        const std::size_t at = text.find(sample);
        EXPECT_NE(at, std::string::npos) << "the sample names its option entry table";
        if (at != std::string::npos)
            text.replace(at, sample.size(), ",OptionEntryTable," + std::to_string(table) + ",");
        return text;
    }

    // The instance id of the character made from the record.
    static std::int32_t InstanceId(int characterId) {
        for (const auto& character : game::UserDataManager::Instance().GetCharacters(true))
            if (character->GetCharacterId() == characterId)
                return character->GetId();
        ADD_FAILURE() << "no character " << characterId;
        return 0;
    }
    static std::shared_ptr<game::OwnedCharacter> Character(int characterId) {
        for (const auto& character : game::UserDataManager::Instance().GetCharacters(true))
            if (character->GetCharacterId() == characterId)
                return character;
        ADD_FAILURE() << "no character " << characterId;
        return nullptr;
    }
    const game::MasterRecord* Category(int id) const { return data->Get<game::CommandRecord>(id); }

    // The parts of a panel's view: a scroll view whose content holds the rows, the header, the texts and
    // the cursors' parent.
    template <class View>
    View* MakeView() {
        game::RecyclingListView* list = list_test::MakeList(0, 1, 1);
        auto* view = eng::GameObject::CreateUI("View")->AddComponent<View>();
        view->scroll = list;
        view->root = list->content->gameObject();
        eng::GameObject* header = eng::GameObject::CreateUI("Header");
        view->headerButton = header->AddComponent<eng::Button>();
        view->headerCaption = header->AddComponent<eng::Text>();
        if constexpr (requires(View * v) { v->header; })
            view->header = header;
        view->description = eng::GameObject::CreateUI("Description")->AddComponent<eng::Text>();
        view->valueCaption = eng::GameObject::CreateUI("ValueCaption")->AddComponent<eng::Text>();
        view->valueText = eng::GameObject::CreateUI("Value")->AddComponent<eng::Text>();
        view->emptyText = eng::GameObject::CreateUI("Empty")->AddComponent<eng::Text>();
        view->cursorParent = eng::GameObject::CreateUI("Cursors");
        return view;
    }

    // A learn entry of the ability (taught by its ability item, content id 20 + ability id) with a count.
    std::shared_ptr<game::IdPairRecord> Entry(int abilityId, std::int32_t count) const {
        return std::make_shared<game::IdPairRecord>(game::IdPairRecord::FindFirstRecord(abilityId),
                                                    game::IdPairRecord::FindSecondRecord(20 + abilityId),
                                                    count);
    }
    std::shared_ptr<panel_test::OwnLists> InstallOwnLists() {
        auto provider = std::make_shared<panel_test::OwnLists>();
        game::ServiceHub::Instance().InstallProvider(provider);
        return provider;
    }
    std::string Message(std::int32_t place) const {
        return messages->Get(game::MessageKeys::At(place), true);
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

    game::MessageTable* messages = nullptr;
    game::SoundManager* sound = nullptr;
};
