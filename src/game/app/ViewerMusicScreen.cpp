// The music viewer of the host's --viewer: the pointer music player over the sample's track table, driven by
// its buttons and row clicks, with the parade walking above the rows while a track plays and the floating
// notes rising from its leader.
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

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
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/NoteSpawner.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/ParadeVisitor.h"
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

// The rows' place on the reference canvas: a column at the left, 64 apart from the top.
constexpr float kMusicRowsX = -300.0f;
constexpr float kMusicRowsTop = 200.0f;
constexpr float kMusicRowPitch = 64.0f;
constexpr const char* kMusicRowAddress = "ui/prefabs/viewer_parts/TrackRow";
// The parade's stage across the top of the canvas, the leader in its middle.
constexpr float kParadeY = 300.0f;
constexpr float kParadeWidth = 1920.0f;
constexpr float kParadeHeight = 240.0f;
constexpr const char* kNoteAddress = "ui/prefabs/viewer_parts/FloatingNote";
// The note pictures are the viewer layout's three floating sprites.
constexpr std::array<const char*, 3> kNoteTextures{"float_a", "float_b", "float_c"};

// A row whose click sound is noted on the holder.
using ViewerTrackRow = SoundNoted<TrackRow>;
using ViewerContinuousSwitch = SoundNoted<ToggleSwitch>;

// The track row prefab: the row, its view with both faces, number, title and the timer with its label, and a
// clickable body whose click reaches the row (the copy's own row in a copy).
void BuildMusicRowPrefab(eng::GameObject* root) {
    auto* row = root->AddComponent<ViewerTrackRow>();
    auto* view = root->AddComponent<TrackRowView>();
    eng::GameObject* body = UiChild(root, "Body");
    PlaceUiObject(body, 0.0f, 0.0f, 560.0f, kMusicRowPitch - 4.0f);
    body->AddComponent<eng::Image>();
    auto* button = body->AddComponent<eng::Button>();
    button->onClick.AddPersistentListener(row, [](TrackRow& target) { target.OnClick(); });
    // The faces take no clicks: the body under them does.
    for (const char* face : {"Playing", "Idle"}) {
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
    auto* timer = time->AddComponent<PlaybackTimer>();
    auto* label = time->AddComponent<TimeLabel>();
    label->combinedLabel = ViewerText(time, "Combined", 0.0f, 0.0f);
    timer->text = label;
    view->timeDisplay = timer;
    view->marker = UiChild(root, "Selected");
    row->view = view;
    row->cursorAnchor = UiChild(root, "Anchor")->transform();
}

// The floating note prefab: the note and the picture it shows.
void BuildNotePrefab(eng::GameObject* root) {
    auto* note = root->AddComponent<FloatingNote>();
    auto* picture = root->AddComponent<NoteImage>();
    picture->image = root->AddComponent<eng::Image>();
    picture->image->set_raycastTarget(false);
    note->image = picture;
}

// The notes from the prefab built above, with the viewer layout's floating pictures.
class ViewerNoteSpawner : public NoteSpawner {
protected:
    eng::GameObject* ResolvePrefab() const override {
        return eng::Engine::Current().assets().LoadPrefab(kNoteAddress);
    }
    // The texture under the layout's floating sprite of the same place.
    eng::Texture2D* ResolveTexture(const std::string& name) const override {
        for (std::size_t i = 0; i < kNoteSprites.size(); ++i)
            if (name == kNoteSprites[i]) {
                const eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(
                    AssetNameListTableB::kLayoutGroup, kNoteTextures[i]);
                return sprite != nullptr ? dynamic_cast<eng::Texture2D*>(sprite->texture()) : nullptr;
            }
        return nullptr;
    }

private:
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
    strip->scroller = scroller;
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
    auto* rising = stage->AddComponent<ViewerNoteSpawner>();
    rising->origin = leaderObject->transform();
    rising->parent = UiChild(stage, "Notes");
    notes = rising;
    return parade;
}

// Asks the loader for what the parade and the notes read: the layout text, the scenery sprite, the visitor
// prefab, the note pictures and every pose of the leader's and the visitors' characters. The addresses
// asked for, to wait on.
std::vector<std::string> RequestParadeAssets() {
    std::vector<std::string> addresses;
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore())
        return addresses;
    AssetLoader& loader = *AssetLoader::Instance();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const auto request = [&](const std::string& group, const std::string& name, auto kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        if (!registry.Contains(group, name))
            return;
        loader.TryLoadByName<Kind>(group, name, true);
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
    std::set<std::string> groups;
    if (MasterData::HasInstance()) {
        const MasterData& master = *MasterData::Instance();
        if (const RecordDictionary<WalkLeaderRecord>* leaders = master.GetAll<WalkLeaderRecord>())
            for (const WalkLeaderRecord& record : *leaders)
                groups.insert(WalkingPoseSets::CharacterGroup(record.GetInt01(), "Viewer music"));
        if (const RecordDictionary<WalkPairingRecord>* visitors = master.GetAll<WalkPairingRecord>())
            for (const WalkPairingRecord& record : *visitors)
                groups.insert(WalkingPoseSets::CharacterGroup(record.GetInt01(), "Viewer music"));
    }
    for (const std::string& group : groups)
        if (!group.empty())
            for (const std::string& name : registry.GetAllInGroup(group))
                request(group, name, static_cast<eng::Sprite*>(nullptr));
    return addresses;
}

// Holds the player inactive until the parade's loads have ended (loaded or dropped by the loader), then
// lets it come up, as the viewer set's loading would.
class ParadeAssetWait : public eng::MonoBehaviour {
public:
    std::vector<std::string> addresses;
    eng::Ref<eng::GameObject> screen;
    eng::Ref<TrackPlayerView> rows;

    void Update() override {
        ++frames_;
        if (AssetLoader::HasInstance())
            for (const std::string& address : addresses)
                if (AssetLoader::Instance()->IsLoading(address))
                    return;
        std::size_t loaded = 0;
        for (const std::string& address : addresses)
            loaded += AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoaded(address) ? 1U : 0U;
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Viewer music: the parade's assets ready after {} frame(s), {} of {} "
                        "loaded",
                        frames_, loaded, addresses.size()));
        // The row prefab comes from the builder registered by the opener; the player would look it up in
        // the viewer parts otherwise.
        if (TrackPlayerView* view = rows.get(); eng::Alive(view))
            view->rowPrefab = eng::Engine::Current().assets().LoadPrefab(kMusicRowAddress);
        if (eng::GameObject* shown = screen.get(); eng::Alive(shown) && !shown->activeSelf())
            shown->SetActive(true);
        set_enabled(false);
    }

    std::string TypeName() const override { return "ParadeAssetWait"; }

private:
    std::int32_t frames_ = 0;
};

const char* StateOf(const TrackPlayer& player) {
    if (player.playing)
        return "playing";
    if (player.pending)
        return "ended";
    if (player.stopRequested)
        return "stopped";
    return eng::Alive(player.current.get()) ? "paused" : "idle";
}

float MusicCategoryVolume() {
    if (!SoundManager::HasInstance())
        return 0.0f;
    const SoundManager& sound = *SoundManager::Instance();
    const SoundCategory* category = sound.categories.FindByName(sound.GetSoundFileName(1));
    return category != nullptr ? category->GetVolume() : 0.0f;
}

// The player with its sounds noted, its leave counted as the viewer's back, its rows laid out in a column
// once they are built, and a line for what changes without a sound (a track ending, the next one starting).
class ViewerMusicPlayerScreen : public SoundNoted<MusicPlayerScreen> {
public:
    void Update() override {
        SoundNoted<MusicPlayerScreen>::Update();
        TrackPlayer* tracks = player.get();
        if (!eng::Alive(tracks) || !holder)
            return;
        if (!laidOut_) {
            laidOut_ = true;
            for (const eng::Ref<TrackRow>& row : tracks->rows)
                if (auto* noted = dynamic_cast<ViewerTrackRow*>(row.get())) {
                    noted->holder = holder;
                    noted->transform()->set_localPosition(
                        {0.0f, -kMusicRowPitch * static_cast<float>(noted->index), 0.0f});
                }
        }
        const std::string state = StateOf(*tracks);
        const std::int32_t playingIndex = tracks->playingIndex;
        if (holder->sounds.empty() && (state != lastState_ || playingIndex != lastIndex_) &&
            (state == "ended" || (state == "playing" && lastState_ == "ended")))
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("Viewer {}; {}", holder->Describe(),
                            state == "ended" ? "the track ended, the play face shown"
                                             : "the next track follows, the stop face shown"));
        lastState_ = state;
        lastIndex_ = playingIndex;
        CountArrivals();
    }
    // Visitors and notes made so far (each new newest one counts once).
    std::int32_t VisitorsSpawned() const { return visitorsSpawned_; }
    std::int32_t NotesSpawned() const { return notesSpawned_; }
    void Close() override {
        if (holder)
            ++holder->backs;
    }

private:
    void CountArrivals() {
        if (const ParadeController* walk = parade.get(); eng::Alive(walk) && !walk->Visitors().empty()) {
            const ParadeVisitor* newest = walk->Visitors().back().get();
            if (newest != lastVisitor_.get()) {
                lastVisitor_ = walk->Visitors().back();
                ++visitorsSpawned_;
            }
        }
        if (const NoteSpawner* rising = notes.get(); eng::Alive(rising) && !rising->notes().empty()) {
            const FloatingNote* newest = rising->notes().back().get();
            if (newest != lastNote_.get()) {
                lastNote_ = rising->notes().back();
                ++notesSpawned_;
            }
        }
    }

    eng::Ref<ParadeVisitor> lastVisitor_;
    eng::Ref<FloatingNote> lastNote_;
    std::int32_t visitorsSpawned_ = 0;
    std::int32_t notesSpawned_ = 0;
    bool laidOut_ = false;
    std::string lastState_ = "idle";
    std::int32_t lastIndex_ = -1;
};

// The parade's facts for the log: the leader walking or standing (he stands while no music plays), the
// scenery's first tile and whether it moves, the visitors and notes made so far.
std::string ParadeFacts(const ViewerMusicPlayerScreen& screen) {
    const ParadeController* walk = screen.parade.get();
    if (!eng::Alive(walk))
        return "no parade";
    const SceneryScroller* ground = walk->scroller.get();
    const SceneryStrip* strip = eng::Alive(ground) ? ground->strip.get() : nullptr;
    const float offset = eng::Alive(strip) && !strip->tiles.empty() && eng::Alive(strip->tiles[0].get())
                             ? strip->tiles[0]->localPosition().x
                             : 0.0f;
    const NoteSpawner* rising = screen.notes.get();
    return fmt::format(
        "parade: leader {}, scenery at x {:.0f} {}, {} visitor(s) spawned ({} on stage), {} "
        "note(s) risen ({} shown)",
        walk->IsLeaderWalking() && walk->IsPlaying() ? "walking" : "standing", offset,
        walk->IsSceneryPaused() ? "held" : "moving", screen.VisitorsSpawned(), walk->Visitors().size(),
        screen.NotesSpawned(), eng::Alive(rising) ? rising->notes().size() : 0U);
}

}  // namespace

bool OpenMusicViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    if (!eng::PrefabCatalog::Contains(kMusicRowAddress))
        eng::PrefabCatalog::Register(kMusicRowAddress, BuildMusicRowPrefab);
    if (!eng::PrefabCatalog::Contains(kNoteAddress)) {
        NoteSpawner::RegisterPrefabCopiers();
        eng::PrefabCatalog::Register(kNoteAddress, BuildNotePrefab);
    }
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "MusicPlayer");
    // Its parts are set before it becomes active, as a scene's are.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<ViewerMusicPlayerScreen>();
    screen->holder = holder;
    // The parade first, so that the rows and buttons made after it lie over it.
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
    for (std::size_t i = 0; i < view->decorations.size(); ++i)
        view->decorations[i] = UiChild(screenObject, fmt::format("Decoration{}", i + 1));
    screen->view = view;

    eng::GameObject* playerObject = UiChild(screenObject, "Tracks");
    PlaceUiObject(playerObject, kMusicRowsX, kMusicRowsTop, 600.0f, 300.0f);
    auto* player = playerObject->AddComponent<TrackPlayer>();
    auto* playerView = playerObject->AddComponent<TrackPlayerView>();
    playerView->cursorParent = UiChild(playerObject, "Cursors");
    player->view = playerView;
    player->rowParent = UiChild(playerObject, "Rows")->transform();
    screen->player = player;

    eng::Button* switchButton = ViewerButton(screenObject, "Continuous", -600.0f, -440.0f);
    playerView->continuousCaption = ViewerText(switchButton->gameObject(), "Caption", 0.0f, 0.0f);
    auto* toggle = switchButton->gameObject()->AddComponent<ViewerContinuousSwitch>();
    toggle->holder = holder;
    auto* target = switchButton->gameObject()->AddComponent<ContinuousPlayTarget>();
    target->player = player;
    toggle->target = target;
    switchButton->onClick.AddPersistentListener(toggle, [](ToggleSwitch& shown) { shown.Toggle(); });
    screen->continuousSwitch = toggle;

    eng::Ref<MusicPlayerScreen> shown = screen;
    eng::Ref<TrackPlayer> tracks = player;
    eng::Ref<ViewerMusicPlayerScreen> noted = screen;
    host.describe = [holder, shown, tracks, noted] {
        if (!shown || !tracks)
            return std::string("no screen");
        const TrackRow* row = tracks->current.get();
        const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
        return fmt::format(
            "music: {} tracks, cursor {}, {} {}, at {:.1f} s, continuous {}, music {}, level {:.2f} (stored "
            "volume {}), closed {} time(s); {}",
            tracks->RowCount(), tracks->CursorIndex(), StateOf(*tracks),
            row != nullptr ? fmt::format("track {} \"{}\"", row->index + 1, row->entry.title)
                           : std::string("no track"),
            row != nullptr ? row->GetElapsed() : 0.0f, tracks->continuous ? "on" : "off",
            SoundManager::HasInstance() ? SoundManager::Instance()->GetMusicChannelSoundId(0) : 0,
            MusicCategoryVolume(), settings != nullptr ? settings->GetVolumeB() : 0.0f, holder->backs,
            ParadeFacts(*noted));
    };
    host.disposers.emplace_back([] {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    });
    (void)problem;
    auto* wait = root->AddComponent<ParadeAssetWait>();
    wait->addresses = RequestParadeAssets();
    wait->screen = screenObject;
    wait->rows = playerView;
    return true;
}

}  // namespace game
