#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueListPanel.h"
#include "game/menu/grids/CatalogueRow.h"
#include "game/state/save/CollectionEntry.h"
#include "game/system/input/ClickRelay.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "support/UiObjects.h"

namespace catalogue_test {

// The sample's master data and catalogue entries (the six foes, the first two revealed), the input objects
// with their default bindings, the cursor prefabs, and the catalogue resources over the menu asset table.
class CatalogueFixture : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        const input_test::InputObjects made = input_test::CreateInputObjects();
        manager = made.manager;
        Frames(1);  // the pad configuration sets itself up when it starts
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
        cursor_test::LoadCursors(host, loader);
        resources = std::make_unique<game::setup::CatalogueResources>(
            [this](const std::string& key) -> eng::GameObject* {
                const auto found = parts.find(key);
                return found != parts.end() ? found->second : nullptr;
            },
            images);
        for (const game::EnemyListEntryRecord& row : *data->GetAll<game::EnemyListEntryRecord>())
            Add(&row, row.GetId() <= 2);
    }

    // An entry of the record, numbered after the others; revealed or not.
    game::setup::OverrideFlags* Add(const game::MasterRecord* record, bool revealed) {
        auto entry = std::make_unique<game::setup::OverrideFlags>(record);
        auto progress = std::make_shared<game::CollectionEntry>();
        progress->obtained = revealed;
        entry->progress = progress;
        entry->number = static_cast<std::int32_t>(entries.size()) + 1;
        list.push_back(entry.get());
        entries.push_back(std::move(entry));
        return list.back();
    }
    // The entry's two flags: revealed (A) and located (B).
    static void SetFlags(game::setup::OverrideFlags* entry, bool revealed, bool located) {
        auto progress = std::make_shared<game::CollectionEntry>();
        progress->obtained = revealed;
        progress->flagSet = located;
        entry->progress = progress;
    }
    // Further unrevealed entries of records of their own (ids from 100), up to the count.
    void FillTo(std::size_t count) {
        while (list.size() < count) {
            const auto id = static_cast<std::int32_t>(100 + list.size());
            records.push_back(master_test::MakeRecord<game::EnemyListEntryRecord>({{0, id}, {1, 1}}));
            Add(records.back().get(), false);
        }
    }

    // The list panel's parts under the parent: a list view of five visible lines over a pool of ten rows,
    // each row a CatalogueRow with its labels, anchor and click part.
    template <class Panel>
    static Panel* BuildListPanel(eng::GameObject* parent) {
        using testing_support::Child;
        auto* panel = Child(parent, "List")->template AddComponent<Panel>();
        panel->headerLabel = Child(panel->gameObject(), "Header")->template AddComponent<eng::Text>();
        game::RecyclingListView* view = list_test::MakeList(10, 5, 1);
        view->transform()->SetParent(panel->transform(), false);
        for (const auto& rect : view->rows) {
            auto* row = rect->gameObject()->template AddComponent<game::grids::CatalogueRow>();
            row->numberLabel = Child(row->gameObject(), "Number")->template AddComponent<eng::Text>();
            row->nameLabel = Child(row->gameObject(), "Name")->template AddComponent<eng::Text>();
            row->cursorAnchor = Child(row->gameObject(), "Anchor");
            row->clickTarget = row->gameObject()->template AddComponent<game::ClickRelay>();
        }
        panel->listView = view;
        panel->cursorParent = Child(panel->gameObject(), "Cursors");
        panel->upArrow = Child(panel->gameObject(), "Up");
        panel->downArrow = Child(panel->gameObject(), "Down");
        return panel;
    }

    static std::int64_t Next() { return eng::Time::frameCount() + 1; }

    game::InputManager* manager = nullptr;
    eng::InputScript* script = nullptr;
    // The parts and images the resources serve; set before SetUp runs to take effect.
    std::map<std::string, eng::GameObject*> parts;
    game::setup::CatalogueResources::ImageTable images;
    std::unique_ptr<game::setup::CatalogueResources> resources;
    std::vector<std::unique_ptr<game::EnemyListEntryRecord>> records;
    std::vector<std::unique_ptr<game::setup::OverrideFlags>> entries;
    std::vector<game::setup::OverrideFlags*> list;
};

}  // namespace catalogue_test
