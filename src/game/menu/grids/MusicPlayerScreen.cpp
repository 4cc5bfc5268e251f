/*
 * Connects the track list, the walking picture, the information panel and the key guide, and turns
 * key presses into calls on them. Enabling takes the tables and stops the music, the next Update
 * sets up the parts, and later ones only step them. The list holds the playing state, which is
 * read back after a decide to choose the labels and the indicator. Two flags remember the decide
 * and mode labels, because the guide is always written as a whole.
 */
#include "game/menu/grids/MusicPlayerScreen.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/MasterData.h"
#include "game/menu/grids/GalleryGuideRequest.h"
#include "game/menu/grids/MusicInfoPanel.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MusicPlayerSupport.h"

namespace game::grids {

namespace {

constexpr std::int32_t kPlayerBackKey = 9;
constexpr std::int32_t kPlayerSelectKey = 225;
constexpr std::int32_t kPlayerPageKey = 211;
constexpr std::int32_t kPlayerPlayKey = 494;
constexpr std::int32_t kPlayerStopKey = 496;
constexpr std::int32_t kPlayerRepeatOneKey = 495;
constexpr std::int32_t kPlayerPlayAllKey = 492;

bool PlayerSlotPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

void PlayPlayerSound(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace

MusicPlayerScreen::MusicPlayerScreen() = default;
MusicPlayerScreen::~MusicPlayerScreen() = default;

void MusicPlayerScreen::OnEnable() {
    // The decorations stay hidden until Initialize shows the panel on the next Update.
    if (MusicInfoPanel* panel = infoPanel.get(); eng::Alive(panel))
        panel->SetPartsVisible(false);
    // Clearing the flag on each enable makes the next Update build the rows and the picture again.
    initialised_ = false;
    LoadTables();
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
}

void MusicPlayerScreen::LoadTables() {
    // Without master data all three pointers become null, so none is left over from an earlier
    // opening. The screen only borrows the tables and never frees them.
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    tableA_ = master != nullptr ? master->GetAll<WalkLeaderRecord>() : nullptr;
    tableB_ = master != nullptr ? master->GetAll<WalkPairingRecord>() : nullptr;
    trackTable_ = master != nullptr ? master->GetAll<MusicTrackRecord>() : nullptr;
}

void MusicPlayerScreen::Update() {
    // The frame that sets the screen up goes on to step the list, the picture and the input as
    // well.
    if (!initialised_) {
        Initialize();
        initialised_ = true;
    }
    if (MusicTrackList* list = trackList.get(); eng::Alive(list))
        list->FrameUpdate();
    if (PartyWalkScene* picture = scene.get(); eng::Alive(picture))
        picture->Step();
    HandleInput();
}

void MusicPlayerScreen::Initialize() {
    if (MusicInfoPanel* panel = infoPanel.get(); eng::Alive(panel))
        panel->Show();
    MusicTrackList* list = trackList.get();
    // A second opening starts from nothing: the rows of the first are gone before the new ones come.
    if (eng::Alive(list))
        list->ClearRows();
    if (PartyWalkScene* picture = scene.get(); eng::Alive(picture)) {
        picture->layoutText = AssetNameListTableB::Instance().GetText<eng::TextAsset>(
            AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName);
        picture->trackList = trackList;
        picture->leaderTable = tableA_;
        picture->pairingTable = tableB_;
        // Begin comes last, once the layout text, the list and both tables have been handed over.
        picture->Begin();
    }
    if (eng::Alive(list)) {
        // The scene and backdrop must be set before the list's Initialize: AddRow copies the
        // backdrop into each row, and the play mode caption is written to the scene at the end of
        // the build.
        list->scene = scene;
        if (PartyWalkScene* picture = scene.get(); eng::Alive(picture))
            list->backdrop = picture->backdrop;
        // The stored volume has to reach the list before a track starts, since this level is given
        // back to rows after a fade and to the music category on closing.
        list->SetStartLevel(MusicPlayerSupport::StoredMusicVolume());
        const eng::Ref<MusicPlayerScreen> self(this);
        // The rows hang under rowParent, or under the list itself when no parent is set. The
        // callback checks its reference to the screen, so a call after the screen is gone does
        // nothing.
        list->Initialize(trackTable_, AssetNameListTableB::GetDirect<eng::GameObject>(kRowGroup, kRowName),
                         eng::Alive(rowParent.get()) ? rowParent.get() : list->transform(),
                         [self](bool playing) {
                             if (self)
                                 self->ShowPlayStateKeyGuide(playing);
                         });
    }
    if (KeyGuideBar* bar = guideBar.get(); eng::Alive(bar))
        bar->Clear();
    if (ToggleSwitch* toggle = modeSwitch.get(); eng::Alive(toggle))
        toggle->SetValue(false);
    ShowDefaultKeyGuide();
    // Both flags must match the default guide just shown (494 for decide, 495 for the mode),
    // because later changes pick the label that stays the same from them.
    decideShowsPlay_ = true;
    repeatOne_ = true;
}

void MusicPlayerScreen::HandleInput() {
    // Once closing has begun no key is read, so a second Cancel cannot run the closing steps
    // again.
    if (closing_)
        return;
    MusicTrackList* list = trackList.get();
    // The slots form one chain, so a frame acts on one of them at most: slot 1 comes before 2, and
    // 2 before 4.
    if (PlayerSlotPressed(1)) {
        if (eng::Alive(list)) {
            list->OnDecide();
            // The playing state is read only after OnDecide, which may just have changed it.
            ShowPlayStateKeyGuide(list->playing);
        }
        RefreshPlayIndicator();
        PlayPlayerSound(kDecideSound);
    } else if (PlayerSlotPressed(2)) {
        closing_ = true;
        // The music stops before its volume is put back, so a track that had faded low does not
        // swell while it still sounds.
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, 0.0f);
        // The player's own music volume comes back, not a fixed level.
        if (eng::Alive(list))
            list->RestoreMusicLevel();
        PlayPlayerSound(kCloseSound);
        Close();
    } else if (PlayerSlotPressed(4)) {
        if (eng::Alive(list)) {
            list->playAll = !list->playAll;
            list->ApplyPlayModeCaption();
            // The argument is the reverse of playAll: switching playAll from false to true passes
            // false, and the guide shows label 492.
            ShowModeKeyGuide(!list->playAll);
        }
        PlayPlayerSound(kDecideSound);
    }
}

void MusicPlayerScreen::SetGuide(std::int32_t decideLabel, std::int32_t modeLabel) {
    KeyGuideBar* bar = guideBar.get();
    if (!eng::Alive(bar))
        return;
    // Only the decide and mode labels vary; the back, select and page entries are the same on each
    // call.
    bar->SetEntries({GalleryGuideRequest(kPlayerBackKey, 0, {2}), GalleryGuideRequest(decideLabel, 0, {1}),
                     GalleryGuideRequest(kPlayerSelectKey, 0, {5, 6}), GalleryGuideRequest(modeLabel, 0, {4}),
                     GalleryGuideRequest(kPlayerPageKey, 0, {13, 14})});
}

void MusicPlayerScreen::ShowDefaultKeyGuide() {
    SetGuide(kPlayerPlayKey, kPlayerRepeatOneKey);
}

void MusicPlayerScreen::ShowPlayStateKeyGuide(bool playing) {
    // Stored for the next mode change: after playing = true the flag is false, so ShowModeKeyGuide
    // keeps label 496 for decide.
    decideShowsPlay_ = !playing;
    SetGuide(playing ? kPlayerStopKey : kPlayerPlayKey, repeatOne_ ? kPlayerRepeatOneKey : kPlayerPlayAllKey);
}

void MusicPlayerScreen::ShowModeKeyGuide(bool repeatOne) {
    repeatOne_ = !repeatOne_;
    SetGuide(decideShowsPlay_ ? kPlayerPlayKey : kPlayerStopKey,
             repeatOne ? kPlayerRepeatOneKey : kPlayerPlayAllKey);
}

void MusicPlayerScreen::Decide() {
    if (MusicTrackList* list = trackList.get(); eng::Alive(list))
        list->OnDecide();
}

void MusicPlayerScreen::Stop() {
    trackList->StopCurrent();
    if (PartyWalkScene* picture = scene.get(); eng::Alive(picture))
        picture->PauseBackdrop();
}

void MusicPlayerScreen::Previous() {
    if (MusicTrackList* list = trackList.get(); eng::Alive(list))
        list->PlayPrevious();
}

void MusicPlayerScreen::Next() {
    trackList->PlayNext();
}

void MusicPlayerScreen::Close() {
    MusicPlayerSupport::LeaveViewerSet(transform());
}

void MusicPlayerScreen::RefreshPlayIndicator() {
    // The indicator needs both the panel and the list; if either is gone it stays as it was.
    if (MusicInfoPanel* panel = infoPanel.get(); eng::Alive(panel) && eng::Alive(trackList.get()))
        panel->SetPlaying(trackList->playing);
}

}  // namespace game::grids
