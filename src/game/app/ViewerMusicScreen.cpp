// The music viewer of the host's --viewer: the pointer music player over the sample's track table, driven by
// its buttons and row clicks, with the parade walking above the rows while a track plays and the floating
// notes rising from its leader.
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/app/PointerMusicPlayerParts.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/NoteSpawner.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeVisitor.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/SceneryStrip.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/menu/save/TrackRow.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The viewer's own row prefab (its rows note their click sound), apart from the viewer set's plain one.
constexpr const char* kMusicRowAddress = "ui/prefabs/viewer_parts/ViewerTrackRow";

// A row whose click sound is noted on the holder.
using ViewerTrackRow = SoundNoted<TrackRow>;
using ViewerContinuousSwitch = SoundNoted<ToggleSwitch>;

void BuildMusicRowPrefab(eng::GameObject* root) {
    PointerMusicPlayerParts::BuildRow(root, root->AddComponent<ViewerTrackRow>());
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
            PointerMusicPlayerParts::LayOutRows(*tracks);
            for (const eng::Ref<TrackRow>& row : tracks->rows)
                if (auto* noted = dynamic_cast<ViewerTrackRow*>(row.get()))
                    noted->holder = holder;
        }
        const std::string state = PointerMusicPlayerParts::StateOf(*tracks);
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
    PointerMusicPlayerParts::RegisterNotePrefab();
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "MusicPlayer");
    // Its parts are set before it becomes active, as a scene's are.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<ViewerMusicPlayerScreen>();
    screen->holder = holder;
    TrackPlayer* player =
        PointerMusicPlayerParts::BuildScreen(screenObject, screen, [holder](eng::GameObject& object) {
            auto* toggle = object.AddComponent<ViewerContinuousSwitch>();
            toggle->holder = holder;
            return toggle;
        });

    eng::Ref<MusicPlayerScreen> shown = screen;
    eng::Ref<TrackPlayer> tracks = player;
    eng::Ref<ViewerMusicPlayerScreen> noted = screen;
    host.describe = [holder, shown, tracks, noted] {
        if (!shown || !tracks)
            return std::string("no screen");
        return fmt::format("music: {}, closed {} time(s); {}", PointerMusicPlayerParts::Describe(*tracks),
                           holder->backs, ParadeFacts(*noted));
    };
    host.disposers.emplace_back([] {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    });
    (void)problem;
    auto* wait = root->AddComponent<ParadeAssetWait>();
    wait->owner = "Viewer music";
    wait->rowAddress = kMusicRowAddress;
    wait->screen = screenObject;
    wait->rows = player->view.get();
    wait->Request();
    return true;
}

}  // namespace game
