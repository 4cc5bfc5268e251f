/*
 * Drives the cloud save screens from single rows up to whole transfers, over a fake store and
 * prefabs built in code. The first fixture starts the services, registers and loads the prefabs,
 * and tests rows, lists, panels and windows on their own. The second adds the sync screen with its
 * upload and download panels and follows a press through the compare screen, the question popup
 * and the transfer to the result. Clicks act at once, while transfers need frames, so the tests
 * poll a popup's caption until it changes. The registry, the save manager and the fake store are
 * shared singletons, so the order of saving, opening and making calls fail matters within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/native/store/FakeStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/save/CloudSaveModeController.h"
#include "game/menu/save/CloudSyncScreen.h"
#include "game/menu/save/EntryPanelView.h"
#include "game/menu/save/SlotCompareScreen.h"
#include "game/menu/save/SlotListWindow.h"
#include "game/menu/save/SlotPanel.h"
#include "game/menu/save/SlotSummaryList.h"
#include "game/menu/save/SlotSummaryRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSyncContext.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace {

using game::MessageKeys;
using game::SaveSlotRecord;
using game::save::CloudButtonPart;
using game::save::CloudScreenParts;
using game::save::CloudSyncScreen;
using game::save::SlotCompareScreen;
using game::save::SlotSummaryList;
using game::save::SlotSummaryRow;
using game::save::SlotSummaryRowView;

// The false in SetParent keeps the child's local placement instead of preserving its position in
// the world.
eng::GameObject* CloudChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

eng::Ref<eng::Text> TextPart(eng::GameObject* parent, const char* name) {
    return CloudChild(parent, name)->AddComponent<eng::Text>();
}

// Label and mark are children of the button's object, so hiding the button hides them as well.
CloudButtonPart ButtonPart(eng::GameObject* parent, const char* name) {
    eng::GameObject* part = CloudChild(parent, name);
    CloudButtonPart made;
    made.button = part->AddComponent<eng::Button>();
    made.label = TextPart(part, "Label");
    made.mark = CloudChild(part, "Mark");
    return made;
}

// Serves as a prefab builder and is also called directly by the row test. The level label and
// value hang below LevelGroup, so switching that group off hides both at once.
void BuildSummaryRow(eng::GameObject* root) {
    auto* row = root->AddComponent<SlotSummaryRow>();
    auto* view = root->AddComponent<SlotSummaryRowView>();
    row->view = view;
    view->caption = TextPart(root, "Caption");
    view->number = TextPart(root, "Number");
    view->dateText = TextPart(root, "Date");
    view->timeText = TextPart(root, "Time");
    view->leaderName = TextPart(root, "Leader");
    view->levelGroup = CloudChild(root, "LevelGroup");
    view->levelLabel = TextPart(view->levelGroup.get(), "LevelLabel");
    view->levelValue = TextPart(view->levelGroup.get(), "LevelValue");
    view->playTimeLabel = TextPart(root, "PlayTimeLabel");
    view->hours = TextPart(root, "Hours");
    view->minutesLabel = TextPart(root, "MinutesLabel");
    view->minutes = TextPart(root, "Minutes");
    // Data is a bare child and the texts hang from the root. The row's data flag can therefore be
    // off while a test still reads the texts through Shown.
    view->dataGroup = CloudChild(root, "Data");
}

// The list component is passed in because the callers create it themselves. The label is a child
// of the notice, so seeing its text also proves that the notice is on.
void BuildSummaryList(eng::GameObject* root, SlotSummaryList* list) {
    auto* view = root->AddComponent<game::save::SlotSummaryListView>();
    list->view = view;
    view->rowContainer = CloudChild(root, "Rows");
    view->emptyNotice = CloudChild(root, "Empty");
    view->emptyLabel = TextPart(view->emptyNotice.get(), "EmptyLabel");
}

// The window type is a parameter so that the local and the remote window share one layout, and
// each instance can be registered as a builder.
template <typename Window>
void BuildWindow(eng::GameObject* root) {
    auto* window = root->AddComponent<Window>();
    window->title = TextPart(root, "Title");
    window->closeButton = ButtonPart(root, "Close");
    eng::GameObject* table = CloudChild(root, "Table");
    window->table = table->AddComponent<game::save::SlotTable>();
    window->table->content = CloudChild(table, "Content");
    window->table->upMark = CloudChild(table, "Up");
    window->table->downMark = CloudChild(table, "Down");
}

// View and list are separate children of the panel, and the panel is returned so that a caller can
// connect it to a screen or test it alone.
template <typename Panel>
Panel* BuildPanel(eng::GameObject* parent, const char* name) {
    eng::GameObject* root = CloudChild(parent, name);
    auto* panel = root->AddComponent<Panel>();
    eng::GameObject* parts = CloudChild(root, "View");
    panel->view = parts->AddComponent<game::save::SlotPanelView>();
    panel->view->title = TextPart(parts, "Title");
    panel->view->detailButton = ButtonPart(parts, "Detail");
    eng::GameObject* list = CloudChild(root, "List");
    panel->list = list->AddComponent<SlotSummaryList>();
    BuildSummaryList(list, panel->list.get());
    return panel;
}

// Builds the layout shared by the upload and the download screen; the remote and local panels are
// the same in both, and only the screen type differs.
template <typename Screen>
void BuildCompareScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<Screen>();
    eng::GameObject* parts = CloudChild(root, "View");
    auto* view = parts->AddComponent<game::save::SlotCompareScreenView>();
    screen->view = view;
    view->subtitle = TextPart(parts, "Subtitle");
    view->title = TextPart(parts, "Title");
    view->confirmButton = ButtonPart(parts, "Confirm");
    view->backButton = ButtonPart(parts, "Back");
    view->uploadSign = CloudChild(parts, "UploadSign");
    view->downloadSign = CloudChild(parts, "DownloadSign");
    view->popupShade = CloudChild(parts, "Shade");
    view->popupShade->SetActive(false);
    screen->remotePanel = BuildPanel<game::save::RemoteSlotPanel>(root, "Remote");
    screen->localPanel = BuildPanel<game::save::LocalSlotPanel>(root, "Local");
    // Switched off last, once all parts are connected, so the prefab starts closed and the sync
    // screen decides when it shows.
    root->SetActive(false);
}

// Reports one fixed variant id, for a test that needs the game to behave as another build.
class CloudBuildVariant final : public game::BuildVariantSource {
public:
    explicit CloudBuildVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// Returns the text only if the object and all its parents are active. A visible empty text gives
// "" and a hidden one "<hidden>", so the tests can tell the two apart.
std::string Shown(const eng::Text* text) {
    return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : "<hidden>";
}

// The cloud screens over the sample's messages and popups, the cloud copy on the fake store and the slot
// screens' assets with the cloud screens' prefabs.
class CloudSyncScreensTest : public save_flow_test::SaveFlowFixture {
protected:
    // The store is made available before the platform service boots and the cloud copy initialises
    // on it. The prefabs are registered last, since loading them needs the fixture's asset
    // services.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::FakeStore::Current().SetAvailable(true);
        eng::GameObject* managers = eng::GameObject::Create("CloudManagers");
        managers->AddComponent<game::PlatformService>()->Boot();
        managers->AddComponent<game::CloudSaveSync>()->Init();
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        RegisterPrefabs();
        host_ = eng::GameObject::CreateUI("CloudHost");
    }

    // SetStore replaces the whole store, so the other groups are copied into the new one first;
    // otherwise the popups and other game assets could no longer be found by name.
    void RegisterPrefabs() {
        auto store = std::make_unique<game::RegistryStore>();
        const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
        for (const std::string& group : registry.GetGroupNames()) {
            // The slot screens' group is the test's own, its prefabs built here.
            if (group == game::AssetNameListTableA::kGroup)
                continue;
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [name, address] : registry.GetGroup(group)->entries())
                copy.Add(name, address);
        }
        const std::vector<std::pair<const char*, eng::PrefabCatalog::Builder>> prefabs = {
            {CloudScreenParts::kSummaryRowPrefab, BuildSummaryRow},
            {CloudScreenParts::kDetailRowPrefab, game::items::MenuFramePrefabs::BuildSaveSlotRow},
            {CloudScreenParts::kLocalWindowPrefab, BuildWindow<game::save::SlotListWindow>},
            {CloudScreenParts::kRemoteWindowPrefab, BuildWindow<game::save::RemoteSlotListWindow>},
            {CloudScreenParts::kUploadScreenPrefab, BuildCompareScreen<game::save::UploadCompareScreen>},
            {CloudScreenParts::kDownloadScreenPrefab, BuildCompareScreen<game::save::DownloadCompareScreen>},
        };
        game::RegistryGroup& group = store->AddGroup(game::AssetNameListTableA::kGroup);
        for (const auto& [name, builder] : prefabs) {
            const std::string address = std::string("test/cloud/") + name;
            group.Add(name, address);
            // The catalogue keeps its builders from one test to the next, while the registry store
            // is made anew each time. Only the first test registers an address.
            if (!eng::PrefabCatalog::Contains(address))
                eng::PrefabCatalog::Register(address, builder);
        }
        // The store changes hands only after the copying loop, which still reads the groups of the
        // old one.
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        game::AssetLoader* loader = game::AssetLoader::Instance().get();
        for (const auto& [name, builder] : prefabs)
            loader->TryLoadByName<eng::GameObject>(game::AssetNameListTableA::kGroup, name, false);
        // Waits until every prefab is loaded, since the screens take them by name and get null for
        // one that is not. A fatal failure ends only this function, but gtest then skips the test
        // body.
        ASSERT_TRUE(host.RunUntil(
            [&] {
                for (const auto& [name, builder] : prefabs)
                    if (!loader->IsLoadedByName(game::AssetNameListTableA::kGroup, name))
                        return false;
                return true;
            },
            10));
    }

    static std::shared_ptr<game::OwnedCharacter> Member(const std::string& name) {
        auto member = std::make_shared<game::OwnedCharacter>();
        member->SaveBlock().Name = name;
        return member;
    }
    // A record of the slot; with a leader it holds a readable save.
    static SaveSlotRecord Record(int slot, const std::string& leader = "", double playTime = 3723.0) {
        SaveSlotRecord record = SaveSlotRecord::Empty(slot);
        record.timeStamp = "";
        record.playTime = playTime;
        if (!leader.empty()) {
            // The first party place is left empty on purpose, so the name shown has to come from
            // the first member present and not from index 0.
            record.party = {nullptr, Member(leader)};
            record.isValid = true;
        }
        return record;
    }
    SlotSummaryList* MakeList() {
        eng::GameObject* root = eng::GameObject::CreateUI("List");
        auto* list = root->AddComponent<SlotSummaryList>();
        BuildSummaryList(root, list);
        return list;
    }
    // How many effects of the id were played and are still held (no frame runs between a test's steps).
    std::size_t Sounds(int id) const {
        std::size_t count = 0;
        // Only effects are counted, and a playback without an entry is passed over.
        for (const auto& [handle, playback] : sound->playbacks.entries)
            if (playback->Entry() != nullptr && playback->Entry()->Kind() == game::SoundKind::Effect &&
                playback->Entry()->Id() == id)
                ++count;
        return count;
    }
    void SaveSlot(int slot) {
        ASSERT_EQ(game::SaveManager::Instance().SaveToSlot(
                      slot, [](bool) {}, false),
                  1);
    }
    // Frames until the predicate holds (at most ten seconds of frames).
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    eng::GameObject* host_ = nullptr;
    game::SoundManager* sound = nullptr;
};

TEST_F(CloudSyncScreensTest, TheSummaryListFillsRowKForRecordKWithItsCaptionAndKeepsGaps) {
    SlotSummaryList* list = MakeList();
    // Even an empty list makes its 22 rows, 20 numbered slots and 2 special ones; later calls only
    // refill them.
    list->SetRecords({});
    ASSERT_EQ(list->RowCount(), 22u);
    EXPECT_EQ(Shown(list->view->emptyLabel.get()), Text(MessageKeys::SlotEmpty));
    EXPECT_EQ(list->view->emptyLabel->color(), CloudScreenParts::kYellow);

    // Rows follow the position in this vector, not the slot id. Slot 4 has no party, so row 3
    // stays hidden, and slot 5 still goes to row 4 instead of moving up.
    list->SetRecords(
        {Record(22, "Aria"), Record(21, "Bram"), Record(1, "Cale"), Record(4), Record(5, "Dara")});
    EXPECT_FALSE(list->view->emptyNotice->activeSelf());
    const struct {
        std::size_t row;
        std::int32_t caption;
        std::string number;
        std::string leader;
    } cases[] = {
        {0, MessageKeys::SlotSpecialB, "<hidden>", "Aria"},
        {1, MessageKeys::SlotSpecialA, "<hidden>", "Bram"},
        {2, MessageKeys::SlotCaption, "1", "Cale"},
        {4, MessageKeys::SlotCaption, "5", "Dara"},
    };
    for (const auto& c : cases) {
        SlotSummaryRow* row = list->RowAt(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf()) << c.row;
        EXPECT_EQ(Shown(row->view->caption.get()), Text(c.caption)) << c.row;
        EXPECT_EQ(Shown(row->view->number.get()), c.number) << c.row;
        EXPECT_EQ(Shown(row->view->leaderName.get()), c.leader) << c.row;
        // 3723 / 3600 gives 1 hour, and the remaining 123 seconds give 2 minutes. The seconds are
        // dropped, and only the minutes are padded to two digits.
        EXPECT_EQ(Shown(row->view->hours.get()), "1") << "3723 seconds";
        EXPECT_EQ(Shown(row->view->minutes.get()), "02");
    }
    EXPECT_FALSE(list->RowAt(3)->gameObject()->activeSelf())
        << "the slot without a party leaves its row hidden";

    // Again with fewer records: no new rows, the gone ones hidden.
    list->SetRecords({Record(7, "Eno", 0.0)});
    EXPECT_EQ(list->RowCount(), 22u);
    EXPECT_EQ(Shown(list->RowAt(0)->view->number.get()), "7");
    EXPECT_EQ(Shown(list->RowAt(0)->view->hours.get()), "0");
    EXPECT_EQ(Shown(list->RowAt(0)->view->minutes.get()), "00");
    for (std::size_t row = 1; row < 5; ++row)
        EXPECT_FALSE(list->RowAt(row)->gameObject()->activeSelf()) << row;

    // Records of a party but no readable save: the notice shows, the rows too.
    SaveSlotRecord unread = Record(2, "Fay");
    // Two conditions are told apart here: the party decides whether a row shows, the valid flag
    // decides whether the notice goes away.
    unread.isValid = false;
    list->SetRecords({unread});
    EXPECT_TRUE(list->view->emptyNotice->activeSelf());
    EXPECT_TRUE(list->RowAt(0)->gameObject()->activeSelf());

    // Past the 22 rows: the first 22 show, the count is logged.
    std::vector<SaveSlotRecord> many(25, Record(3, "Gil"));
    list->SetRecords(many);
    EXPECT_TRUE(list->RowAt(21)->gameObject()->activeSelf());
    EXPECT_GE(console().Count(eng::LogType::Warning, "25 records for 22 rows"), 1u);
}

TEST_F(CloudSyncScreensTest, TheSummaryRowFormatsItsDateCaptionAndTintsWithoutTheTwoLabels) {
    eng::GameObject* root = eng::GameObject::CreateUI("Row");
    BuildSummaryRow(root);
    auto* row = root->GetComponent<SlotSummaryRow>();
    row->Clear();
    EXPECT_FALSE(row->view->dataGroup->activeSelf());

    // A stamp that cannot be parsed goes into the date text whole, and the time text is emptied,
    // so no time from an earlier record stays beside it.
    row->SetDate("not a time");
    EXPECT_EQ(Shown(row->view->dateText.get()), "not a time") << "an unreadable stamp shows as it is";
    EXPECT_EQ(Shown(row->view->timeText.get()), "");
    row->SetDate("2024-03-05T10:07:00");
    EXPECT_EQ(Shown(row->view->dateText.get()), "2024/03/05");
    EXPECT_EQ(Shown(row->view->timeText.get()), "10:07");

    // The leader's level beside the name, but in build variant 2, which shows the name alone.
    row->SetLeader("Aria", "12");
    EXPECT_EQ(Shown(row->view->levelValue.get()), "12");
    EXPECT_EQ(Shown(row->view->levelLabel.get()), Text(MessageKeys::SlotValueCaption));
    game::BuildVariantHolder::Instance().Install(std::make_unique<CloudBuildVariant>(2));
    row->Clear();
    // The group is switched on by hand, so the check below proves that SetLeader itself turns it
    // off in this variant.
    row->view->levelGroup->SetActive(true);
    row->SetLeader("Bram", "3");
    // The variant is removed before the checks, so that the rest of this test and the tests after
    // it do not run under it.
    game::BuildVariantHolder::Instance().Install(nullptr);
    EXPECT_EQ(Shown(row->view->leaderName.get()), "Bram");
    EXPECT_FALSE(row->view->levelGroup->activeSelf());
    // Clear had emptied the earlier 12, and the 3 passed with the leader was not written.
    EXPECT_EQ(row->view->levelValue->text(), "") << "the number is left as it was";

    // Numbers below 1 hide the number text, which is how a caption can stand without one.
    for (const int number : {0, -1}) {
        row->SetCaption("File", number);
        EXPECT_EQ(Shown(row->view->number.get()), "<hidden>") << number;
    }

    // Two unusual colours are set first, so that a tint touching these labels would be noticed.
    // Both tints must leave them as the prefab made them.
    row->view->levelLabel->set_color(eng::Color(0.2f, 0.2f, 0.2f, 1.0f));
    row->view->playTimeLabel->set_color(eng::Color(0.3f, 0.3f, 0.3f, 1.0f));
    row->TintYellow();
    EXPECT_EQ(row->view->caption->color(), CloudScreenParts::kYellow);
    EXPECT_EQ(row->view->minutes->color(), CloudScreenParts::kYellow);
    EXPECT_EQ(row->view->levelLabel->color(), eng::Color(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(row->view->playTimeLabel->color(), eng::Color(0.3f, 0.3f, 0.3f, 1.0f));
    row->TintWhite();
    EXPECT_EQ(row->view->levelValue->color(), CloudScreenParts::kWhite);
    EXPECT_EQ(row->view->levelLabel->color(), eng::Color(0.2f, 0.2f, 0.2f, 1.0f));
}

TEST_F(CloudSyncScreensTest, SpecialSlotsMoveToTheFrontInWalkingOrder) {
    // Takes the records by value, so the caller's vector keeps its order. Joining id and time
    // stamp lets two records of the same slot be told apart.
    const auto order = [](std::vector<SaveSlotRecord> records) {
        game::save::SlotPanel::OrderSpecialSlots(records);
        std::vector<std::string> ids;
        for (const SaveSlotRecord& record : records)
            ids.push_back(std::to_string(record.slotId) + record.timeStamp);
        return ids;
    };
    std::vector<SaveSlotRecord> mixed = {Record(1), Record(22), Record(3), Record(21)};
    // Each special slot is moved to the very front as it is met. From 1, 22, 3, 21 the walk makes
    // 22, 1, 3, 21 and then 21, 22, 1, 3; the numbered slots keep their order.
    EXPECT_EQ(order(mixed), (std::vector<std::string>{"21", "22", "1", "3"}));
    SaveSlotRecord first = Record(22);
    first.timeStamp = "a";
    SaveSlotRecord second = Record(22);
    second.timeStamp = "b";
    // The same rule with equal ids: the record met last ends up first, so b stands before a.
    EXPECT_EQ(order({first, Record(5), second}), (std::vector<std::string>{"22b", "22a", "5"}));
}

TEST_F(CloudSyncScreensTest, TheLocalWindowShowsEverySlotIsReusedAndFollowsTheNewEmptyState) {
    eng::GameObject* root = eng::GameObject::CreateUI("Panels");
    auto* panel = BuildPanel<game::save::LocalSlotPanel>(root, "Local");
    panel->SetUp(host_, "Upload");
    // Never-saved specials: empty records at the front; no row of their own in the list.
    ASSERT_EQ(panel->records().size(), 22u);
    EXPECT_EQ(panel->records()[0].slotId, 21);
    EXPECT_EQ(panel->records()[1].slotId, 22);
    EXPECT_EQ(panel->list->records().size(), 22u);
    EXPECT_FALSE(panel->list->RowAt(0)->gameObject()->activeSelf());
    EXPECT_EQ(panel->view->title->text(), Text(MessageKeys::CloudLocalTitle));

    // The window is made by this first click and takes its title from the text given to SetUp, not
    // from the panel's own title.
    panel->view->detailButton.button->Click();
    game::save::SlotListWindow* window = panel->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(panel->IsWindowOpen());
    EXPECT_EQ(window->title->text(), "Upload");
    game::SaveSlotRow* special = window->table->RowAt(0);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->view->captionText->text(), Text(MessageKeys::SlotSpecialA));
    EXPECT_FALSE(special->view->numberText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(special->noData()) << "the never-saved special slot has the empty look";
    EXPECT_EQ(Sounds(2), 1u);

    // Closing keeps the window object, which is why the pointer can be used again below.
    window->closeButton.button->Click();
    EXPECT_FALSE(panel->IsWindowOpen());

    // Slot 3 saved meanwhile: the same window and rows, refilled, and slot 3's row no longer empty.
    SaveSlot(3);
    panel->SetUp(host_, "Upload");
    // The rows run 21, 22, 1, 2, 3, so slot 3 is at index 4. The row is fetched before the window
    // opens again, to show that the same object is refilled.
    game::SaveSlotRow* slot3 = window->table->RowAt(4);
    panel->view->detailButton.button->Click();
    EXPECT_EQ(panel->window(), window);
    EXPECT_EQ(window->table->RowAt(4), slot3);
    EXPECT_EQ(slot3->view->numberText->text(), "3");
    // The row was drawn empty the first time, so the refill has to undo the empty look as well as
    // write the new values.
    EXPECT_FALSE(slot3->noData()) << "a row refilled from empty to used shows the used look";
}

TEST_F(CloudSyncScreensTest, APrefabTheRegistryDoesNotHoldIsNamedAndMakesNothing) {
    // A prefab missing from the group gives null and one error that names group and prefab, so a
    // caller of Make has to expect null.
    EXPECT_EQ(CloudScreenParts::Make<SlotSummaryRow>("NoSuchPrefab", host_->transform(), "Test"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "slot_screen/NoSuchPrefab is not loaded"), 1u);
}

TEST_F(CloudSyncScreensTest, AnEmptyRemotePanelGreysItsButtonAndOpensNothing) {
    eng::GameObject* root = eng::GameObject::CreateUI("Panels");
    auto* panel = BuildPanel<game::save::RemoteSlotPanel>(root, "Remote");
    // With no records the panel still sets its title, but the button is grey. The click plays the
    // refusal sound 4 and no window is made.
    panel->SetUp({}, host_, "Download");
    EXPECT_EQ(panel->view->detailButton.label->color(), CloudScreenParts::kGrey);
    panel->view->detailButton.button->Click();
    EXPECT_EQ(panel->window(), nullptr);
    EXPECT_EQ(Sounds(4), 1u);
    EXPECT_EQ(panel->view->title->text(), Text(MessageKeys::CloudRemoteTitle));
}

TEST_F(CloudSyncScreensTest, TheScrollMarksShowWhereTheTableCanScroll) {
    const auto marks = [](float contentHeight, float position) {
        eng::GameObject* root = eng::GameObject::CreateUI("Table");
        // The object is inactive while its parts are connected, so the table and the scroller
        // first become active with their scroll rect and marks in place.
        root->SetActive(false);
        auto* table = root->AddComponent<game::save::SlotTable>();
        auto* scroller = root->AddComponent<game::VerticalListScroller>();
        scroller->scrollRect = list_test::MakeScrollRect(root, {300.0f, contentHeight});
        table->scroll = scroller;
        table->upMark = CloudChild(root, "Up");
        table->downMark = CloudChild(root, "Down");
        root->SetActive(true);
        scroller->scrollRect->set_verticalNormalizedPosition(position);
        table->RefreshScrollMarks();
        return std::string(table->upMark->activeSelf() ? "up" : "") +
               (table->downMark->activeSelf() ? "down" : "");
    };
    EXPECT_EQ(marks(100.0f, 1.0f), "") << "the rows fit";
    EXPECT_EQ(marks(1000.0f, 1.0f), "down") << "at the top";
    // Positions very close to an end count as that end: 0.999 still shows no up mark and 0.0001 no
    // down mark, so small rounding in the scroll position does not make a mark flicker.
    EXPECT_EQ(marks(1000.0f, 0.999f), "down");
    EXPECT_EQ(marks(1000.0f, 0.5f), "updown");
    EXPECT_EQ(marks(1000.0f, 0.0001f), "up");
    EXPECT_EQ(marks(1000.0f, 0.0f), "up") << "at the bottom";
}

// The cloud sync screen with both panels, opened under the host.
class CloudSyncScreenFlowTest : public CloudSyncScreensTest {
protected:
    // Builds the sync screen directly and not as a prefab, with one upload and one download panel
    // of the same layout.
    void SetUp() override {
        CloudSyncScreensTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("CloudSync");
        screen = root->AddComponent<CloudSyncScreen>();
        eng::GameObject* parts = CloudChild(root, "View");
        screen->view = parts->AddComponent<game::save::CloudSyncScreenView>();
        screen->view->titleA = TextPart(parts, "TitleA");
        screen->view->titleB = TextPart(parts, "TitleB");
        screen->view->backButton = ButtonPart(parts, "Back");
        for (const bool upload : {true, false}) {
            eng::GameObject* panelRoot = CloudChild(root, upload ? "Upload" : "Download");
            // The two panel types need a cast to their common base before the conditional can
            // choose between them. The casts back below hold because the same flag decided which
            // type was made.
            game::save::SlotEntryPanel* panel =
                upload ? static_cast<game::save::SlotEntryPanel*>(
                             panelRoot->AddComponent<game::save::UploadEntryPanel>())
                       : panelRoot->AddComponent<game::save::DownloadEntryPanel>();
            auto* view = panelRoot->AddComponent<game::EntryPanelView>();
            view->title = TextPart(panelRoot, "Title");
            view->subtitle = TextPart(panelRoot, "Subtitle");
            panel->view = view;
            panel->button = ButtonPart(panelRoot, "Button");
            // The view refers to the very button of the panel, so both work on one object.
            view->buttonPart = panel->button.button.get();
            if (upload)
                screen->uploadPanel = static_cast<game::save::UploadEntryPanel*>(panel);
            else
                screen->downloadPanel = static_cast<game::save::DownloadEntryPanel*>(panel);
        }
    }
    // Open prepares the screen but leaves it hidden. It is shown next, and the records are handed
    // over last, as these decide how the download button looks.
    void OpenScreen(const game::save::SlotEntryPanel::RecordMap& records) {
        screen->Open([this] { ++closed; }, host_);
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << "the caller shows the screen";
        screen->gameObject()->SetActive(true);
        screen->SetRecords(records);
    }
    // Null until the panel's button has been pressed with something to compare; the compare screen
    // is made on that first press and then kept.
    SlotCompareScreen* Upload() const { return screen->uploadPanel->compareScreen(); }
    SlotCompareScreen* Download() const { return screen->downloadPanel->compareScreen(); }
    void Press(const CloudButtonPart& part) { part.button->Click(); }
    // The cloud-save mode over the screen: entering reads the remote saves and hands them to it.
    game::save::CloudSaveModeController* Mode() {
        if (mode == nullptr) {
            mode =
                eng::GameObject::CreateUI("CloudMode")->AddComponent<game::save::CloudSaveModeController>();
            mode->screen = screen;
            mode->host = host_;
            mode->onLeave = [this] { ++left; };
        }
        return mode;
    }

    // An upload of the local slots straight through the cloud copy.
    bool UploadedDirectly() {
        // 0 stands for no answer yet, so the wait ends at the first other code, and only
        // kSucceeded counts as uploaded.
        std::int32_t code = 0;
        game::CloudSyncContext::StartUpload(game::CloudSaveSync::Instance()->GetState(),
                                            [&code](std::int32_t result) { code = result; });
        return FramesUntil([&] { return code != 0; }) && code == game::CloudSyncContext::kSucceeded;
    }

    CloudSyncScreen* screen = nullptr;
    game::save::CloudSaveModeController* mode = nullptr;
    int closed = 0;
    int left = 0;
};

TEST_F(CloudSyncScreenFlowTest, UploadNeedsASavedNumberedSlotAndDownloadAReadableRemoteOne) {
    // The remote record has no leader and so is not a readable save, and nothing is saved locally.
    // Both buttons are grey for different reasons, and each press is refused with sound 4.
    OpenScreen({{3, Record(3)}});
    EXPECT_EQ(screen->view->titleA->text(), Text(MessageKeys::CloudSyncTitle));
    EXPECT_EQ(screen->view->titleB->text(), Text(MessageKeys::CloudSyncSubtitle));
    for (game::save::SlotEntryPanel* panel :
         {static_cast<game::save::SlotEntryPanel*>(screen->uploadPanel.get()),
          static_cast<game::save::SlotEntryPanel*>(screen->downloadPanel.get())}) {
        EXPECT_EQ(panel->button.label->color(), CloudScreenParts::kGrey);
        Press(panel->button);
        EXPECT_EQ(panel->compareScreen(), nullptr);
    }
    EXPECT_EQ(Sounds(4), 2u) << "twenty empty numbered slots and a remote slot without a save";
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(CloudSyncScreenFlowTest, BackIsIgnoredWhileAPopupOrCompareScreenIsUpAndThePopupButtonsLeave) {
    screen->SetRecords({{3, Record(3, "Aria")}});
    OpenScreen({{3, Record(3, "Aria")}});
    screen->ShowWaitPopup();
    game::ButtonPopup* wait = OpenPopup();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(*wait->GetCaption(), Text(MessageKeys::CloudBusy));
    EXPECT_EQ(wait->GetFirstButton()->label->text(), Text(MessageKeys::ReturnLabel));
    // The top screen's back does nothing while a popup is up, so the mode cannot be left in the
    // middle of a wait.
    Press(screen->view->backButton);
    EXPECT_EQ(closed, 0);
    // The failure is written into the popup that is already open, so the pointer taken above stays
    // in use. Its button now closes the screen.
    screen->ShowFailurePopup();
    EXPECT_EQ(*wait->GetCaption(), Text(MessageKeys::CloudFetchFailed));
    EXPECT_EQ(wait->GetFirstButton()->label->text(), Text(MessageKeys::ResultOk));
    wait->GetFirstButton()->button->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->popup(), nullptr);

    // The download compare screen open: back on the top screen does nothing.
    Press(screen->downloadPanel->button);
    ASSERT_NE(Download(), nullptr);
    EXPECT_TRUE(Download()->IsOpen());
    // The same guard for an open compare screen: back on the screen beneath must not close the
    // mode.
    Press(screen->view->backButton);
    EXPECT_EQ(closed, 1);
    // The download screen: the local side yellow, the remote as the prefab left it.
    EXPECT_EQ(Download()->localPanel->view->title->color(), CloudScreenParts::kYellow);
    EXPECT_NE(Download()->remotePanel->view->title->color(), CloudScreenParts::kYellow);
    // The remote list holds a single record, so slot 3 appears in row 0.
    EXPECT_EQ(Shown(Download()->remotePanel->list->RowAt(0)->view->leaderName.get()), "Aria");
    Press(Download()->view->backButton);
    EXPECT_FALSE(Download()->IsOpen());
    EXPECT_EQ(closed, 1) << "the compare screen's back never leaves the mode";
    Press(screen->view->backButton);
    EXPECT_EQ(closed, 2);
}

TEST_F(CloudSyncScreenFlowTest, TheUploadAsksRunsAndReportsAndAFailureOffersARetry) {
    // Saved before the screen opens, because the upload button is white only if a numbered slot
    // holds a save.
    SaveSlot(3);
    OpenScreen({});
    EXPECT_EQ(screen->uploadPanel->button.label->color(), CloudScreenParts::kWhite);
    Press(screen->uploadPanel->button);
    SlotCompareScreen* upload = Upload();
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->view->uploadSign->activeSelf());
    EXPECT_FALSE(upload->view->downloadSign->activeSelf());
    // The side that would be overwritten is yellow: the remote one for an upload, the local one
    // for a download.
    EXPECT_EQ(upload->remotePanel->view->title->color(), CloudScreenParts::kYellow);
    EXPECT_EQ(upload->localPanel->view->title->color(), CloudScreenParts::kCyan);

    Press(upload->view->confirmButton);
    game::ButtonPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(*popup->GetCaption(),
              Text(MessageKeys::CloudUploadQuestion) + "\n" + Text(MessageKeys::LeaveNoteSecond));
    Press(upload->view->backButton);
    EXPECT_TRUE(upload->IsOpen()) << "back is ignored while the question is up";
    // Answering no removes the popup and the shade together, and the compare screen stays open for
    // another try.
    Answer(false);
    EXPECT_EQ(upload->popup(), nullptr);
    EXPECT_FALSE(upload->view->popupShade->activeSelf());

    // A failing transfer: the failure popup, its retry runs the busy wait again.
    eng::FakeStore::Current().SetCloudCallsFail(true);
    Press(upload->view->confirmButton);
    Answer(true);
    popup = upload->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(*popup->GetCaption(), Text(MessageKeys::CloudBusy));
    // Both buttons are hidden during the transfer, so it cannot be answered or left until there is
    // a result.
    EXPECT_FALSE(popup->GetFirstButton()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->GetSecondButton()->gameObject()->activeSelf());
    const std::string failed =
        Text(MessageKeys::CloudUploadFailed) + "\n" + Text(MessageKeys::CloudNoticeBody);
    ASSERT_TRUE(FramesUntil([&] { return *popup->GetCaption() == failed; }));
    EXPECT_EQ(popup->GetFirstButton()->label->text(), Text(MessageKeys::CloudRetry));
    EXPECT_EQ(popup->GetSecondButton()->label->text(), Text(MessageKeys::ReturnLabel));
    popup->GetFirstButton()->button->Click();
    // Checked before a frame runs: the retry puts the busy caption back at once. The wait that
    // follows therefore sees a new failure and not the old text.
    EXPECT_EQ(*popup->GetCaption(), Text(MessageKeys::CloudBusy));
    ASSERT_TRUE(FramesUntil([&] { return *popup->GetCaption() == failed; }));
    popup->GetSecondButton()->button->Click();
    EXPECT_EQ(upload->popup(), nullptr);
    EXPECT_TRUE(upload->IsOpen()) << "the return button goes back to the compare screen";
    EXPECT_EQ(closed, 0);

    // The transfer working: success, and its button closes everything.
    eng::FakeStore::Current().SetCloudCallsFail(false);
    Press(upload->view->confirmButton);
    Answer(true);
    popup = upload->popup();
    const std::string done =
        Text(MessageKeys::CloudUploadDone) + "\n" + Text(MessageKeys::ReturnToTitleQuestion);
    ASSERT_TRUE(FramesUntil([&] { return *popup->GetCaption() == done; }));
    // The success button closes the compare screen and the sync screen behind it, unlike the
    // return button after a failure.
    popup->GetFirstButton()->button->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(upload->IsOpen());

    // A second open reuses the screen.
    Press(screen->uploadPanel->button);
    EXPECT_EQ(Upload(), upload);
}

TEST_F(CloudSyncScreenFlowTest, AnUploadedSlotComesBackThroughTheDownloadCompareScreen) {
    SaveSlot(3);
    OpenScreen({});
    Press(screen->uploadPanel->button);
    Press(Upload()->view->confirmButton);
    Answer(true);
    const std::string uploaded =
        Text(MessageKeys::CloudUploadDone) + "\n" + Text(MessageKeys::ReturnToTitleQuestion);
    // The popup is asked for anew on each poll and tested for null first, since it may not be
    // there yet.
    ASSERT_TRUE(
        FramesUntil([&] { return Upload()->popup() && *Upload()->popup()->GetCaption() == uploaded; }));
    Upload()->popup()->GetFirstButton()->button->Click();

    // Copied by value, because the slot is deleted below and its values are compared with what
    // comes back. Index 2 is slot 3.
    const game::SaveSlotRecord saved = game::SaveManager::Instance().GetSlots()[2];
    ASSERT_TRUE(saved.isValid);
    // The local slot 3 emptied; the remote copy read and handed to the screen.
    game::SaveManager::Instance().DeleteSlot(3);
    // The slots are loaded again after the deletion, and the check below makes sure that slot 3 is
    // really empty. Otherwise the end of the test would prove nothing.
    Run(game::SaveManager::Instance().LoadAll());
    ASSERT_FALSE(game::SaveManager::Instance().GetSlots()[2].isValid);
    // The mode reads the remote copy behind the wait popup and hands it to the screen.
    Mode()->Begin();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    ASSERT_NE(screen->popup(), nullptr);
    // The popup disappears only when the read has succeeded; a failure would turn it into the
    // failure notice and this wait would run out.
    ASSERT_TRUE(FramesUntil([&] { return screen->popup() == nullptr; }));
    EXPECT_EQ(screen->downloadPanel->button.label->color(), CloudScreenParts::kWhite);
    Press(screen->downloadPanel->button);
    SlotCompareScreen* download = Download();
    ASSERT_NE(download, nullptr);
    const auto& shown = download->remotePanel->records();
    // Searched by slot id, because the position in the panel's records does not follow from the
    // slot number.
    const auto slot3 = std::find_if(shown.begin(), shown.end(),
                                    [](const SaveSlotRecord& record) { return record.slotId == 3; });
    ASSERT_NE(slot3, shown.end());
    EXPECT_DOUBLE_EQ(slot3->playTime, saved.playTime);

    Press(download->view->confirmButton);
    EXPECT_EQ(*OpenPopup()->GetCaption(),
              Text(MessageKeys::CloudDownloadQuestion) + "\n" + Text(MessageKeys::LeaveNoteSecond));
    Answer(true);
    const std::string applied =
        Text(MessageKeys::CloudDownloadDone) + "\n" + Text(MessageKeys::ReturnToTitleQuestion);
    ASSERT_TRUE(
        FramesUntil([&] { return download->popup() && *download->popup()->GetCaption() == applied; }));
    EXPECT_TRUE(game::SaveManager::Instance().GetSlots()[2].isValid) << "the save is back";
    // An equal time stamp shows that the uploaded save itself came back and that the slot was not
    // written afresh.
    EXPECT_EQ(game::SaveManager::Instance().GetSlots()[2].timeStamp, saved.timeStamp);
}

TEST_F(CloudSyncScreenFlowTest, AnEmptyRemoteStorageListsNoRemoteSaveAndLeavesTheUploadOpen) {
    SaveSlot(3);
    Mode()->Begin();
    // Nothing was uploaded before, and that is not an error: the wait popup closes and only the
    // download stays grey.
    ASSERT_TRUE(FramesUntil([&] { return screen->popup() == nullptr; })) << "no failure notice";
    EXPECT_EQ(screen->downloadPanel->button.label->color(), CloudScreenParts::kGrey);
    EXPECT_EQ(screen->uploadPanel->button.label->color(), CloudScreenParts::kWhite);
}

TEST_F(CloudSyncScreenFlowTest, AFailedReadOfTheRemoteSavesTurnsTheWaitPopupIntoTheFailureNotice) {
    // A copy in the storage, whose read then fails.
    SaveSlot(3);
    ASSERT_TRUE(UploadedDirectly());
    // Set only after the upload has succeeded, since the upload would fail as well.
    eng::FakeStore::Current().SetCloudCallsFail(true);
    Mode()->Begin();
    game::ButtonPopup* popup = screen->popup();
    ASSERT_NE(popup, nullptr);
    // The pointer from the start of the wait is polled, so it is the wait popup itself that must
    // change its caption.
    ASSERT_TRUE(FramesUntil([&] { return *popup->GetCaption() == Text(MessageKeys::CloudFetchFailed); }));
    EXPECT_EQ(screen->downloadPanel->button.label->color(), CloudScreenParts::kGrey);
    popup->GetFirstButton()->button->Click();
    EXPECT_EQ(left, 1) << "the notice's button leaves the mode";
    // The remote files are matched to slots by their names, and a name that is not a slot file is
    // dropped, so the result is empty.
    EXPECT_EQ(game::save::CloudSaveModeController::BySlot({{"not a slot file", Record(3)}}).size(), 0u);
}

TEST_F(CloudSyncScreenFlowTest, WithoutDownloadedDataTheDownloadShowsTheUnavailableNotice) {
    // The record is handed to the screen directly and nothing was read from the store. The compare
    // screen opens, as the record is readable, but there is no data behind it to apply.
    OpenScreen({{3, Record(3, "Aria")}});
    Press(screen->downloadPanel->button);
    Press(Download()->view->confirmButton);
    Answer(true);
    const std::string unavailable =
        Text(MessageKeys::CloudNoticeTitle) + "\n" + Text(MessageKeys::CloudNoticeBody);
    ASSERT_TRUE(FramesUntil(
        [&] { return Download()->popup() && *Download()->popup()->GetCaption() == unavailable; }));
    // There is nothing to retry, so one button remains, and it closes the compare screen and the
    // sync screen together.
    EXPECT_FALSE(Download()->popup()->GetSecondButton()->gameObject()->activeSelf());
    Download()->popup()->GetFirstButton()->button->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Download()->IsOpen());
}

}  // namespace
