// The gated record browser: the selected record, the sub-item gates of the script variables and the variant's
// overrides, the summary's values, and the two states of opening and closing.
#include "game/menu/save/RecordBrowser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/menu/save/RecordBrowserParts.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::BrowsableRecord;
using game::RecordAvailability;
using game::RecordAvailabilityEntry;
using game::RecordBrowser;
using game::ScriptVariableKind;
using testing_support::Child;

// Packs a kind and an index into one code, with 256 indices to a kind: kind 1 and index 44 give 1
// * 256 + 44 = 300. An index of 256 or more would spill into the next kind.
constexpr std::int32_t Code(ScriptVariableKind kind, std::int32_t index) {
    return static_cast<std::int32_t>(kind) * 256 + index;
}

// Keeps the ids of the sounds the browser asks for, so a test can check both which ones came and
// that no others did.
class RecordingBrowser : public RecordBrowser {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Rules that unlock sub-item 5 and hide sub-item 6 whatever their codes say.
class GateRules final : public game::VariantRules {
public:
    // Read from the configuration at each call, so the rules carry the id of the configured
    // variant rather than a fixed one.
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    // An empty optional means no opinion and leaves the decision to the sub-item's unlock code.
    // That differs from an override of false.
    std::optional<bool> GetRecordUnlockOverride(std::int32_t id) const override {
        return id == 5 ? std::optional<bool>(true) : std::nullopt;
    }
    std::optional<bool> GetRecordHiddenOverride(std::int32_t id) const override {
        return id == 6 ? std::optional<bool>(true) : std::nullopt;
    }
};
// Declares no overrides of its own. TearDown installs it to push GateRules out of the hub.
class PlainRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
};

class RecordBrowserTest : public EngineTest {
protected:
    // The gate tests read these script variables through codes. Flag 44 is set and flag 45 clear,
    // which gives one code that passes and one that fails for the same kind.
    void SetUp() override {
        cursor_test::LoadCursors(host);
        game::ScriptVariables& variables = game::ScriptVariables::Instance();
        variables.Set(ScriptVariableKind::VFlagA1, 44, 1);  // code 300
        variables.Set(ScriptVariableKind::VFlagA1, 45, 0);
        // Two non-zero values, 2 and 1, tell "hides when equal to 1" apart from "hides when not
        // zero".
        variables.Set(ScriptVariableKind::VInt, 3, 2);
        variables.Set(ScriptVariableKind::VInt, 4, 1);
    }
    // The variables and the rules sit in singletons that outlive the fixture, so what a test
    // changed there is put back. Flag 45 needs no reset, as SetUp already left it at 0.
    void TearDown() override {
        game::ScriptVariables& variables = game::ScriptVariables::Instance();
        variables.Set(ScriptVariableKind::VFlagA1, 44, 0);
        variables.Set(ScriptVariableKind::VInt, 3, 0);
        variables.Set(ScriptVariableKind::VInt, 4, 0);
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<PlainRules>());
    }
    // Makes a new object at each call, so two records with the same id still differ as pointers.
    // Tests must keep the pointer they put into a request in order to compare it with the
    // selection.
    static std::shared_ptr<const BrowsableRecord> Record(std::int32_t id) {
        auto record = std::make_shared<BrowsableRecord>();
        record->id = id;
        record->name = "record " + std::to_string(id);
        return record;
    }
};

// An unlock code must name a variable that is set, while a hide code must name one that does not
// hide. A code that names no variable makes the sub-item unavailable on either side.
TEST_F(RecordBrowserTest, TheCodesGateASubItemAndACodeNamingNoVariableIsLocked) {
    struct Case {
        std::int32_t unlock;
        std::int32_t hide;
        bool available;
        const char* why;
    };
    const std::vector<Case> cases{
        {0, 0, true, "no codes"},
        {-4, -1, true, "codes of 0 or less gate nothing"},
        {300, 0, true, "code 300 is flag 44 of kind 1, set"},
        {Code(ScriptVariableKind::VFlagA1, 45), 0, false, "an unset unlock flag"},
        {0, Code(ScriptVariableKind::VInt, 4), false, "a hide variable of 1 hides"},
        {0, Code(ScriptVariableKind::VInt, 3), true, "a hide variable of 2 does not"},
        {0, 300, false, "a set hide flag hides"},
        {Code(ScriptVariableKind::VInt, 200), 0, false, "an index the store lacks"},
        {20 * 256 + 1, 0, false, "a kind the store lacks"},
        {0, 20 * 256 + 1, false, "a hide code naming no variable"},
    };
    // Each entry has id 1, for which neither rule set has an override, so the two codes alone
    // decide.
    for (const Case& c : cases)
        EXPECT_EQ(RecordAvailability::IsAvailable({1, 0, c.unlock, c.hide}), c.available) << c.why;
}

// Each override replaces its own half of the gate: an unlock override does not cancel a hide code.
TEST_F(RecordBrowserTest, TheVariantsOverridesWinOverTheCodes) {
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<GateRules>());
    EXPECT_TRUE(RecordAvailability::IsAvailable({5, 0, Code(ScriptVariableKind::VFlagA1, 45), 0}))
        << "unlocked by the override although its flag is clear";
    // Sub-item 5 is unlocked by the override, yet code 300 names the set flag 44 and so hides it.
    EXPECT_FALSE(RecordAvailability::IsAvailable({5, 0, 0, 300})) << "the hide code still hides it";
    // Both codes are 0 and would gate nothing, so the refusal can come from the hide override
    // alone.
    EXPECT_FALSE(RecordAvailability::IsAvailable({6, 0, 0, 0})) << "hidden by the override";
    // Sub-item 7 has no override and falls back to its codes: flag 44 is set, and the hide
    // variable holds 2, not 1.
    EXPECT_TRUE(RecordAvailability::IsAvailable({7, 0, 300, Code(ScriptVariableKind::VInt, 3)}));
}

TEST_F(RecordBrowserTest, TheSummaryShowsFourOfItsValuesAndOnlyTheAvailableSubItems) {
    eng::GameObject* root = eng::GameObject::CreateUI("Summary");
    auto* view = root->AddComponent<game::RecordSummaryView>();
    view->root = Child(root, "Root");
    view->nameText = Child(root, "Name")->AddComponent<eng::Text>();
    view->valueTextA = Child(root, "A")->AddComponent<eng::Text>();
    view->valueTextB = Child(root, "B")->AddComponent<eng::Text>();
    view->valueTextC = Child(root, "C")->AddComponent<eng::Text>();
    view->valueTextD = Child(root, "D")->AddComponent<eng::Text>();
    view->iconRow = Child(root, "Icons")->AddComponent<game::RecordIconRow>();
    BrowsableRecord entry;
    entry.name = "Lantern";
    // Every value is 10 plus its index, so a text gives away its source: "12" is index 2, "16"
    // index 6, "13" index 3 and "17" index 7. The order of the texts A to D is thus not the order
    // of the indices.
    for (std::int32_t i = 0; i < 8; ++i)
        entry.values[i] = 10 + i;
    // Sub-item 1 has no codes, 2 waits for the clear flag 45, and 3 for the set flag 44, so 1 and
    // 3 remain.
    entry.subItems = {{1, 0, 0, 0}, {2, 0, Code(ScriptVariableKind::VFlagA1, 45), 0}, {3, 0, 300, 0}};
    view->Show(&entry);
    EXPECT_TRUE(view->root->activeSelf());
    EXPECT_EQ(view->nameText->text(), "Lantern");
    EXPECT_EQ(view->valueTextA->text(), "12");
    EXPECT_EQ(view->valueTextB->text(), "16");
    EXPECT_EQ(view->valueTextC->text(), "13");
    EXPECT_EQ(view->valueTextD->text(), "17");
    ASSERT_EQ(view->iconRow->shown().size(), 2u);
    // The row closes the gap left by sub-item 2: the third entry moves up to position 1.
    EXPECT_EQ(view->iconRow->shown()[1].id, 3);
    entry.valid = false;
    view->Show(&entry);
    EXPECT_FALSE(view->root->activeSelf());
    // Switched on again by hand, since the invalid record has just hidden the root. Otherwise the
    // check after the null record would pass without Show doing anything.
    view->root->SetActive(true);
    view->Show(nullptr);
    EXPECT_FALSE(view->root->activeSelf());
}

// Follows one browser through its life: Init leaves it closed in state 0, Open fills the list and
// the detail, and OnBack closes both.
TEST_F(RecordBrowserTest, OpeningShowsTheDetailAndSelectsTheRecordOfTheIdElseTheDefault) {
    eng::GameObject* root = eng::GameObject::CreateUI("Browser");
    auto* browser = root->AddComponent<RecordingBrowser>();
    auto* detail = Child(root, "Detail")->AddComponent<game::RecordDetailArea>();
    detail->picture = Child(detail->gameObject(), "Picture")->AddComponent<eng::Image>();
    detail->secondPart = Child(detail->gameObject(), "Second");
    browser->detail = detail;
    browser->list = Child(root, "List")->AddComponent<game::RecordListPanel>();
    browser->extra = Child(root, "Extra");
    // Runs after the parts are assigned, and hides the browser's own object too.
    browser->Init();
    EXPECT_FALSE(browser->isOpen());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(browser->CurrentState(), 0);
    // The test assigns no cursor, so it was made on the way here; it stays hidden while the
    // browser is closed.
    ASSERT_NE(detail->cursor, nullptr);
    EXPECT_FALSE(detail->cursor->gameObject()->activeSelf());

    const auto fallback = Record(1);
    const auto second = Record(2);
    eng::Sprite* sprite = eng::Sprite::Create("picture");
    // Ids of 0 or less, and an id that no record has, select the default record. Id 2 picks its
    // own. The browser is not closed between the rounds, so opening an open browser must replace
    // the selection as well.
    for (const auto& [selectedId, expected] :
         std::vector<std::pair<std::int32_t, std::shared_ptr<const BrowsableRecord>>>{
             {0, fallback}, {-2, fallback}, {99, fallback}, {2, second}}) {
        RecordBrowser::Request request;
        request.records = {fallback, second};
        request.defaultRecord = fallback;
        request.passedValue = 7;
        request.selectedId = selectedId;
        browser->Open(sprite, request);
        EXPECT_TRUE(browser->isOpen());
        // Compares the pointers, so the list must hold the very record from the request and not an
        // equal copy.
        EXPECT_EQ(browser->list->selected(), expected) << selectedId;
    }
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->picture->sprite(), sprite);
    EXPECT_TRUE(detail->secondPart->activeSelf());
    EXPECT_EQ(detail->passedValue(), 7);
    EXPECT_EQ(browser->list->records().size(), 2u);
    // The test wires nothing between list and detail. The click reaches the detail through the
    // connection the browser made, with both numbers in order.
    browser->list->ClickRow(3, 4);
    EXPECT_EQ(detail->forwarded(), (std::pair<std::int32_t, std::int32_t>{3, 4}));

    browser->OnBack();
    // The whole list is compared, so this also shows that Init, the four openings and the row
    // click asked the browser for no sound.
    EXPECT_EQ(browser->played, (std::vector<std::int32_t>{902}));
    EXPECT_FALSE(browser->isOpen());
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_FALSE(browser->list->gameObject()->activeSelf());
    EXPECT_EQ(browser->CurrentState(), 1) << "closing keeps the state";
}

// Without the icon set's prefab loaded (no asset loader here) the panel builds no set, says which prefab it
// missed, and still resets its view: hidden, the placeholder texts, no icon pictures.
TEST_F(RecordBrowserTest, AnIconPanelWithoutItsPrefabResetsTheViewEmptyAndNamesThePrefab) {
    eng::GameObject* root = eng::GameObject::CreateUI("Icons");
    auto* panel = root->AddComponent<game::RecordIconPanel>();
    auto* view = Child(root, "View")->AddComponent<game::RecordIconView>();
    // The view's root is its own object here, so resetting the view hides the object that carries
    // it.
    view->root = view->gameObject();
    view->titleText = Child(view->gameObject(), "Title")->AddComponent<eng::Text>();
    // One icon entry with id 1 is enough to show that the reset reaches the entries of the list.
    view->icons.push_back({1, Child(view->gameObject(), "Icon")->AddComponent<eng::Image>()});
    panel->view = view;
    panel->BuildIcons();
    EXPECT_EQ(panel->iconSet(), nullptr);
    EXPECT_FALSE(view->root->activeSelf());
    EXPECT_EQ(view->titleText->text(), game::RecordIconView::kPlaceholder);
    EXPECT_EQ(view->icons[0].image->sprite(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no icon set from the prefab ui_viewer/RecordIcons"),
              1u);
}

}  // namespace
