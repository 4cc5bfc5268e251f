/*
 * Runs the music player screen: activation loads the tables and stops the music, the first update
 * opens the screen, and later updates step the track player, then the parade, then the play/stop
 * faces. Opening hands the shared state to the parts, with this screen as the host of both the
 * parade and the track player. Button presses are passed on to the track player, whose playing
 * flag is the one source for the faces, the notes and the parade's host query. The view, player,
 * parade, notes and switch may each be absent.
 */
#include "game/menu/save/MusicPlayerScreen.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/menu/save/NoteSpawner.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MusicPlayerSupport.h"

namespace game {

namespace {

// Without a message table the caption is empty rather than an error.
std::string PlayerCaption(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place))
                                       : std::string();
}

}  // namespace

void MusicPlayerView::Setup() {
    SetDecorationsVisible(true);
    UiExtensions::SetTextSafe(title.get(), PlayerCaption(kTitleCaption));
    UiExtensions::SetTextSafe(subtitle.get(), PlayerCaption(kSubtitleCaption));
    ShowPlaying(false);
}

void MusicPlayerView::SetDecorationsVisible(bool visible) {
    for (const eng::Ref<eng::GameObject>& decoration : decorations)
        UiExtensions::SetObjectActive(decoration.get(), visible);
}

// The face shows what a press will do, so the two are always switched as a pair.
void MusicPlayerView::ShowPlaying(bool playing) {
    UiExtensions::SetObjectActive(playFace.get(), !playing);
    UiExtensions::SetObjectActive(stopFace.get(), playing);
}

void MusicPlayerScreen::OnEnable() {
    if (MusicPlayerView* shown = view.get(); eng::Alive(shown))
        shown->SetDecorationsVisible(false);
    // Clearing the flag makes the next Update run Open again, so each activation opens the screen
    // anew; the decorations hidden above come back through the view's Setup.
    opened_ = false;
    LoadTables();
    MusicPlayerSupport::StopTrackMusic();
}

// The screen only borrows these tables; without master data all three become null, and the host's
// getters pass that null on.
void MusicPlayerScreen::LoadTables() {
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    leaders_ = master != nullptr ? master->GetAll<WalkLeaderRecord>() : nullptr;
    visitors_ = master != nullptr ? master->GetAll<WalkPairingRecord>() : nullptr;
    tracks_ = master != nullptr ? master->GetAll<MusicTrackRecord>() : nullptr;
}

void MusicPlayerScreen::Update() {
    // Opening comes before the steps below, so the player and the parade are set up before their
    // first frame.
    if (!opened_) {
        Open();
        opened_ = true;
    }
    TrackPlayer* tracks = player.get();
    if (eng::Alive(tracks))
        tracks->FrameUpdate();
    // The parade after the player, so it sees this frame's playing flag.
    if (ParadeController* walk = parade.get(); eng::Alive(walk))
        walk->Update();
    UpdatePlayIcon();
}

void MusicPlayerScreen::Open() {
    if (MusicPlayerView* shown = view.get(); eng::Alive(shown))
        shown->Setup();
    layoutAsset_ = AssetNameListTableB::Instance().GetText<eng::TextAsset>(AssetNameListTableB::kLayoutGroup,
                                                                           AssetNameListTableB::kLayoutName);
    // The player's own music volume is the level tracks start at and what closing puts back.
    baseLevel_ = std::clamp(MusicPlayerSupport::StoredMusicVolume() / 10.0f, 0.0f, 1.0f);
    ParadeController* walk = parade.get();
    if (eng::Alive(walk)) {
        // The host is set before Start, and the tables and layout were loaded earlier, so the
        // parade can already ask for them while it starts.
        walk->SetHost(this);
        walk->Start();
    }
    if (NoteSpawner* rising = notes.get(); eng::Alive(rising)) {
        const eng::Ref<MusicPlayerScreen> self(this);
        // The notes may ask after this screen is gone; the held reference then turns the answer
        // into false instead of reaching a destroyed object.
        rising->isPlaying = [self] { return self && self->IsPlaying(); };
        // The stop face is visible just while music plays, so it serves as the play state unless
        // the scene has assigned another object.
        if (MusicPlayerView* shown = view.get(); eng::Alive(shown) && !rising->playState)
            rising->playState = shown->stopFace;
        rising->Init();
    }
    if (TrackPlayer* tracks = player.get(); eng::Alive(tracks)) {
        // The player's fields are filled before Setup runs, so its rows are built with the host,
        // parade, scenery and level in place. A destroyed parade is passed as null.
        tracks->host = this;
        tracks->parade = eng::Alive(walk) ? walk : nullptr;
        tracks->pauseTarget = PauseTarget();
        tracks->baseLevel = baseLevel_;
        tracks->Setup();
    }
    if (ToggleSwitch* toggle = continuousSwitch.get(); eng::Alive(toggle))
        toggle->SetValue(false);
    first = 0;
    second = 1;
    BindButtons();
}

bool MusicPlayerScreen::IsPlaying() const {
    const TrackPlayer* tracks = player.get();
    return eng::Alive(tracks) && tracks->playing;
}

SceneryScroller* MusicPlayerScreen::PauseTarget() const {
    const ParadeController* walk = parade.get();
    if (!eng::Alive(walk))
        return nullptr;
    // Null covers both a missing parade and a parade without living scenery, so the receiver has
    // one case to check.
    SceneryScroller* ground = walk->scroller.get();
    return eng::Alive(ground) ? ground : nullptr;
}

void MusicPlayerScreen::BindButtons() {
    MusicPlayerView* shown = view.get();
    if (!eng::Alive(shown))
        return;
    UiExtensions::SetTextSafe(shown->closeLabel.get(), PlayerCaption(kCloseCaption));
    UiExtensions::SetObjectActive(shown->closeLabelObject.get(), true);
    const eng::Ref<MusicPlayerScreen> self(this);
    // Each listener keeps a reference to the screen and a member pointer, and does nothing once
    // the screen is destroyed.
    const auto bind = [&self](const eng::Ref<eng::Button>& button, void (MusicPlayerScreen::*handler)()) {
        if (eng::Button* target = button.get(); eng::Alive(target))
            target->onClick.AddListener([self, handler] {
                if (self)
                    (self.get()->*handler)();
            });
    };
    bind(shown->closeButton, &MusicPlayerScreen::OnCloseButton);
    bind(shown->previousButton, &MusicPlayerScreen::OnPreviousButton);
    bind(shown->nextButton, &MusicPlayerScreen::OnNextButton);
    bind(shown->playStopButton, &MusicPlayerScreen::OnPlayStopButton);
    // Both play/stop buttons share one handler, so either can undo what the other started.
    bind(shown->secondPlayStopButton, &MusicPlayerScreen::OnPlayStopButton);
}

void MusicPlayerScreen::Close() {
    MusicPlayerSupport::LeaveViewerSet(transform());
}

// Polling the flag each frame, rather than switching on a press, keeps the face right when
// playback changes without a button.
void MusicPlayerScreen::UpdatePlayIcon() {
    const TrackPlayer* tracks = player.get();
    if (MusicPlayerView* shown = view.get(); eng::Alive(shown))
        shown->ShowPlaying(eng::Alive(tracks) && tracks->playing);
}

void MusicPlayerScreen::OnCloseButton() {
    // The music stops before the level is put back, so the restored level is not applied to a
    // track that is still running.
    MusicPlayerSupport::StopTrackMusic();
    MusicPlayerSupport::SetMusicLevel(baseLevel_);
    PlaySe(kCloseSound);
    Close();
    // A second press does nothing.
    if (MusicPlayerView* shown = view.get(); eng::Alive(shown) && eng::Alive(shown->closeButton.get()))
        shown->closeButton->onClick.RemoveAllListeners();
}

void MusicPlayerScreen::OnPreviousButton() {
    PlaySe(kButtonSound);
    if (TrackPlayer* tracks = player.get(); eng::Alive(tracks))
        tracks->Previous();
}

void MusicPlayerScreen::OnNextButton() {
    PlaySe(kButtonSound);
    if (TrackPlayer* tracks = player.get(); eng::Alive(tracks))
        tracks->Next();
}

void MusicPlayerScreen::OnPlayStopButton() {
    PlaySe(kButtonSound);
    if (TrackPlayer* tracks = player.get(); eng::Alive(tracks))
        tracks->TogglePlay();
}

// Does nothing without a sound manager; a derived screen can replace how its button sounds are
// played.
void MusicPlayerScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
