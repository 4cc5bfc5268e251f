#include "game/menu/title/TitlePanels.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/TextLinesView.h"

namespace game {

void TitleOverlayPanel::Initialize(TitleMenu* title) {
    title_ = title;
    shown_ = false;
    UiExtensions::SetObjectActive(gameObject(), false);
}

void TitleOverlayPanel::SetShown(bool shown) {
    shown_ = shown;
    UiExtensions::SetObjectActive(gameObject(), shown);
    if (title_)
        title_->SetPartsVisible(!shown);
}

void TitleOverlayPanel::Step() {
    if (!shown_ || !InputManager::HasInstance() || !InputManager::Instance()->IsInput(InputAction::Cancel))
        return;
    PlaySe(CommonSe::Cancel);
    SetShown(false);
    if (onClosed) {
        const std::function<void()> action = onClosed;
        action();
    }
}

void TitleOverlayPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void TitleTextPanel::Setup(TitleMenu* title) {
    Initialize(title);
    if (ListScreenPanel* panel = listPanel.get())
        panel->Reset();
    FillPage();
}

void TitleTextPanel::Open() {
    if (ListScreenPanel* panel = listPanel.get())
        panel->Open();
    FillPage();
    SetShown(true);
}

void TitleTextPanel::Step() {
    if (isShown())
        FillPage();
    TitleOverlayPanel::Step();
}

std::string TitleTextPanel::PageName() {
    const std::int32_t language =
        MessageTable::HasInstance() ? MessageTable::Instance()->GetLanguage() : GameLanguage::kDefault;
    return std::string(kPageName) + "_" + GameLanguage::Suffix(language);
}

void TitleTextPanel::FillPage() {
    TextLinesView* lines = page.get();
    if (lines == nullptr || !lineLabel || !AssetLoader::HasInstance())
        return;
    const std::string name = PageName();
    if (name == filledPage_)
        return;
    // A page the registry holds is read once it has loaded; one it does not hold reads as the empty text.
    if (ObjectRegistry::Instance().Contains(TextLinesView::kAssetGroup, name) &&
        !AssetLoader::Instance()->IsLoadedByName(TextLinesView::kAssetGroup, name)) {
        AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(TextLinesView::kAssetGroup, name, true);
        return;
    }
    eng::Transform* under = lines->transform();
    for (std::int32_t i = under->childCount() - 1; i >= 0; --i)
        eng::Object::Destroy(under->GetChild(i)->gameObject());
    lines->lines = TextLinesView::SplitLines(TextLinesView::LoadText(name));
    TextLinesView::FillLabels(lines->lines, lineLabel.get(), lines->gameObject());
    filledPage_ = name;
}

}  // namespace game
