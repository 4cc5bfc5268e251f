/*
 * Drives ScreenHost1, 4, 6 and 7 against stub screens and checks which calls the hosts pass on, in
 * what order and with what values. The registry text maps screen keys to prefab paths, the prefab
 * catalogue attaches a stub for each of the four paths under test, and a host's Setup makes its
 * screen from the loaded table below the parent object. The tests then read the stub's call log
 * and fields. LoadPrefabs has to run before Setup for a host to get a screen. The asset table, the
 * object registry and the shared context are singletons, so what a test puts there outlasts its
 * hosts.
 */
#include "game/field/setup/ScreenHosts.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/tasks/TaskRunner.h"
#include "support/EngineTest.h"

namespace {

using game::MasterRecord;
using game::MenuAssetTable;
using game::setup::OverrideFlags;
using game::setup::ScreenHost1;
using game::setup::ScreenHost4;
using game::setup::ScreenHost6;
using game::setup::ScreenHost7;
using master_test::MakeRecord;

// Screens that write down what their host asked of them.
class StubScreen : public eng::MonoBehaviour {
public:
    // Holds the calls in the order they arrived. Several tests compare the whole vector, so
    // logging one more call in a stub changes what they must expect.
    std::vector<std::string> calls;
};

// It derives from the component base so that AddComponent can attach it, and from the screen
// interface so that the host can drive it. The Object passed to Select is dropped; the log keeps
// the index alone.
class StubList final : public StubScreen, public game::ICatalogueListScreen {
public:
    void Init(MenuAssetTable&, const std::any&) override { calls.emplace_back("init"); }
    void Release() override { calls.emplace_back("release"); }
    void SetTarget(eng::Object* object) override {
        target = object;
        calls.emplace_back("target");
    }
    void Select(eng::Object*, std::int32_t index) override {
        calls.push_back("select " + std::to_string(index));
    }
    void Refresh() override { calls.emplace_back("refresh"); }
    std::string TypeName() const override { return "StubList"; }
    eng::Object* target = nullptr;
};

class StubResult final : public StubScreen, public game::ICatalogueResultScreen {
public:
    void Init(MenuAssetTable&, const std::any&) override { calls.emplace_back("init"); }
    void Release() override { calls.emplace_back("release"); }
    void SetData(const std::any& data) override {
        // The cast throws std::bad_any_cast unless the data holds exactly a std::string. That is
        // why the tests pass std::string("page") and not the bare literal, which would be stored
        // as a const char*.
        calls.push_back("data " + std::any_cast<std::string>(data));
    }
    void Select(eng::Object*, std::int32_t index) override {
        calls.push_back("select " + std::to_string(index));
    }
    void Refresh() override { calls.emplace_back("refresh"); }
    std::string TypeName() const override { return "StubResult"; }
};

class StubNotice final : public StubScreen, public game::ICatalogueNoticeScreen {
public:
    void Init(MenuAssetTable&, const std::any&) override { calls.emplace_back("init"); }
    void Release() override { calls.emplace_back("release"); }
    void SetValue(std::int32_t value) override { calls.push_back("value " + std::to_string(value)); }
    void Reset(std::int32_t a, std::int32_t b) override {
        // Both arguments go into the text, so the log shows which values ResetScreen chose, for
        // example "reset 0 0".
        calls.push_back("reset " + std::to_string(a) + " " + std::to_string(b));
    }
    void HideParts() override { calls.emplace_back("hide parts"); }
    void Show(bool shown) override { calls.push_back(shown ? "show" : "hide"); }
    std::string TypeName() const override { return "StubNotice"; }
};

// Rare calls go into the shared log, while ticks, shown entries, finished pictures and display
// values are kept in fields of their own. That keeps the log's last element meaningful: the paging
// test checks it for "refresh", "paging" or "release" right after a step.
class StubPicture final : public StubScreen, public game::ICataloguePictureScreen {
public:
    void Init(MenuAssetTable&, const std::any&, EntryHandler handler) override {
        // Kept so that a test can play the screen's part and select an entry by calling onEntry
        // itself.
        onEntry = std::move(handler);
        calls.emplace_back("init");
    }
    void Release() override { calls.emplace_back("release"); }
    void Tick() override { ++ticks; }
    void Refresh() override { calls.emplace_back("refresh"); }
    void Commit() override { calls.emplace_back("commit"); }
    void SetPagingPossible(bool possible) override { calls.push_back(possible ? "paging" : "no paging"); }
    // The address is stored, not a copy, because the paging test has to tell apart two entries of
    // the same group. The fixture owns the entries, so the pointers stay valid for the whole test.
    void ShowEntry(OverrideFlags& entry) override { shown.push_back(&entry); }
    void ResetPicture() override { calls.emplace_back("reset picture"); }
    void PlacePicture(const eng::Vector3& position, const eng::Vector3& base) override {
        placedAt = position;
        placedBase = base;
        calls.emplace_back("place");
    }
    void AddPart(eng::Sprite*, std::int32_t, bool, float, float, bool, bool) override {
        calls.emplace_back("part");
    }
    void SetPicture(eng::Sprite* main, eng::Sprite* group, float x, float y) override {
        mainSprite = main;
        groupSprite = group;
        scaleX = x;
        scaleY = y;
        // The waiting loops watch this count. The tests read the sprites, scales, display and
        // placement as soon as it reaches the expected number, so the host must have delivered all
        // of them by then.
        ++pictures;
    }
    void SetDisplay(std::int32_t value) override { display = value; }
    std::string TypeName() const override { return "StubPicture"; }

    EntryHandler onEntry;
    std::vector<OverrideFlags*> shown;
    int ticks = 0;
    int pictures = 0;
    eng::Sprite* mainSprite = nullptr;
    eng::Sprite* groupSprite = nullptr;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    // Starts at a value that no test expects, so a host that never calls SetDisplay cannot pass
    // the check for 0.
    std::int32_t display = -1;
    eng::Vector3 placedAt{};
    eng::Vector3 placedBase{};
};

// The seven screen prefabs (1, 4, 6 and 7 with their stub screens), and the sprites of group "beast": an
// entry sprite and the group sprite's fourth alternate.
constexpr const char* kHostRegistry = R"({"entries": [
    {"key": "catalogue_screens", "value": {"entries": [
        {"key": "catalogue_list", "value": "test/catalogue/list"},
        {"key": "catalogue_detail", "value": "test/catalogue/plain"},
        {"key": "catalogue_pages", "value": "test/catalogue/plain"},
        {"key": "catalogue_map", "value": "test/catalogue/picture"},
        {"key": "catalogue_sprites", "value": "test/catalogue/plain"},
        {"key": "catalogue_result", "value": "test/catalogue/result"},
        {"key": "catalogue_notice", "value": "test/catalogue/notice"}]}},
    {"key": "beast", "value": {"entries": [
        {"key": "beast_view_icon", "value": "battle/enemies/mire_rat_body"},
        {"key": "beast_body_d", "value": "battle/enemies/stone_beetle_body"}]}}]})";

// Each instantiation is a plain function taking the root object, which is the form the prefab
// catalogue is given as a builder.
template <class T>
void AddScreen(eng::GameObject* root) {
    root->AddComponent<T>();
}

// The constructor puts the loader, the prefab builders and the registry in place, but loads
// nothing. A test that wants screens calls LoadPrefabs itself, which leaves the case without
// prefabs testable.
class ScreenHostsTest : public EngineTest {
protected:
    ScreenHostsTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        eng::PrefabCatalog::Register("test/catalogue/list", AddScreen<StubList>);
        eng::PrefabCatalog::Register("test/catalogue/picture", AddScreen<StubPicture>);
        eng::PrefabCatalog::Register("test/catalogue/result", AddScreen<StubResult>);
        eng::PrefabCatalog::Register("test/catalogue/notice", AddScreen<StubNotice>);
        // Three of the seven screen keys point here. The object gets no component, since no test
        // in this fixture makes a host for those screens, yet their keys still resolve to a
        // prefab.
        eng::PrefabCatalog::Register("test/catalogue/plain", [](eng::GameObject*) {});
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(kHostRegistry));
        parent = eng::GameObject::CreateUI("Screens");
    }
    // The table is a singleton, so prefabs loaded by one test would still be there for the next,
    // and the test that expects them to be missing would depend on the running order.
    ~ScreenHostsTest() override { table.UnloadAll(); }

    // Loading spans several frames, so the helper runs the engine until the table reports its
    // screens, with a limit of 20. ASSERT_TRUE needs a function returning void and leaves just
    // this helper when it fails, not the calling test.
    void LoadPrefabs() {
        table.LoadAll();
        ASSERT_TRUE(host.RunUntil([&] { return table.AreScreenPrefabsLoaded(); }, 20));
    }
    // An entry of group "beast" in the catalogue's group `groupId`, linked to the record `linkedId`.
    OverrideFlags& Entry(std::int32_t groupId, const std::string& base = "view", std::int32_t linkedId = 50) {
        // The base becomes part of the sprite's key: "view" leads to "beast_view_icon", which the
        // registry holds, and "lost" to "beast_lost_icon", which it lacks.
        records.push_back(MakeRecord<game::BattleGraphicRecord>({{0, 7}}, {{0, "beast"}, {1, base}}));
        const MasterRecord* graphic = records.back().get();
        records.push_back(MakeRecord<game::EnemyRecord>({{0, linkedId}}));
        const MasterRecord* linked = records.back().get();
        records.push_back(MakeRecord<game::EnemyListEntryRecord>({{0, groupId}, {1, linkedId}, {4, 7}}));
        game::setup::CatalogueTables tables;
        // The look-ups ignore the id and return the record made for this entry. They capture the
        // raw pointer because records.back() changes with the next push; growing the vector moves
        // the unique_ptrs but leaves the records where they are.
        tables.graphic = [graphic](std::int32_t) { return graphic; };
        tables.linked = [linked](std::int32_t) { return linked; };
        entries.push_back(std::make_unique<OverrideFlags>(records.back().get(), tables));
        // Set by hand after construction, because the host finds an entry's place in the list by
        // this group.
        entries.back()->groupId = groupId;
        return *entries.back();
    }
    template <class T>
    static T& Stub(auto* screen) {
        // A cast from the screen interface across to the stub class. The screen's type is deduced
        // from the argument, so a caller names the stub type alone.
        auto* stub = dynamic_cast<T*>(screen);
        EXPECT_NE(stub, nullptr);
        return *stub;
    }

    game::AssetLoader* loader;
    MenuAssetTable& table = MenuAssetTable::Instance();
    eng::GameObject* parent = nullptr;
    // Declared before entries, so it is destroyed after them: the entries are built on pointers
    // into these records.
    std::vector<std::unique_ptr<MasterRecord>> records;
    std::vector<std::unique_ptr<OverrideFlags>> entries;
};

TEST_F(ScreenHostsTest, TheFirstHostMakesOneScreenAndForwardsToIt) {
    LoadPrefabs();
    ScreenHost1 list(parent);
    list.Setup(table);
    // The second Setup must find the living screen and leave it alone: the parent keeps one child
    // and the log below holds one "init".
    list.Setup(table);
    ASSERT_NE(list.screen(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    StubList& screen = Stub<StubList>(list.screen());
    list.SetTarget(parent);
    list.Select(nullptr, 3);
    list.Refresh();
    EXPECT_EQ(screen.target, parent);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"init", "target", "select 3", "refresh"}));

    // A destroyed screen counts as none: the next Setup makes another.
    eng::Object::Destroy(screen.gameObject());
    // Gives the destruction a frame to take effect before the host is asked for its screen.
    Frames(1);
    EXPECT_EQ(list.screen(), nullptr);
    list.Refresh();  // nothing
    list.Setup(table);
    ASSERT_NE(list.screen(), nullptr);
    StubList& again = Stub<StubList>(list.screen());
    list.Clear();
    EXPECT_EQ(list.screen(), nullptr);
    // The second screen starts with an empty log, so this also shows that the Refresh made while
    // the host was empty was not saved up for it. The log is read before another frame runs.
    EXPECT_EQ(again.calls, (std::vector<std::string>{"init", "release"}));
}

TEST_F(ScreenHostsTest, TheResultAndNoticeHostsForwardInTheirOrder) {
    LoadPrefabs();
    ScreenHost6 result(parent);
    result.SetData(std::string("early"));  // no screen: kept by the host only
    result.Setup(table);
    result.SetData(std::string("page"));
    result.Select(nullptr, 2);
    result.Refresh();
    // "early" is missing from the log: Setup does not replay data that was set before the screen
    // existed, so a caller has to set it again afterwards.
    EXPECT_EQ(Stub<StubResult>(result.screen()).calls,
              (std::vector<std::string>{"init", "data page", "select 2", "refresh"}));
    EXPECT_EQ(std::any_cast<std::string>(result.data()), "page");
    result.Clear();
    // Clear drops the host's own data as well as the screen, so an old page cannot be read back
    // later.
    EXPECT_FALSE(result.data().has_value());

    ScreenHost7 notice(parent);
    notice.Setup(table);
    notice.SetValue(9);
    // One host call becomes two screen calls, Reset with two zeros and then HideParts, in that
    // order.
    notice.ResetScreen();
    notice.SetShown(true);
    EXPECT_EQ(Stub<StubNotice>(notice.screen()).calls,
              (std::vector<std::string>{"init", "value 9", "reset 0 0", "hide parts", "show"}));
}

TEST_F(ScreenHostsTest, WithoutItsPrefabAHostHasNoScreenAndItsForwardersDoNothing) {
    // The prefabs were never loaded: the table logs each, the hosts stay empty.
    console().Clear();
    ScreenHost1 list(parent);
    ScreenHost4 picture(parent);
    list.Setup(table);
    picture.Setup(table, nullptr, {}, nullptr);
    EXPECT_EQ(list.screen(), nullptr);
    EXPECT_EQ(picture.screen(), nullptr);
    // One error comes from each host's Setup.
    EXPECT_EQ(console().Count(eng::LogType::Error, "is not loaded"), 2u);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    OverrideFlags& one = Entry(1);
    OverrideFlags& two = Entry(2);
    const std::vector<OverrideFlags*> listed{&one, &two};
    list.SetTarget(parent);
    list.Select(nullptr, 1);
    list.Refresh();
    picture.SetList(&two, &listed);
    picture.Begin();
    picture.Next();
    picture.Tick();
    picture.Commit();
    // SetList puts the index at 1, the place of group 2, and Next steps past the end of the two
    // entries back to 0.
    EXPECT_EQ(picture.currentIndex(), 0);  // the index still follows the list
    // With no screen to draw on, SetList and Next must not leave a show task behind, neither
    // waiting nor running.
    EXPECT_EQ(picture.runner().GetQueuedCount() + picture.runner().GetActiveCount(), 0u);
    picture.Clear();
}

// The list holds groups 1, 1 and 2. The host derives its index by looking for the first element
// with the entry's group, so b, though second in the list, has index 0.
TEST_F(ScreenHostsTest, ThePictureHostPagesRoundItsListByGroup) {
    LoadPrefabs();
    std::vector<OverrideFlags*> changed;
    ScreenHost4 picture(parent);
    picture.Setup(
        table, [&](OverrideFlags& entry) { changed.push_back(&entry); }, {}, nullptr);
    StubPicture& screen = Stub<StubPicture>(picture.screen());

    OverrideFlags& a = Entry(1);
    OverrideFlags& b = Entry(1);  // the same group as a
    OverrideFlags& c = Entry(2);
    OverrideFlags& stranger = Entry(9);
    const std::vector<OverrideFlags*> listed{&a, &b, &c};

    // An entry whose group no element has: index 0, but that entry is shown.
    picture.SetList(&stranger, &listed);
    EXPECT_EQ(picture.currentIndex(), 0);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown.back(), &stranger);
    // SetList finishes with the paging flag, whereas the steps below finish with a refresh.
    EXPECT_EQ(screen.calls.back(), "paging");

    // One row of the table: the call to make, then the entry shown and the index expected after
    // it. The rows build on each other, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> call;
        OverrideFlags* shows;
        std::int32_t index;
    };
    // Traced from index 0: Previous wraps to 2 and shows c, Next wraps to 0 and shows a. Selecting
    // b gives index 0 again, so Next goes to place 1, which is b once more. ShowIndex(3) lies
    // outside 0 to 2 and changes nothing, and the handler call for c ends at 2.
    const std::vector<Step> steps{
        {"previous on the first shows the last", [&] { picture.Previous(); }, &c, 2},
        {"next on the last shows the first", [&] { picture.Next(); }, &a, 0},
        {"the second of a group indexes the first", [&] { picture.SelectEntry(b); }, &b, 0},
        {"next from it shows it again: its index is the first's", [&] { picture.Next(); }, &b, 0},
        {"an index outside the list is ignored", [&] { picture.ShowIndex(3); }, &b, 0},
        {"the screen's handler selects", [&] { screen.onEntry(c); }, &c, 2},
    };
    // For the ignored index the checks see what the step before it left behind, so they pass
    // exactly when nothing has changed.
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(screen.shown.back(), step.shows) << step.what;
        EXPECT_EQ(changed.back(), step.shows) << step.what;
        EXPECT_EQ(picture.currentIndex(), step.index) << step.what;
        EXPECT_EQ(screen.calls.back(), "refresh") << step.what;
    }
    // Six steps less the ignored one make five. SetList showed the stranger earlier without
    // calling the change handler, or there would be six.
    EXPECT_EQ(changed.size(), steps.size() - 1);  // the ignored index tells nobody

    // One entry: both directions show it again, and paging is not possible.
    const std::vector<OverrideFlags*> single{&c};
    picture.SetList(&c, &single);
    EXPECT_EQ(screen.calls.back(), "no paging");
    picture.Next();
    EXPECT_EQ(screen.shown.back(), &c);
    picture.Previous();
    EXPECT_EQ(screen.shown.back(), &c);

    picture.Clear();
    // Clear also disposes of the task runner and empties the list, and "release" is the last call
    // the screen receives.
    EXPECT_TRUE(picture.runner().IsDisposed());
    EXPECT_TRUE(picture.list().empty());
    EXPECT_EQ(screen.calls.back(), "release");
}

TEST_F(ScreenHostsTest, AShowTaskComposesTheEntrysPictureFromItsSpritesAndLayout) {
    LoadPrefabs();
    auto context = std::make_shared<game::RunContext>();
    game::RunContext::PictureLayout layout;
    // Matches the linked id that Entry uses by default. The layout is looked up by the linked
    // record's id, not by the entry's group, so the entry linked to 51 finds none.
    layout.entryId = 50;
    layout.scaleX = 2.0f;
    layout.scaleY = 0.5f;
    layout.display = 3;
    context->pictureLayouts.push_back(layout);
    game::SharedContext::Instance().SetCurrent(context);

    ScreenHost4 picture(parent);
    picture.Setup(table, nullptr, {}, nullptr);
    StubPicture& screen = Stub<StubPicture>(picture.screen());
    picture.Begin();
    OverrideFlags& laidOut = Entry(1);
    OverrideFlags& plain = Entry(2, "view", 51);  // no layout of its linked record
    OverrideFlags& missing = Entry(3, "lost");    // its sprite is not in the registry
    const std::vector<OverrideFlags*> listed{&laidOut, &plain, &missing};
    // Ticks the host on each try and compares the running total of pictures, which is why the
    // waits below ask for 1, 2 and 3. The comparison is for equality, so an entry composed twice
    // between two tries would overshoot and time out.
    const auto composed = [&](int pictures) {
        return host.RunUntil(
            [&] {
                picture.Tick();
                return screen.pictures == pictures;
            },
            30);
    };

    picture.SetList(&laidOut, &listed);
    ASSERT_TRUE(composed(1));
    EXPECT_NE(screen.mainSprite, nullptr);
    // The group's sprite is its last alternate that exists.
    EXPECT_NE(screen.groupSprite, nullptr);
    // The registry holds no other body sprite for the group, so the gaps before this alternate
    // must not end the search.
    EXPECT_EQ(screen.groupSprite, game::AssetListTable::GetDirectAsset<eng::Sprite>("beast", "beast_body_d"));
    EXPECT_FLOAT_EQ(screen.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(screen.scaleY, 0.5f);
    EXPECT_EQ(screen.display, 3);

    picture.Next();
    ASSERT_TRUE(composed(2));
    // Without a layout the scale falls back to 1 and the display to 0. The display was 3 for the
    // entry before, so the default has to be sent and not just left out.
    EXPECT_FLOAT_EQ(screen.scaleX, 1.0f);
    EXPECT_EQ(screen.display, 0);

    // A sprite the registry lacks: one error naming it, no sprite, and the task ends.
    console().Clear();
    picture.Next();
    // The picture is still set when its sprite is missing, with a null main sprite, so the count
    // goes on to 3 and the previous entry's picture does not stay on the screen.
    ASSERT_TRUE(composed(3));
    EXPECT_EQ(screen.mainSprite, nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "beast/beast_lost_icon"), 1u);
    // The picture can be set before the runner has dropped the task, so the end of the task gets a
    // short wait of its own.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            picture.Tick();
            return picture.runner().GetActiveCount() == 0;
        },
        5));
    // The shared context outlives this test, so the layouts are taken out again for the tests that
    // follow.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(ScreenHostsTest, AFittedLayoutPlacesThePictureWhereCameraTwoShowsTheScaledAnchor) {
    LoadPrefabs();
    // Camera 4 draws a 320 x 180 picture at one pixel a unit; camera 2 shows the 1920 x 1080 screen at one
    // pixel a unit, so camera 4's picture is enlarged six times.
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i) {
        auto* camera = eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>();
        camera->orthographic = true;
        cameras->cameras.emplace_back(camera);
    }
    eng::Camera* pictureCamera = cameras->cameras[4].get();
    // An orthographic size is half the height of the view: 90 gives 180 units over 180 pixels, and
    // 540 for camera 2 gives 1080 units. The enlargement is 1080 / 180 = 6.
    pictureCamera->orthographicSize = 90.0f;
    pictureCamera->set_targetTexture(eng::RenderTexture::Create(320, 180));
    // Standing 1000 units away from camera 2, so a placement that used the anchor's world
    // position, and not its offset from this camera, would come out far off.
    pictureCamera->transform()->set_position(eng::Vector3{1000.0f, 0.0f, -10.0f});
    cameras->cameras[2]->orthographicSize = 540.0f;
    cameras->cameras[2]->transform()->set_position(eng::Vector3{0.0f, 0.0f, -10.0f});

    auto context = std::make_shared<game::RunContext>();
    game::RunContext::PictureLayout layout;
    layout.entryId = 50;
    layout.scaleX = 2.0f;
    layout.scaleY = 0.5f;
    // This flag makes the host move the anchor and place the picture from it.
    layout.fit = true;
    context->pictureLayouts.push_back(layout);
    game::SharedContext::Instance().SetCurrent(context);

    eng::GameObject* anchor = eng::GameObject::Create("Anchor");
    // The z differs from the base's z of 0, so a copy of all three components would show.
    anchor->transform()->set_position(eng::Vector3{0.0f, 0.0f, 4.0f});
    ScreenHost4 picture(parent);
    picture.Setup(table, nullptr, {}, anchor->transform());
    // Scaled by the layout this gives 510 * 2 = 1020 and 20 * 0.5 = 10, the anchor position
    // expected below.
    picture.set_anchorBase(eng::Vector3{510.0f, 20.0f, 0.0f});
    StubPicture& screen = Stub<StubPicture>(picture.screen());
    picture.Begin();
    OverrideFlags& entry = Entry(1);
    const std::vector<OverrideFlags*> listed{&entry};
    picture.SetList(&entry, &listed);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            picture.Tick();
            return screen.pictures == 1;
        },
        30));

    // The anchor stands at the base scaled, its z kept: 20 units right of and 10 above camera 4's centre.
    const eng::Vector3 fitted = anchor->transform()->position();
    EXPECT_FLOAT_EQ(fitted.x, 1020.0f);
    EXPECT_FLOAT_EQ(fitted.y, 10.0f);
    EXPECT_FLOAT_EQ(fitted.z, 4.0f);
    // Six times as far from camera 2's centre.
    EXPECT_NEAR(screen.placedAt.x, 120.0f, 0.01f);
    // The anchor's offsets of 20 and 10 times six give 120 and 60. The tolerance covers rounding
    // in the conversion between the two cameras.
    EXPECT_NEAR(screen.placedAt.y, 60.0f, 0.01f);
    // The screen is handed the base unscaled, 510 and not 1020.
    EXPECT_FLOAT_EQ(screen.placedBase.x, 510.0f);
    game::SharedContext::Instance().SetCurrent(nullptr);
}

}  // namespace
