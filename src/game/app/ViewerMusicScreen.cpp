// The music viewer of the host's --viewer: the pointer music player over the sample's track table, driven by
// its buttons and row clicks. The sample has no parade yet, so the scenery steps are skipped.
#include <string>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/menu/save/TrackRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The rows' place on the reference canvas: a column at the left, 64 apart from the top.
constexpr float kMusicRowsX = -300.0f;
constexpr float kMusicRowsTop = 200.0f;
constexpr float kMusicRowPitch = 64.0f;
constexpr const char* kMusicRowAddress = "ui/prefabs/viewer_parts/TrackRow";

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
    }
    void Close() override {
        if (holder)
            ++holder->backs;
    }

private:
    bool laidOut_ = false;
    std::string lastState_ = "idle";
    std::int32_t lastIndex_ = -1;
};

}  // namespace

bool OpenMusicViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    if (!eng::PrefabCatalog::Contains(kMusicRowAddress))
        eng::PrefabCatalog::Register(kMusicRowAddress, BuildMusicRowPrefab);
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "MusicPlayer");
    // Its parts are set before it becomes active, as a scene's are.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<ViewerMusicPlayerScreen>();
    screen->holder = holder;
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
    // The row prefab comes from the builder registered above; the player would look it up in the viewer
    // parts otherwise.
    playerView->rowPrefab = eng::Engine::Current().assets().LoadPrefab(kMusicRowAddress);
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
    host.describe = [holder, shown, tracks] {
        if (!shown || !tracks)
            return std::string("no screen");
        const TrackRow* row = tracks->current.get();
        const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
        return fmt::format(
            "music: {} tracks, cursor {}, {} {}, at {:.1f} s, continuous {}, music {}, level {:.2f} (stored "
            "volume {}), closed {} time(s)",
            tracks->RowCount(), tracks->CursorIndex(), StateOf(*tracks),
            row != nullptr ? fmt::format("track {} \"{}\"", row->index + 1, row->entry.title)
                           : std::string("no track"),
            row != nullptr ? row->GetElapsed() : 0.0f, tracks->continuous ? "on" : "off",
            SoundManager::HasInstance() ? SoundManager::Instance()->GetMusicChannelSoundId(0) : 0,
            MusicCategoryVolume(), settings != nullptr ? settings->GetVolumeB() : 0.0f, holder->backs);
    };
    host.disposers.emplace_back([] {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    });
    (void)problem;
    screenObject->SetActive(true);
    return true;
}

}  // namespace game
