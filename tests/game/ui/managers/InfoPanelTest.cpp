// The information panel over the sample's text group (the inn's notice board): its host's load, pages
// built five entries a frame, and the facade that shows them only while armed.

#include "game/ui/managers/InfoPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::InfoPageRecord;
using game::InfoPanelHost;

using testing_support::Child;

// Sets up what a panel load needs: the registry from the sample data, the panel prefab and the
// managers. The host is not loaded here, so each test calls Load before it asks for the panel.
class InfoPanelTest : public EngineTest {
protected:
    void SetUp() override {
        std::ifstream in(testing_support::SampleDataRoot() / "registry.json", std::ios::binary);
        std::stringstream registry;
        registry << in.rdbuf();
        // The store has to be in place before a test starts a load, because that is when assets
        // are looked up.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry.str()));
        eng::ComponentCopiers::RegisterParts<game::InfoPanel>(
            {}, &game::InfoPanel::canvasGroup, &game::InfoPanel::content, &game::InfoPanel::headingTemplate,
            &game::InfoPanel::itemTemplate, &game::InfoPanel::paragraphTemplate);
        // Builds the prefab in code on the root it is given. The canvas group, the content parent
        // and the three templates are the parts that the panel refers to.
        eng::PrefabCatalog::Register("ui/prefabs/ui_info_panel/info_panel", [](eng::GameObject* root) {
            auto* panel = root->AddComponent<game::InfoPanel>();
            panel->canvasGroup = root->AddComponent<eng::CanvasGroup>();
            panel->content = Child(root, "Content");
            // Pointers to the three fields let one loop create a separate template object for
            // each.
            eng::Ref<eng::GameObject>* templates[] = {&panel->headingTemplate, &panel->itemTemplate,
                                                      &panel->paragraphTemplate};
            for (eng::Ref<eng::GameObject>* kind : templates) {
                eng::GameObject* entry = Child(root, "Template");
                // Texts() reads the Text component of each entry without a null check, so each
                // template must carry one.
                entry->AddComponent<eng::Text>();
                // Templates are only patterns to copy, so they stay inactive and do not show
                // beside the entries.
                entry->SetActive(false);
                *kind = entry;
            }
        });
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        messages = managers->AddComponent<game::MessageTable>();
        panelHost = managers->AddComponent<InfoPanelHost>();
        // The loaded panel is expected under this object, so it is set before any load starts.
        panelHost->parent = eng::GameObject::CreateUI("Layer");
    }
    // Runs a routine on the host and tells whether it finished within the limit. The check comes
    // before each frame, so a routine that ends during its start reports 0 frames. On a timeout
    // the frame count is left as it was.
    bool Run(eng::Routine routine, int limit, int* frames = nullptr) {
        eng::Coroutine running = panelHost->StartCoroutine(std::move(routine));
        for (int frame = 0; frame <= limit; ++frame) {
            if (running.IsFinished()) {
                if (frames != nullptr)
                    *frames = frame;
                return true;
            }
            Frames(1);
        }
        return false;
    }
    bool Load() {
        bool loaded = false;
        // Run has to be the left operand: the flag is set while the routine runs and may only be
        // read afterwards.
        return Run(panelHost->LoadRoutine([&loaded] { loaded = true; }), 20) && loaded;
    }
    static std::vector<std::string> Texts(const game::InfoPanel& panel) {
        std::vector<std::string> texts;
        for (const auto& entry : panel.entries())
            texts.push_back(entry->GetComponent<eng::Text>()->text());
        return texts;
    }

    game::MessageTable* messages = nullptr;
    InfoPanelHost* panelHost = nullptr;
};

TEST_F(InfoPanelTest, TheLoadMakesTheHiddenPanelAndRegistersTheTextsVariables) {
    ASSERT_TRUE(Load());
    game::InfoPanel* panel = panelHost->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), panelHost->parent->transform());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panelHost->IsBusy());
    // Before the load nothing in this fixture defines the variable, so the replaced text shows
    // that the load registered it. A value may hold a line break.
    EXPECT_EQ(messages->Substitute("{innkeeper}"), "Maren\nof the Lantern Inn");
}

TEST_F(InfoPanelTest, APageBecomesItsEntriesAndAMissingTextIsAnEmptyParagraph) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(
        Run(panelHost->ShowPagesRoutine({"inn_notice_1_german", "inn_notice_2_german", "no_such_page"}), 60));
    // The page names give one entry each, in the order asked for. The unknown third name keeps its
    // place as an empty text, so the list still has three entries.
    game::InfoPanel* panel = panelHost->panel();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Showing pages activates the object but leaves the alpha at 0, so an active panel is not yet
    // a visible one.
    EXPECT_EQ(panel->canvasGroup->alpha(), 0.0f) << "shown, still transparent";
    EXPECT_EQ(Texts(*panel),
              (std::vector<std::string>{"Anschlagbrett des Laternengasthofs",
                                        "Ein Zimmer kostet zwei Silberlinge die Nacht; der Stall ist "
                                        "für Reisende der Straße frei.",
                                        ""}));
    EXPECT_EQ(panel->entries()[0]->transform()->parent(), panel->content->transform());
    // The start of the text decides the kind: a leading "# " gives 0 and "- " gives 1, while an
    // empty text is 2.
    EXPECT_EQ(InfoPageRecord::FromText("# Title").Kind(), 0);
    EXPECT_EQ(InfoPageRecord::FromText("- item").Kind(), 1);
    EXPECT_EQ(InfoPageRecord::FromText("").Kind(), 2);
}

TEST_F(InfoPanelTest, EntriesAreMadeFiveAFrameAndAPageOfExactlyFiveTakesOneMoreFrame) {
    ASSERT_TRUE(Load());
    game::InfoPanel* panel = panelHost->panel();
    // The load leaves the panel inactive, and the coroutine below is started on the panel itself,
    // so its object must be active.
    panel->gameObject()->SetActive(true);
    struct Case {
        int records;
        int frames;
    };
    // The build pauses after each fifth entry, even when none is left. Four records therefore need
    // no extra frame and five need one; 11 are made as 5, 5 and 1, with two pauses.
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{6, 1}, Case{11, 2}}) {
        SCOPED_TRACE(c.records);
        std::vector<InfoPageRecord> records(static_cast<std::size_t>(c.records),
                                            InfoPageRecord::FromText("x"));
        eng::Coroutine running = panel->StartCoroutine(panel->BuildEntriesRoutine(records));
        // The first batch is made inside StartCoroutine, before a frame passes. With six records
        // the size is 5 here, so the five entries of the case before are already gone.
        EXPECT_EQ(panel->entries().size(), static_cast<std::size_t>(std::min(c.records, 5)));
        int frames = 0;
        // The cap of 10 turns a routine that never ends into a failed count instead of an endless
        // loop.
        while (!running.IsFinished() && frames < 10) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(panel->entries().size(), static_cast<std::size_t>(c.records)) << "the earlier page's went";
    }
}

TEST_F(InfoPanelTest, TheFacadeShowsPagesOnlyOnceArmedAndWhileThePanelIsIdle) {
    game::InfoPanelFacade& facade = game::InfoPanelFacade::Instance();
    int done = 0;
    ASSERT_TRUE(Load());
    ASSERT_FALSE(facade.armed) << "a load of the host alone does not arm the facade";
    // An unarmed call still finishes, so a caller waiting on the routine is not stuck, but its
    // callback is not run.
    ASSERT_TRUE(Run(facade.ShowPages({"inn_notice_1_english"}, [&done] { ++done; }), 5));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(panelHost->panel()->entries().empty()) << "nothing shown";

    bool loaded = false;
    // Loading through the facade is what arms it, and the callback runs as well.
    ASSERT_TRUE(Run(facade.Load([&] { loaded = true; }), 10));
    EXPECT_TRUE(facade.armed);
    EXPECT_TRUE(loaded);
    // A mode other than 0 makes the panel busy. It is put back to 0 below, or the last call would
    // be turned away too.
    panelHost->panel()->mode = 2;
    ASSERT_TRUE(Run(facade.ShowPages({"inn_notice_1_english"}, [&done] { ++done; }), 5));
    EXPECT_EQ(done, 0) << "a busy panel";
    panelHost->panel()->mode = 0;
    ASSERT_TRUE(
        Run(facade.ShowPages({"inn_notice_1_english", "inn_notice_2_english"}, [&done] { ++done; }), 90));
    // The callback runs once for the whole call, not once for each of the two pages.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panelHost->panel()->entries().size(), 2u);
}

}  // namespace
