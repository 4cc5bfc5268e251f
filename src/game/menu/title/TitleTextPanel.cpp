/*
 * Shows a page of text in a scrolling list and keeps that page matched to the message language.
 * FillPage turns the text asset into lines, and BindLines hands those lines to the list rows. Step
 * calls FillPage while the panel is shown, so a page that is still loading is tried again on a
 * later frame. The state machine drives input: the open state's update scrolls or closes, and its
 * exit clears the key guide. SetOpen keeps visibility and state in step, so opening and closing
 * both go through it.
 */
#include "game/menu/title/TitleTextPanel.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/title/TitleTextPanelParts.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
bool TextPanelPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool TextPanelHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// Returns null when the parts or their list are missing, so callers test one pointer instead of
// the whole chain.
eng::ScrollRect* ScrollOf(const TitleTextPanelParts* parts) {
    if (!eng::Alive(parts) || !parts->listView)
        return nullptr;
    return parts->listView->scrollRect.get();
}
}  // namespace

void TitleTextPanel::Setup(TitleMenu* title) {
    TitleOverlayPanel::Initialize(title);
    BuildStates();
    if (TitleTextPanelParts* shown = parts.get())
        shown->ResetAndShow();
    SetCaption();
    if (keyGuide)
        keyGuide->Clear();
    if (ListScreenPanel* panel = listPanel.get())
        panel->Reset();
    UiExtensions::SetObjectActive(gameObject(), false);
    // The fill works on a hidden panel too. If the text is not loaded yet, this call only requests
    // it, and Open or Step completes the fill later.
    FillPage();
}

void TitleTextPanel::BuildStates() {
    // Both the set-up and SetOpen come here, so the flag keeps the two states from being added
    // again on later calls.
    if (built_)
        return;
    built_ = true;
    states_.AddState(kClosed);
    states_.AddState(
        kOpen, [this] { OnEnterOpen(); }, [this] { OnUpdateOpen(); }, [this] { ClearKeyGuide(); });
    states_.ChangeState(kClosed);
}

void TitleTextPanel::Open() {
    if (ListScreenPanel* panel = listPanel.get())
        panel->Open();
    // On a closed viewer this stores the lines without binding them, because FillPage binds only
    // in the open state. Entering that state does the binding.
    FillPage();
    SetOpen(true);
}

void TitleTextPanel::SetOpen(bool open) {
    BuildStates();
    SetShown(open);
    states_.ChangeState(open ? kOpen : kClosed);
}

void TitleTextPanel::Step() {
    // Filling comes before the state's update, so lines that have just loaded are in the list
    // before this frame's scrolling is handled.
    if (isShown())
        FillPage();
    states_.Update();
}

void TitleTextPanel::SetCaption() {
    if (TitleTextPanelParts* shown = parts.get())
        shown->SetText(FixedText::Get(MessageKeys::TitleTextViewer));
}

std::vector<MessageRequest> TitleTextPanel::BuildKeyGuide() {
    return {MessageRequest(MessageKeys::At(MessageKeys::GuideScroll), 0,
                           {&InputAction::FromSlot(5), &InputAction::FromSlot(6)}),
            MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::FromSlot(2)})};
}

void TitleTextPanel::OnEnterOpen() {
    if (keyGuide)
        keyGuide->SetEntries(BuildKeyGuide());
    if (eng::Alive(parts.get()) && parts->listView && parts->listView->scrollRect)
        parts->listView->SmoothScrollToTop();
    // Lines filled while the viewer was closed have not reached the rows yet, so they are bound on
    // entry.
    BindLines();
}

void TitleTextPanel::OnUpdateOpen() {
    // A fresh press steps at once; a held key repeats, faster the longer it is held.
    const bool pressedNow =
        TextPanelPressed(InputAction::FromSlot(5)) || TextPanelPressed(InputAction::FromSlot(6));
    if (pressedNow)
        repeat_.Reset();
    repeat_.Tick([this] { ScrollStep(); }, pressedNow ? 0.0f : RepeatTimer::kStartInterval,
                 RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (TextPanelPressed(InputAction::FromSlot(2))) {
        SetOpen(false);
        // The close callback runs after the panel has been switched to closed, so it sees the
        // viewer already hidden. It is called through a copy, which stays valid even if the
        // callback assigns a new onClosed.
        if (onClosed) {
            const std::function<void()> action = onClosed;
            action();
        }
        PlaySe(CommonSe::Cancel);
        // Leaving here keeps the wheel from scrolling a list that has just been closed.
        return;
    }
    WheelScroller::ScrollByWheelVertical(ScrollOf(parts.get()), WheelScroller::kDefaultSpeed);
}

// The direction comes from the keys held at the moment of the tick, so a tick with neither key
// held moves nothing. Slot 5 is tested first and wins when both are held.
void TitleTextPanel::ScrollStep() {
    eng::ScrollRect* scroll = ScrollOf(parts.get());
    if (scroll == nullptr)
        return;
    const float position = scroll->verticalNormalizedPosition();
    // 1 is the top of the text and 0 its end; the engine's scroll rect takes any value, so the step stops
    // at the ends itself.
    if (TextPanelHeld(InputAction::FromSlot(5))) {
        if (position < 1.0f) {
            // The step is cut at the end of the range: from 0.98 the sum 1.03 becomes 1.0, and on
            // the way down 0.03 becomes 0.0. Going from one end to the other takes about 20 steps
            // of 0.05.
            scroll->set_verticalNormalizedPosition(std::min(position + kScrollStep, 1.0f));
            BindLines();
        }
    } else if (TextPanelHeld(InputAction::FromSlot(6))) {
        if (position > 0.0f) {
            scroll->set_verticalNormalizedPosition(std::max(position - kScrollStep, 0.0f));
            BindLines();
        }
    }
}

void TitleTextPanel::ClearKeyGuide() {
    if (keyGuide)
        keyGuide->Clear();
}

float TitleTextPanel::scrollPosition() const {
    const eng::ScrollRect* scroll = ScrollOf(parts.get());
    return scroll != nullptr ? scroll->verticalNormalizedPosition() : 1.0f;
}

void TitleTextPanel::BindLines() {
    // Called from several places that do not check the scene settings, so a missing list or page
    // is handled here.
    if (!eng::Alive(parts.get()) || !parts->listView || !page)
        return;
    ListViewBinder::Bind<std::string>(parts->listView.get(), page->lines,
                                      [](const std::string& line, eng::GameObject* row) {
                                          if (auto* text = row->GetComponentInChildren<eng::Text>(true))
                                              text->set_text(line);
                                      });
}

std::string TitleTextPanel::PageName() {
    return TextLinesView::LanguagePageName(kPageName);
}

void TitleTextPanel::FillPage() {
    TextLinesView* lines = page.get();
    if (lines == nullptr || !AssetLoader::HasInstance())
        return;
    const std::string name = PageName();
    // This makes the per-frame call cheap: once the page is filled, only a different language
    // gives a different name and lets the code go on.
    if (name == filledPage_)
        return;
    // A page the registry holds is read once it has loaded; one it does not hold reads as the empty text.
    if (ObjectRegistry::Instance().Contains(TextLinesView::kAssetGroup, name) &&
        !AssetLoader::Instance()->IsLoadedByName(TextLinesView::kAssetGroup, name)) {
        AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(TextLinesView::kAssetGroup, name, true);
        // filledPage_ is left unchanged, so the next call comes back here and asks again until the
        // asset is loaded. Until then the lines of the former language stay in place.
        return;
    }
    lines->lines = TextLinesView::SplitLines(TextLinesView::LoadText(name));
    // Recorded only after the lines are stored. Setting it before the load check would make the
    // test above treat an unloaded page as done.
    filledPage_ = name;
    // The language changed while the viewer was open: the list shows the new lines.
    if (state() == kOpen)
        BindLines();
}

void TitleTextPanel::OnDestroy() {
    // The open state's handlers capture this panel, so they are dropped together with it.
    states_.ClearStates();
}

}  // namespace game
