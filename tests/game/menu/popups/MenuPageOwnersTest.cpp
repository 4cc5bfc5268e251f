#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordPredicates.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/popups/MenuListPage.h"
#include "game/menu/popups/RecordSelectPanel.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::RecordSelectPanel;

class MenuPageOwnersTest : public save_flow_test::SaveFlowFixture {
protected:
    // The sample's asset-name table names the popup group's text panel: it stands in for a kind's element.
    void LoadTextPanelAsElement() {
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/GroupedTitleTextPanel", [](eng::GameObject*) {});
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        const std::string name =
            game::NameMapTable::Instance().GetName<eng::GameObject>("ui_popup", "GroupedTitleTextPanel");
        ASSERT_FALSE(name.empty());
        loader->TryLoadByName<eng::GameObject>("ui_popup", name, false);
        ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName("ui_popup", name); }, 10));
    }
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }
};

// The scroll routine acts in the same frame when the row is shown, else after scrolling the item to the top.
TEST_F(MenuPageOwnersTest, TheListScrollActsAtOnceWhenTheRowIsShown) {
    game::RecyclingListView* list = list_test::MakeList(9, 4, 1);
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    list->Initialize(20, [](std::int32_t, eng::GameObject*) {});
    auto* page = list->gameObject()->AddComponent<game::MenuListPage>();
    page->list = list;
    int done = 0;
    ASSERT_NE(list->GetRowById(1), nullptr);
    eng::Routine shown = page->ScrollToRowRoutine(1, [&done] { ++done; });
    EXPECT_FALSE(shown.MoveNext());
    EXPECT_EQ(done, 1);

    ASSERT_EQ(list->GetRowById(15), nullptr);
    eng::Routine far = page->ScrollToRowRoutine(15, [&done] { ++done; });
    EXPECT_TRUE(far.MoveNext());
    EXPECT_EQ(done, 1);
    EXPECT_NE(list->GetRowById(15), nullptr);
    EXPECT_FALSE(far.MoveNext());
    EXPECT_EQ(done, 2);
}

// An owner whose sounds are kept in place of played.
template <class Owner>
class SoundRecording : public Owner {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};
using RecordingSelectPanel = SoundRecording<RecordSelectPanel>;

TEST_F(MenuPageOwnersTest, TheSelectPanelIgnoresIdZeroAndItsToggleSwitchesTheDescription) {
    eng::GameObject* root = eng::GameObject::CreateUI("Select");
    auto* panel = root->AddComponent<RecordingSelectPanel>();
    panel->decideButton = root->AddComponent<eng::Button>();
    eng::GameObject* toggle = eng::GameObject::CreateUI("Toggle");
    toggle->transform()->SetParent(root->transform(), false);
    panel->detailButton = toggle->AddComponent<game::LabeledButton>();
    panel->detailButton->button = toggle->AddComponent<eng::Button>();
    panel->detailIcon = toggle->transform();
    panel->description = root->AddComponent<eng::Text>();
    panel->textsOf = [](std::int32_t id) -> std::optional<RecordSelectPanel::RecordTexts> {
        if (id == 5)
            return RecordSelectPanel::RecordTexts{"A herb.", "Heals 30."};
        if (id == 6)
            return RecordSelectPanel::RecordTexts{"A stone.", "  \t"};
        return std::nullopt;
    };
    panel->entryIds = {0, 5, 6, 9};
    std::vector<std::int32_t> decided;
    eng::Routine setup = panel->SetupRoutine([&decided](std::int32_t id) { decided.push_back(id); }, 4);
    EXPECT_TRUE(setup.MoveNext());
    EXPECT_FALSE(setup.MoveNext());
    EXPECT_EQ(panel->kind(), 4);

    panel->cursorIndex = 0;
    panel->decideButton->Click();
    EXPECT_TRUE(decided.empty());
    panel->cursorIndex = 1;
    panel->decideButton->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{5});

    struct Step {
        std::int32_t cursor;
        bool shown;
        const char* text;
        float angle;
    };
    for (const Step& step : {Step{1, true, "Heals 30.", 180.0f}, Step{1, false, "A herb.", 0.0f},
                             Step{2, true, "A stone.", 180.0f}, Step{3, false, "", 0.0f}}) {
        SCOPED_TRACE(step.text);
        panel->cursorIndex = step.cursor;
        panel->detailButton->button->Click();
        EXPECT_EQ(panel->detailShown(), step.shown);
        EXPECT_EQ(panel->description->text(), step.text);
        EXPECT_NEAR(panel->detailIcon->localRotation().eulerAngles().z, step.angle, 0.01f);
    }
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{2, 2, 2, 2}));
}

// The set-up resets the view and the list, makes the kind's element on the field actor and the cursor on its
// parent, both hidden; a kind whose element is missing is named. Without its own texts the toggle reads the
// content table.
TEST_F(MenuPageOwnersTest, TheSelectPanelsSetUpMakesItsCursorAndItsKindsElementHidden) {
    LoadTextPanelAsElement();
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    struct Case {
        std::int32_t kind;
        bool elementMade;
    };
    for (const Case& c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.kind);
        eng::GameObject* root = eng::GameObject::CreateUI("Select");
        auto* panel = root->AddComponent<RecordingSelectPanel>();
        panel->decideButton = root->AddComponent<eng::Button>();
        panel->description = root->AddComponent<eng::Text>();
        panel->labels = {eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>()};
        panel->labels[0]->set_text("stale");
        panel->parts = {eng::GameObject::CreateUI("Part")};
        panel->parts[0]->SetActive(false);
        panel->cursorParent = eng::GameObject::CreateUI("CursorParent");
        panel->fieldActor = eng::GameObject::CreateUI("FieldActor");
        panel->elementGroup = "ui_popup";
        panel->kindKeys = {{4, "GroupedTitleText"}, {5, "NoSuchElement"}};
        panel->elementSuffix = "Panel";
        panel->entryIds = {2, 0};
        panel->cursorIndex = 1;
        std::vector<std::int32_t> decided;

        eng::Routine setup =
            panel->SetupRoutine([&decided](std::int32_t id) { decided.push_back(id); }, c.kind);
        EXPECT_TRUE(setup.MoveNext());
        EXPECT_EQ(panel->labels[0]->text(), "");
        EXPECT_TRUE(panel->parts[0]->activeSelf());
        EXPECT_EQ(panel->cursorIndex, 0);
        EXPECT_EQ(panel->cursor(), nullptr) << "the cursor comes a frame later";
        ASSERT_EQ(panel->elements().size(), c.elementMade ? 1u : 0u);
        if (c.elementMade) {
            EXPECT_EQ(panel->elements()[0]->transform()->parent(), panel->fieldActor->transform());
            EXPECT_FALSE(panel->elements()[0]->activeSelf());
        } else {
            EXPECT_TRUE(LogHas("RecordSelectPanel: the element ui_popup/NoSuchElementPanel is not loaded"));
        }
        EXPECT_FALSE(setup.MoveNext());
        ASSERT_NE(panel->cursor(), nullptr);
        EXPECT_EQ(panel->cursor()->transform()->parent(), panel->cursorParent->transform());
        EXPECT_FALSE(panel->cursor()->gameObject()->activeSelf());

        panel->rowPicked(3);
        panel->decideButton->Click();
        EXPECT_EQ(decided, (std::vector<std::int32_t>{3, 2}));
    }

    // The content table's texts: record 2 as an owned item describes itself; an id of no record shows
    // nothing.
    const auto item =
        game::PartyRules::CreateOwnedItem(game::MasterData::Instance()->Get<game::ContentRecord>(2), 0);
    ASSERT_NE(item, nullptr);
    const auto texts = RecordSelectPanel::ContentTexts(2);
    ASSERT_TRUE(texts.has_value());
    EXPECT_FALSE(texts->description.empty());
    EXPECT_EQ(texts->description, item->GetDescription());
    EXPECT_EQ(texts->extra, item->GetParameterText());
    EXPECT_FALSE(RecordSelectPanel::ContentTexts(99999).has_value());
}

TEST_F(MenuPageOwnersTest, TheStringTestComparesTheRecordsFirstStringColumn) {
    const auto named = master_test::MakeRecord<game::ContentRecord>({{0, 1}}, {{0, "herb"}});
    EXPECT_TRUE(game::RecordPredicates::String0Is("herb")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("stone")(named.get()));
    EXPECT_FALSE(game::RecordPredicates::String0Is("")(nullptr));
}

TEST_F(MenuPageOwnersTest, AValueForwarderRunsItsActionWithItsValueAndTheSoundFormPlaysFirst) {
    eng::GameObject* root = eng::GameObject::CreateUI("Select");
    auto* panel = root->AddComponent<RecordingSelectPanel>();
    std::vector<std::int32_t> values;
    const auto action = [&](std::int32_t value) {
        values.push_back(value);
        panel->sounds.push_back(-value);  // the order of sound and action, in one list
    };
    const std::function<void()> plain = panel->ValueForwarder(action, 3, false);
    const std::function<void()> sounding = panel->ValueForwarder(action, 4, true);
    plain();
    sounding();
    EXPECT_EQ(values, (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(panel->sounds, (std::vector<std::int32_t>{-3, 2, -4}));
    eng::Object::DestroyImmediate(root);
    sounding();
    EXPECT_EQ(values.size(), 2u) << "a destroyed panel forwards nothing";
}

}  // namespace
