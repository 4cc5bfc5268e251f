/*
 * Runs the picture viewer's screen around a pager that shows the pictures. Init binds the buttons
 * and leaves the screen hidden; Open then picks the starting picture from the shared asset cache
 * and allows one back request. Later pictures reach the title through the callback given to the
 * pager. Two flags carry the state between clicks: whether the controls are shown, and whether
 * back may still be picked.
 */
#include "game/menu/items/PictureViewerScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/PicturePager.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

void PictureViewerScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PictureViewerScreen::Init() {
    if (backButton) {
        backButton->set_enabled(false);
        backButton->set_enabled(true);
    }
    Setup();
    if (pager)
        pager->Setup([this](std::int32_t id) { SetTitle(id); });
    // Last step of Init: the screen stays hidden until Open activates it.
    gameObject()->SetActive(false);
}

void PictureViewerScreen::Setup() {
    if (backButton) {
        backButton->Bind(FixedText::Get(MessageKeys::Back), [this] { OnBack(); });
        UiExtensions::SetObjectActive(backButton->gameObject(), true);
    }
    if (toggleButton) {
        // Clearing first keeps a single listener if Setup runs again; two of them would flip the
        // controls twice per click and seem to do nothing.
        toggleButton->onClick.RemoveAllListeners();
        toggleButton->onClick.AddListener([self = eng::Ref<PictureViewerScreen>(this)] {
            if (PictureViewerScreen* screen = self.get())
                screen->OnToggleControls();
        });
    }
}

void PictureViewerScreen::Open() {
    // The cache counts from 0 and picture ids from 1, so index 0 opens picture 1.
    const std::int32_t id = RecentAssetCache::Instance().currentIndex + 1;
    controlsVisible_ = true;
    takingPicks_ = true;
    gameObject()->SetActive(true);
    SetControlsVisible(true);
    if (pager)
        pager->ShowPage(id);
    // Set here directly as well, so the title does not depend on a pager being present.
    SetTitle(id);
}

void PictureViewerScreen::Hide() {
    gameObject()->SetActive(false);
}

// A missing table, record or message table gives an empty title, so the previous picture's title
// never stays up.
void PictureViewerScreen::SetTitle(std::int32_t id) {
    const Table82Record* record =
        MasterData::HasInstance() && MasterData::Instance()->GetTable<Table82Record>()
            ? MasterData::Instance()->Get<Table82Record>(id)
            : nullptr;
    UiExtensions::SetTextSafe(title.get(), record != nullptr && MessageTable::HasInstance()
                                               ? MessageTable::Instance()->Get(record->GetString2(), true)
                                               : std::string());
}

void PictureViewerScreen::SetControlsVisible(bool visible) {
    if (backButton)
        UiExtensions::SetObjectActive(backButton->gameObject(), visible);
    for (const eng::Ref<eng::GameObject>& decoration : decorations)
        UiExtensions::SetObjectActive(decoration.get(), visible);
}

// Neither the toggle button nor the title is switched here, so another click can bring the
// controls back.
void PictureViewerScreen::OnToggleControls() {
    controlsVisible_ = !controlsVisible_;
    SetControlsVisible(controlsVisible_);
}

void PictureViewerScreen::OnBack() {
    // One pick until the viewer is opened again: a second click during the fade asks for nothing more.
    if (!takingPicks_)
        return;
    // Cleared before the callback runs, so a back request made from inside it is ignored too.
    takingPicks_ = false;
    if (back)
        back();
    PlaySe(CommonSe::Cancel);
}

}  // namespace game
