/*
 * Builds the music player's screen in code, with its parade stage, buttons, track player and rows,
 * and links the components to each other by pointers. The note prefab has to be registered before
 * a note is spawned, since the spawner loads it by that address. ParadeAssetWait requests the
 * parade's assets, looks at the loader on each update until none is loading, then gives the
 * player's view its row prefab and activates the screen. The remaining helpers work on a built
 * player, placing its rows or putting its state into a line of text.
 */
#include "game/app/PointerMusicPlayerParts.h"

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <type_traits>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/NoteSpawner.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/SceneryStrip.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/menu/save/TrackRow.h"
#include "game/menu/save/VisitorSpawner.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The rows' place on the reference canvas: a column at the left from the top.
constexpr float kPlayerRowsX = -300.0f;
constexpr float kPlayerRowsTop = 200.0f;
// The parade's stage across the top of the canvas, the leader in its middle.
constexpr float kParadeY = 300.0f;
constexpr float kParadeWidth = 1920.0f;
constexpr float kParadeHeight = 240.0f;
// The note pictures are the viewer layout's three floating sprites.
constexpr std::array<const char*, 3> kNoteTextures{"float_a", "float_b", "float_c"};

// The floating note prefab: the note and the picture it shows.
void BuildNotePrefab(eng::GameObject* root) {
    // The note points to the picture component and that one to the drawn image, so all three sit
    // on the root and are linked before the prefab is used.
    auto* note = root->AddComponent<FloatingNote>();
    auto* picture = root->AddComponent<NoteImage>();
    picture->image = root->AddComponent<eng::Image>();
    picture->image->set_raycastTarget(false);
    note->image = picture;
}

// The notes from the prefab built by code, with the viewer layout's floating pictures.
class LayoutNoteSpawner : public NoteSpawner {
protected:
    eng::GameObject* ResolvePrefab() const override {
        return eng::Engine::Current().assets().LoadPrefab(PointerMusicPlayerParts::kNoteAddress);
    }
    // The texture under the layout's floating sprite of the same place.
    eng::Texture2D* ResolveTexture(const std::string& name) const override {
        // The two arrays are paired by place: the second sprite name gives "float_b". Reordering
        // one without the other would swap the pictures.
        for (std::size_t i = 0; i < kNoteSprites.size(); ++i)
            if (name == kNoteSprites[i]) {
                const eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(
                    AssetNameListTableB::kLayoutGroup, kNoteTextures[i]);
                // A missing sprite and a texture of another type both end as null, the same answer
                // as for a name that isn't in the list.
                return sprite != nullptr ? dynamic_cast<eng::Texture2D*>(sprite->texture()) : nullptr;
            }
        return nullptr;
    }

private:
    // The fixed size of three matches kNoteTextures, which the loop above indexes with the same
    // counter.
    static constexpr std::array<const char*, 3> kNoteSprites = NoteSpawner::kSpriteNames;
};

// The parade's stage: the scenery strip of two tiles with its scroller, the leader with his image in the
// middle, the spawner with the visitors' parent (the visitor prefab is the sample's viewer part), and the
// notes rising from the leader under the stage.
ParadeController* BuildParade(eng::GameObject* parent, NoteSpawner*& notes) {
    eng::GameObject* stage = UiChild(parent, "Parade");
    PlaceUiObject(stage, 0.0f, kParadeY, kParadeWidth, kParadeHeight);
    auto* strip = stage->AddComponent<SceneryStrip>();
    auto* scroller = stage->AddComponent<SceneryScroller>();
    scroller->strip = strip;
    // Strip and scroller point at each other, so both have to exist before the links are set; the
    // leader and the parade are joined in the same way below.
    strip->scroller = scroller;
    // One pass fills both lists, so the tile and the image at the same index belong to the same
    // object.
    for (const char* name : {"Tile0", "Tile1"}) {
        eng::GameObject* tile = UiChild(stage, name);
        strip->tiles.emplace_back(dynamic_cast<eng::RectTransform*>(tile->transform()));
        auto* image = tile->AddComponent<eng::Image>();
        // The scenery takes no clicks.
        image->set_raycastTarget(false);
        strip->images.emplace_back(image);
    }
    auto* parade = stage->AddComponent<ParadeController>();
    parade->scroller = scroller;
    eng::GameObject* leaderObject = UiChild(stage, "Leader");
    auto* leader = leaderObject->AddComponent<ParadeLeader>();
    leader->image = UiChild(leaderObject, "Image")->AddComponent<eng::Image>();
    leader->image->set_raycastTarget(false);
    leaderObject->transform()->set_localPosition({kParadeWidth / 2.0f, 0.0f, 0.0f});
    leader->parade = parade;
    parade->leader = leader;
    auto* spawner = stage->AddComponent<VisitorSpawner>();
    spawner->parade = parade;
    spawner->scroller = scroller;
    spawner->visitorParent = UiChild(stage, "Visitors");
    parade->spawner = spawner;
    auto* rising = stage->AddComponent<LayoutNoteSpawner>();
    rising->origin = leaderObject->transform();
    rising->parent = UiChild(stage, "Notes");
    // Handed out through the reference because the parade isn't given the note spawner here;
    // BuildScreen puts it on the screen.
    notes = rising;
    return parade;
}

float MusicCategoryVolume() {
    // Tested first because the instance is dereferenced below. Having no sound manager, or no
    // category of that name, reads as 0, just like a volume turned fully down.
    if (!SoundManager::HasInstance())
        return 0.0f;
    const SoundManager& sound = *SoundManager::Instance();
    const SoundCategory* category = sound.categories.FindByName(sound.GetSoundFileName(1));
    return category != nullptr ? category->GetVolume() : 0.0f;
}

}  // namespace

// The flags are tested in a fixed order and the first one set wins: a player both pending and
// stopRequested reads "ended", and one that is playing hides the other two. With none set, a live
// current row means "paused" and no row "idle".
const char* PointerMusicPlayerParts::StateOf(const TrackPlayer& player) {
    if (player.playing)
        return "playing";
    if (player.pending)
        return "ended";
    if (player.stopRequested)
        return "stopped";
    return eng::Alive(player.current.get()) ? "paused" : "idle";
}

void PointerMusicPlayerParts::RegisterNotePrefab() {
    // Makes repeated calls harmless: once the address is in the catalog, neither the copiers nor
    // the prefab is registered again from here.
    if (eng::PrefabCatalog::Contains(kNoteAddress))
        return;
    // The copiers go in first, so they are in place by the time the prefab can be found under its
    // address.
    NoteSpawner::RegisterPrefabCopiers();
    eng::PrefabCatalog::Register(kNoteAddress, BuildNotePrefab);
}

// Builds everything a row shows under `root` and hands the finished view to `row` at the end.
// `row` must not be null, as its fields are written directly.
void PointerMusicPlayerParts::BuildRow(eng::GameObject* root, TrackRow* row) {
    auto* view = root->AddComponent<TrackRowView>();
    eng::GameObject* body = UiChild(root, "Body");
    // Four units less than the pitch, which leaves a gap of four between neighbouring rows.
    PlaceUiObject(body, 0.0f, 0.0f, 560.0f, kRowPitch - 4.0f);
    body->AddComponent<eng::Image>();
    auto* button = body->AddComponent<eng::Button>();
    // The row goes in as the listener's target and comes back as the argument, so the lambda
    // captures nothing.
    button->onClick.AddPersistentListener(row, [](TrackRow& target) { target.OnClick(); });
    // The faces take no clicks: the body under them does.
    for (const char* face : {"Playing", "Idle"}) {
        // The name's first letter picks the field below: "Playing" becomes playIcon and "Idle"
        // stopIcon. A new name for the playing face must still begin with P.
        eng::GameObject* object = UiChild(root, face);
        PlaceUiObject(object, -280.0f, 0.0f, 40.0f, 40.0f);
        auto* image = object->AddComponent<eng::Image>();
        image->set_raycastTarget(false);
        (face[0] == 'P' ? view->playIcon : view->stopIcon) = image;
    }
    view->numberLabel = ViewerText(root, "Number", -240.0f, 0.0f);
    view->titleLabel = ViewerText(root, "Title", 0.0f, 0.0f);
    eng::GameObject* time = UiChild(root, "Time");
    PlaceUiObject(time, 220.0f, 0.0f, 120.0f, 40.0f);
    // The timer writes to the label and the label to its text, so the view needs to know only the
    // timer.
    auto* timer = time->AddComponent<PlaybackTimer>();
    auto* label = time->AddComponent<TimeLabel>();
    label->combinedLabel = ViewerText(time, "Combined", 0.0f, 0.0f);
    timer->text = label;
    view->timeDisplay = timer;
    view->marker = UiChild(root, "Selected");
    row->view = view;
    row->cursorAnchor = UiChild(root, "Anchor")->transform();
}

// Builds the parade, the view and then the track player, and returns the player for the caller to
// fill. The player view's row prefab isn't set here; ParadeAssetWait does that before it shows the
// screen.
TrackPlayer* PointerMusicPlayerParts::BuildScreen(
    eng::GameObject* screenObject, MusicPlayerScreen* screen,
    const std::function<ToggleSwitch*(eng::GameObject&)>& makeSwitch) {
    // Filled by BuildParade through its reference parameter, so it must not be read before that
    // call.
    NoteSpawner* notes = nullptr;
    screen->parade = BuildParade(screenObject, notes);
    screen->notes = notes;
    auto* view = screenObject->AddComponent<MusicPlayerView>();
    view->title = ViewerText(screenObject, "Title", 0.0f, 440.0f);
    view->subtitle = ViewerText(screenObject, "Subtitle", 0.0f, 390.0f);
    view->playFace = UiChild(screenObject, "PlayFace");
    view->stopFace = UiChild(screenObject, "StopFace");
    view->closeButton = ViewerButton(screenObject, "Close", 600.0f, -440.0f);
    view->closeLabel = ViewerText(view->closeButton->gameObject(), "Label", 0.0f, 0.0f);
    view->closeLabelObject = view->closeLabel->gameObject();
    view->previousButton = ViewerButton(screenObject, "Previous", -300.0f, -440.0f);
    view->playStopButton = ViewerButton(screenObject, "PlayStop", 0.0f, -440.0f);
    view->nextButton = ViewerButton(screenObject, "Next", 300.0f, -440.0f);
    view->secondPlayStopButton = ViewerButton(screenObject, "PlayStopSecond", 300.0f, 300.0f);
    // The array counts from 0 and the names from 1, so decorations[0] is "Decoration1".
    for (std::size_t i = 0; i < view->decorations.size(); ++i)
        view->decorations[i] = UiChild(screenObject, fmt::format("Decoration{}", i + 1));
    screen->view = view;

    eng::GameObject* playerObject = UiChild(screenObject, "Tracks");
    PlaceUiObject(playerObject, kPlayerRowsX, kPlayerRowsTop, 600.0f, 300.0f);
    auto* player = playerObject->AddComponent<TrackPlayer>();
    auto* playerView = playerObject->AddComponent<TrackPlayerView>();
    playerView->cursorParent = UiChild(playerObject, "Cursors");
    player->view = playerView;
    player->rowParent = UiChild(playerObject, "Rows")->transform();
    screen->player = player;

    eng::Button* switchButton = ViewerButton(screenObject, "Continuous", -600.0f, -440.0f);
    playerView->continuousCaption = ViewerText(switchButton->gameObject(), "Caption", 0.0f, 0.0f);
    // The caller decides how the switch is made, but must return one: its target is written below
    // without a null check.
    ToggleSwitch* toggle = makeSwitch(*switchButton->gameObject());
    // The switch holds this target and the target holds the player, so the switch itself needs no
    // pointer to the player.
    auto* target = switchButton->gameObject()->AddComponent<ContinuousPlayTarget>();
    target->player = player;
    toggle->target = target;
    switchButton->onClick.AddPersistentListener(toggle, [](ToggleSwitch& shown) { shown.Toggle(); });
    screen->continuousSwitch = toggle;
    return player;
}

// Each row is placed by its own index and not by its position in `rows`. A row that is gone
// therefore leaves its place open: index 0 stays at 0 and index 3 three pitches down, whatever
// became of those between.
void PointerMusicPlayerParts::LayOutRows(const TrackPlayer& player) {
    for (const eng::Ref<TrackRow>& row : player.rows)
        if (TrackRow* shown = row.get(); eng::Alive(shown))
            shown->transform()->set_localPosition(
                {0.0f, -kRowPitch * static_cast<float>(shown->index), 0.0f});
}

std::string PointerMusicPlayerParts::Describe(const TrackPlayer& player) {
    const TrackRow* row = player.current.get();
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    // Sources that may be absent have a stand-by value: without a current row the line says "no
    // track" at 0.0 s, and without settings the stored volume is 0. The track number is the index
    // plus one, so index 4 prints as "track 5", while the cursor is printed just as CursorIndex()
    // gives it.
    return fmt::format(
        "{} tracks, cursor {}, {} {}, at {:.1f} s, continuous {}, music {}, level {:.2f} (stored volume {})",
        player.RowCount(), player.CursorIndex(), StateOf(player),
        row != nullptr ? fmt::format("track {} \"{}\"", row->index + 1, row->entry.title)
                       : std::string("no track"),
        row != nullptr ? row->GetElapsed() : 0.0f, player.continuous ? "on" : "off",
        SoundManager::HasInstance() ? SoundManager::Instance()->GetMusicChannelSoundId(0) : 0,
        MusicCategoryVolume(), settings != nullptr ? settings->GetVolumeB() : 0.0f);
}

// Returns the addresses it asked for, which is the list ParadeAssetWait then watches. Without a
// loader or a registry store nothing is requested and the list is empty, so that wait has nothing
// to hold it.
std::vector<std::string> PointerMusicPlayerParts::RequestParadeAssets(const std::string& owner) {
    std::vector<std::string> addresses;
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore())
        return addresses;
    AssetLoader& loader = *AssetLoader::Instance();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The last argument is a null pointer whose value is never read; its type alone chooses the
    // asset type to load.
    const auto request = [&](const std::string& group, const std::string& name, auto kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        // A name the registry doesn't know is dropped before the request, so it never enters the
        // list and isn't counted as missing later.
        if (!registry.Contains(group, name))
            return;
        loader.TryLoadByName<Kind>(group, name, true);
        // Added whatever the load call returns, so a request that came to nothing still counts in
        // the total.
        addresses.push_back(registry.GetAddress(group, name));
    };
    request(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName,
            static_cast<eng::TextAsset*>(nullptr));
    request(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kBackdropName,
            static_cast<eng::Sprite*>(nullptr));
    request(VisitorSpawner::kPrefabGroup, VisitorSpawner::kPrefabName,
            static_cast<eng::GameObject*>(nullptr));
    for (const char* name : kNoteTextures)
        request(AssetNameListTableB::kLayoutGroup, name, static_cast<eng::Sprite*>(nullptr));
    // A set, because the same character can appear in several records or as both leader and
    // visitor, and the group's sprites need requesting only once.
    std::set<std::string> groups;
    // Without master data no character groups are collected, and only the layout, backdrop,
    // visitor prefab and note pictures are requested.
    if (MasterData::HasInstance()) {
        const MasterData& master = *MasterData::Instance();
        if (const RecordDictionary<WalkLeaderRecord>* leaders = master.GetAll<WalkLeaderRecord>())
            for (const WalkLeaderRecord& record : *leaders)
                groups.insert(WalkingPoseSets::CharacterGroup(record.GetInt01(), owner));
        if (const RecordDictionary<WalkPairingRecord>* visitors = master.GetAll<WalkPairingRecord>())
            for (const WalkPairingRecord& record : *visitors)
                groups.insert(WalkingPoseSets::CharacterGroup(record.GetInt01(), owner));
    }
    for (const std::string& group : groups)
        if (!group.empty())
            for (const std::string& name : registry.GetAllInGroup(group))
                request(group, name, static_cast<eng::Sprite*>(nullptr));
    return addresses;
}

void ParadeAssetWait::Request() {
    addresses_ = PointerMusicPlayerParts::RequestParadeAssets(owner);
    // Set even when the list came back empty, so Update asks once and doesn't try again on later
    // frames.
    requested_ = true;
}

std::string ParadeAssetWait::TypeName() const {
    return "ParadeAssetWait";
}

void ParadeAssetWait::Update() {
    // The request can be made ahead by calling Request; if it wasn't, the first update makes it.
    if (!requested_)
        Request();
    // Counted before the loader is looked at, so a wait that ends on its first update reports 1
    // frame.
    ++frames_;
    // The wait is for loading to end, not for success. An address that is neither loading nor
    // loaded doesn't hold the screen back; it only lowers the count in the message below, as in 11
    // of 12.
    if (AssetLoader::HasInstance())
        for (const std::string& address : addresses_)
            if (AssetLoader::Instance()->IsLoading(address))
                return;
    std::size_t loaded = 0;
    for (const std::string& address : addresses_)
        loaded += AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoaded(address) ? 1U : 0U;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("{}: the parade's assets ready after {} frame(s), {} of {} loaded",
                                      owner, frames_, loaded, addresses_.size()));
    // The row prefab is the one built by code; the player would look it up in the viewer parts otherwise.
    if (TrackPlayerView* view = rows.get(); eng::Alive(view))
        view->rowPrefab = eng::Engine::Current().assets().LoadPrefab(rowAddress);
    // Activated after the row prefab is set, so anything the screen starts on activation finds it
    // in place. A screen destroyed during the wait, or already active, is left alone.
    if (eng::GameObject* shown = screen.get(); eng::Alive(shown) && !shown->activeSelf())
        shown->SetActive(true);
    // Ends the polling; while enabled, each further update would write the message and load the
    // row prefab again.
    set_enabled(false);
}

}  // namespace game
