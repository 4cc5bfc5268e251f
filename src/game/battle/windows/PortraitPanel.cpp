/*
 * Plays short sequences that fade or slide a name plate, a character portrait or a banner, using a
 * state machine keyed by number. Show picks a sequence's first state; each state's update moves
 * one part and calls Request for the next state, which Update enters after the current step has
 * run. The steps share the tint and the start and target positions, so one movement runs at a
 * time. Sequences end in state 10, which does nothing and leaves the parts as they are, while Hide
 * returns to state 0, which resets them. Setup has to run first, because it registers the states.
 */
#include "game/battle/windows/PortraitPanel.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "game/core/UiExtensions.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The rectangle at (its own x, 0).
void ToBaseline(eng::RectTransform* rect) {
    if (rect != nullptr)
        rect->set_anchoredPosition({rect->anchoredPosition().x, 0.0f});
}

void Place(eng::RectTransform* rect, float x, float y) {
    if (rect != nullptr)
        rect->set_anchoredPosition({x, y});
}

// A missing rectangle counts as height 0, so target calculations need no null checks of their own.
float HeightOf(const eng::RectTransform* rect) {
    return rect != nullptr ? rect->rect().height : 0.0f;
}

float Frame() {
    return eng::Time::deltaTime();
}

}  // namespace

void PortraitPanel::Setup() {
    // The owner forwards the frames; left to the frame loop as well, every step would run twice.
    set_enabled(false);
    if (view)
        view->ResetAndShowLabel();
    // The states have to be registered before the machine is put into state 0 below.
    BuildStates();
    stateMachine.ChangeState(0);
    requestedState = 0;
}

void PortraitPanel::BuildStates() {
    stateMachine.AddState(0, [this] { EnterClosed(); });
    stateMachine.AddState(
        1, [this] { EnterPlateFadeIn(); }, [this] { UpdatePlateFadeIn(); });
    stateMachine.AddState(
        2, [this] { EnterPortraitFadeOut(); }, [this] { UpdatePortraitFadeOut(); });
    stateMachine.AddState(
        3, [this] { EnterPlateSlideDown(); }, [this] { UpdatePlateSlideDown(); });
    // The slide goes on without a roster character (with the picture it had): stopping here would leave
    // the panel busy for good and its owner waiting on it.
    stateMachine.AddState(4, [this] {
        PreparePortrait();
        Request(5);
    });
    stateMachine.AddState(
        5, [this] { EnterPortraitSlideUp(); }, [this] { UpdatePortraitSlideUp(); });
    stateMachine.AddState(6, [this] {
        if (view)
            view->ShowOnly(view->bannerGroup.get());
        ToBaseline(view ? view->bannerRect.get() : nullptr);
        Request(7);
    });
    stateMachine.AddState(
        7, [this] { EnterBannerSlideUp(); }, [this] { UpdateBannerSlideUp(); });
    // A hold still running from an earlier banner is stopped first; otherwise its timer could
    // request the slide-out before the new hold is over.
    stateMachine.AddState(8, [this] {
        StopCoroutine(hold_);
        hold_ = StartCoroutine(HoldRoutine());
    });
    stateMachine.AddState(
        9, [this] { EnterBannerSlideOut(); }, [this] { UpdateBannerSlideOut(); });
    // The resting state at the end of a sequence. It has no callbacks, and IsBusy reports false in
    // it.
    stateMachine.AddState(10);
}

void PortraitPanel::Show(std::int32_t sequence, std::int32_t id) {
    characterId = id;
    ViewObject()->SetActive(true);
    // Sequences 0 to 2 are single steps: plate fade-in (1), portrait fade-out (2) and plate
    // slide-down (3). Sequence 3 runs states 4 and 5 for the portrait, and sequence 4 runs 6, 7, 8
    // and 9 for the banner. All of them finish in 10.
    static constexpr std::int32_t kFirstStates[] = {1, 2, 3, 4, 6};
    if (sequence < 0 || sequence > 4)
        return;
    const std::int32_t state = kFirstStates[sequence];
    // The request has to come before the change, because entering states 4 and 6 already requests
    // the next one. In the other order, sequence 3 would overwrite the request for 5 with 4 and
    // stay there.
    Request(state);
    stateMachine.ChangeState(state);
}

void PortraitPanel::Hide() {
    ViewObject()->SetActive(false);
    // The request is reset together with the state; a leftover request would make the next Update
    // leave state 0 again.
    Request(0);
    stateMachine.ChangeState(0);
}

eng::GameObject* PortraitPanel::ViewObject() {
    return view ? view->gameObject() : gameObject();
}

// The current state's step runs before a requested change, and at most one change is made per
// call. After state 4 requests 5, one Update enters 5 and the following one makes the first
// movement.
void PortraitPanel::Update() {
    stateMachine.Update();
    if (requestedState != stateMachine.CurrentKey())
        stateMachine.ChangeState(requestedState);
}

bool PortraitPanel::IsBusy() const {
    const std::int32_t state = stateMachine.CurrentKey();
    // A request counts while it is pending: every state a sequence enters is also the requested one, and
    // the hold (8) is meant to read as not busy.
    const bool pending = requestedState != state && requestedState >= 1 && requestedState <= 9;
    // States 0, 8 and 10 are idle unless a request is pending: the hold reads as not busy until
    // its timer requests 9, and as busy from then on.
    return (state >= 1 && state <= 7) || state == 9 || pending;
}

// Puts the id in place of the first {} of the format; a format without it is used unchanged. With
// the format face_{} and id 12 the name is face_12, followed by the suffix only if alternate is
// set and 12 is in alternateIds.
std::string PortraitPanel::PortraitName(std::int32_t id, bool alternate) const {
    std::string name = portraitNameFormat;
    if (const std::size_t at = name.find("{}"); at != std::string::npos)
        name.replace(at, 2, std::to_string(id));
    if (alternate && std::find(alternateIds.begin(), alternateIds.end(), id) != alternateIds.end())
        name += alternateSuffix;
    return name;
}

// Goes from the built name to an address through the registry group, then to the texture. Null
// comes back when there is no store, group or entry for it.
eng::Texture2D* PortraitPanel::LoadPortrait(std::int32_t id, bool alternate) const {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return nullptr;
    const RegistryGroup* group = registry.GetGroup(assetGroup);
    const std::string* address = group != nullptr ? group->Find(PortraitName(id, alternate)) : nullptr;
    return address != nullptr ? eng::Engine::Current().assets().LoadTexture(*address) : nullptr;
}

bool PortraitPanel::UsesAlternatePicture() {
    return ConfigManager::Instance().GetLanguageId() != 1;
}

// Searches the current roster snapshot for characterId. The roster keeps ownership of the result,
// so callers use it at once and do not store it.
const OwnedCharacter* PortraitPanel::FindCharacter() const {
    const CharacterScriptHelper::CharacterList* roster = CharacterScriptHelper::GetSnapshot();
    if (roster == nullptr)
        return nullptr;
    for (const auto& character : *roster)
        if (character != nullptr && character->GetCharacterId() == characterId)
            return character.get();
    return nullptr;
}

// Shows the portrait group at its baseline and loads the picture for characterId. False means
// there is no view or no roster character, and in the second case the previous picture stays. True
// does not promise a texture: if loading fails the image is set to none and the layout keeps its
// old size.
bool PortraitPanel::PreparePortrait() {
    if (!view)
        return false;
    view->ShowOnly(view->portraitGroup.get());
    ToBaseline(view->portraitRect.get());
    if (FindCharacter() == nullptr)
        return false;
    eng::Texture2D* texture = LoadPortrait(characterId, UsesAlternatePicture());
    // The layout takes the texture's own size, as the picture sizes may differ between characters.
    if (texture != nullptr && view->portraitLayout) {
        view->portraitLayout->preferredWidth = static_cast<float>(texture->width());
        view->portraitLayout->preferredHeight = static_cast<float>(texture->height());
    }
    if (view->portraitImage)
        view->portraitImage->set_texture(texture);
    return true;
}

// Both graphics get the same colour, which EnterPlateFadeIn reads from the first, so the second
// takes over the first one's hue as well as its alpha.
void PortraitPanel::ApplyTint() {
    for (eng::Graphic* graphic : {view->tintedFirst.get(), view->tintedSecond.get()})
        if (graphic != nullptr)
            graphic->set_color(tint);
}

eng::Routine PortraitPanel::HoldRoutine() {
    co_yield eng::WaitForSeconds{kHoldSeconds};
    Request(9);
}

// Brings the parts back to their baseline and zeroes the shared movement values, so the next
// sequence does not start from the positions of the last one.
void PortraitPanel::EnterClosed() {
    characterId = 0;
    if (view) {
        view->ShowOnly(nullptr);
        ToBaseline(view->bannerRect.get());
        ToBaseline(view->plateRect.get());
        ToBaseline(view->portraitRect.get());
    }
    startPosition = {};
    startX = startY = targetX = targetY = 0.0f;
}

void PortraitPanel::EnterPlateFadeIn() {
    if (!view)
        return;
    view->ShowOnly(view->plateGroup.get());
    ToBaseline(view->plateRect.get());
    const OwnedCharacter* character = FindCharacter();
    if (character == nullptr)
        return;
    UiExtensions::SetTextSafe(view->nameLabel.get(), character->GetName());
    if (view->plateCanvasGroup)
        view->plateCanvasGroup->set_alpha(0.0f);
    // Keeps the graphic's current red, green and blue and sets only the alpha to 0, so the fade
    // changes opacity and not hue.
    tint = view->tintedFirst ? view->tintedFirst->color() : eng::Color::white();
    tint.a = 0.0f;
    ApplyTint();
}

void PortraitPanel::UpdatePlateFadeIn() {
    if (!view)
        return;
    // The tint's alpha is the fade's only counter. It is capped at 1, and the canvas group and
    // both graphics follow it, so the fade also ends when any of these parts is missing.
    tint.a = std::min(1.0f, tint.a + Frame() * kFadePerSecond);
    if (view->plateCanvasGroup)
        view->plateCanvasGroup->set_alpha(tint.a);
    ApplyTint();
    if (tint.a >= 1.0f)
        Request(10);
}

void PortraitPanel::EnterPortraitFadeOut() {
    if (!PreparePortrait())
        return;
    if (view->portraitCanvasGroup)
        view->portraitCanvasGroup->set_alpha(1.0f);
    // PreparePortrait has just put the portrait on the baseline; here it is raised by its own
    // height, the position where the slide-up ends, and fades out from there.
    if (eng::RectTransform* rect = view->portraitRect.get()) {
        startX = rect->anchoredPosition().x;
        startY = HeightOf(rect);
        Place(rect, startX, startY);
    }
}

void PortraitPanel::UpdatePortraitFadeOut() {
    eng::CanvasGroup* group = view ? view->portraitCanvasGroup.get() : nullptr;
    // A missing canvas group counts as alpha 0, so the step ends at once instead of keeping the
    // panel busy.
    const float alpha = std::max(0.0f, (group != nullptr ? group->alpha() : 0.0f) - Frame() * kFadePerSecond);
    if (group != nullptr)
        group->set_alpha(alpha);
    if (alpha <= 0.0f)
        Request(10);
}

// Reads the position from the rectangle itself, so a slide continues from where the previous step
// left it. The rectangle must not be null; callers check it first.
void PortraitPanel::StartFrom(const eng::RectTransform* rect) {
    startPosition = rect->anchoredPosition();
    startX = startPosition.x;
    startY = startPosition.y;
}

void PortraitPanel::EnterPlateSlideDown() {
    eng::RectTransform* rect = view ? view->plateRect.get() : nullptr;
    if (rect == nullptr)
        return;
    StartFrom(rect);
    // The plate moves down by its own height: from y 0 with a height of 100 the target is -100.
    targetY = startY - HeightOf(rect);
}

void PortraitPanel::UpdatePlateSlideDown() {
    // Speed is in units per frame at the nominal rate, and the frame time scales it, so the slide
    // takes about the same time at any frame rate.
    startY -= Frame() * speed * kFramesPerSecond;
    if (startY < targetY)
        Request(10);
    else
        Place(view ? view->plateRect.get() : nullptr, startX, startY);
}

void PortraitPanel::EnterPortraitSlideUp() {
    eng::RectTransform* rect = view ? view->portraitRect.get() : nullptr;
    // An earlier fade-out leaves the portrait's group at alpha 0, and without this the slide would
    // be invisible.
    if (view && view->portraitCanvasGroup)
        view->portraitCanvasGroup->set_alpha(1.0f);
    if (rect == nullptr)
        return;
    StartFrom(rect);
    targetY = HeightOf(rect);
}

void PortraitPanel::UpdatePortraitSlideUp() {
    eng::RectTransform* rect = view ? view->portraitRect.get() : nullptr;
    startY += Frame() * speed * kFramesPerSecond;
    if (startY >= targetY) {
        // The last step lands on the target and not beyond it: from 95 with a step of 10 and a
        // target of 100, the portrait is placed at 100.
        Place(rect, startX, targetY);
        Request(10);
    } else {
        Place(rect, startX, startY);
    }
}

void PortraitPanel::EnterBannerSlideUp() {
    eng::RectTransform* rect = view ? view->bannerRect.get() : nullptr;
    if (rect == nullptr)
        return;
    StartFrom(rect);
    targetY = HeightOf(rect);
}

void PortraitPanel::UpdateBannerSlideUp() {
    startY += Frame() * speed * kFramesPerSecond;
    if (startY >= targetY) {
        Place(view ? view->bannerRect.get() : nullptr, startX, startY);
        Request(8);
    }
}

void PortraitPanel::EnterBannerSlideOut() {
    eng::RectTransform* rect = view ? view->bannerRect.get() : nullptr;
    if (rect == nullptr)
        return;
    StartFrom(rect);
    // Half the reference height plus half the banner's own: 1080 and 200 give 540 + 100 = 640. The
    // view was checked through the rectangle above, and a missing reference rectangle adds 0.
    targetY = HeightOf(view->referenceRect.get()) / 2.0f + HeightOf(rect) / 2.0f;
}

void PortraitPanel::UpdateBannerSlideOut() {
    // A fixed step a frame, as the slide-out has always run.
    startY += speed;
    // The step that reaches the target only requests the end and does not move the banner. From
    // 200 to 640 at speed 10, that is the 44th step.
    if (startY >= targetY)
        Request(10);
    else
        Place(view ? view->bannerRect.get() : nullptr, startX, startY);
}

}  // namespace game
