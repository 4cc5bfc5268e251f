/*
 * Shows a page of text lines in a recycling list and hides the owning menu's parts meanwhile.
 * Setup must run before the page is shown: it builds the states, reads the text and binds the
 * list. If the text is still loading, lines_ holds a placeholder and linesRead_ stays false, so
 * SetVisible tries again on a later opening.
 */
#include "game/menu/items/TextLinesViewer.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void TextLinesViewer::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::string TextLinesViewer::AssetName() {
    return TextLinesView::LanguagePageName(kPageName);
}

void TextLinesViewer::Setup(SystemMenuOwner owner) {
    owner_ = std::move(owner);
    ResetMessageLabel();
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // The closed state has no action of its own; the open one carries the scroll back to the first
    // line.
    states_->AddState(kClosed);
    states_->AddState(kOpen, [this] {
        if (listView)
            listView->SmoothScrollToTop();
    });
    SetTitle();
    SetupCloseButton();
    gameObject()->SetActive(false);
    // Cleared so that a repeated Setup counts the page as unread until ReadLines succeeds.
    linesRead_ = false;
    ReadLines();
    // Bound whatever ReadLines returned, so the list has the placeholder lines to show in the
    // meantime.
    BindLines();
}

// Unlike Close, hiding the page this way plays no sound and runs no closed actions.
void TextLinesViewer::SetVisible(bool on) {
    gameObject()->SetActive(on);
    if (owner_.setPartsVisible)
        owner_.setPartsVisible(!on);
    // A page still loading at the set-up is read at the first opening after it has come.
    if (on && !linesRead_ && ReadLines())
        BindLines();
    // Comes after the binding, so the scroll to the top acts on the freshly bound lines.
    if (states_)
        states_->ChangeState(on ? kOpen : kClosed);
}

void TextLinesViewer::Update() {
    if (states_)
        states_->Update();
}

// The page is hidden, the menu's parts are back and the state is closed before either action runs,
// so both see a finished close. closedActionB runs ahead of closedActionA.
void TextLinesViewer::Close() {
    gameObject()->SetActive(false);
    if (owner_.setPartsVisible)
        owner_.setPartsVisible(true);
    if (states_)
        states_->ChangeState(kClosed);
    if (closedActionB)
        closedActionB();
    if (closedActionA)
        closedActionA();
    PlaySe(CommonSe::Cancel);
}

void TextLinesViewer::SetTitle() {
    UiExtensions::SetTextSafe(title.get(), FixedText::Get(MessageKeys::TitleTextViewer));
}

void TextLinesViewer::SetupCloseButton() {
    if (closeButton)
        closeButton->Bind(FixedText::Get(MessageKeys::Back), [this] { Close(); });
}

void TextLinesViewer::BindLines() {
    if (!listView)
        return;
    // The binder is given the address of lines_, not a local, so the text belongs to this viewer;
    // SetVisible binds again after it replaces the contents.
    ListViewBinder::Bind<std::string>(listView.get(), &lines_,
                                      [](const std::string& line, eng::GameObject* row) {
                                          if (auto* text = row->GetComponentInChildren<eng::Text>(true))
                                              text->set_text(line);
                                      });
}

void TextLinesViewer::ResetMessageLabel() {
    UiViewUtil::ResetLabel(messageLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Reports kClosed before Setup has built the states and while none has been entered.
std::int32_t TextLinesViewer::CurrentState() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : kClosed;
}

// Returns true once the final text is in lines_, and false while the asset is still loading.
bool TextLinesViewer::ReadLines() {
    const std::string name = AssetName();
    const std::string group = TextLinesView::kAssetGroup;
    // A page the registry holds is read once it has loaded; one it does not hold reads as the empty text.
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(group, name) &&
        !AssetLoader::Instance()->IsLoadedByName(group, name)) {
        // Requests the load on each unsuccessful read and does not wait for it; the result is
        // picked up by a later call.
        AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(group, name, true);
        lines_ = TextLinesView::SplitLines("");
        return false;
    }
    lines_ = TextLinesView::SplitLines(TextLinesView::LoadText(name));
    linesRead_ = true;
    return true;
}

}  // namespace game
