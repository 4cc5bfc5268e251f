/*
 * Runs a banner's text through a small state machine whose steps drive the alpha of a canvas
 * group. Setup only stores values and Play only requests state 1; the next UpdateBanner makes the
 * change, and entering state 1 applies the stored values to the label. The update actions do not
 * switch state themselves but write requestedState_, which UpdateBanner compares with the current
 * key once they return. Initialize must run first, since it builds the machine and resets the
 * request.
 */
#include "game/ui/managers/FadeTextBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Used at construction and again on entering idle, so both start from the same defaults with the
// table's normal text colour.
FadeTextBanner::Settings InitialSettings() {
    FadeTextBanner::Settings settings;
    settings.colour = UiColorTable::Get(UiColorTable::kNormalText);
    return settings;
}
}  // namespace

FadeTextBanner::FadeTextBanner() : settings_(InitialSettings()) {}

FadeTextBanner* FadeTextBanner::Build(eng::GameObject* root) {
    auto* shown = root->AddComponent<FadeTextBanner>();
    shown->parts.group = root->AddComponent<eng::CanvasGroup>();
    eng::GameObject* labelObject = eng::GameObject::CreateUI("Label");
    labelObject->transform()->SetParent(root->transform(), false);
    shown->parts.label = labelObject->AddComponent<eng::Text>();
    shown->parts.pivot = {0.5f, 0.5f};
    shown->parts.alternatePivot = {0.5f, 0.0f};
    return shown;
}

// A Play made before this call is lost, because the request goes back to 0 here.
void FadeTextBanner::Initialize() {
    UiViewUtil::ResetLabel(parts.label.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(parts.label.get(), true);
    SetupStates();
    states_->ChangeState(0);
    requestedState_ = 0;
}

void FadeTextBanner::SetupStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // Entering idle discards what Setup stored, so Setup has to come after Initialize or Reset and
    // before the update that enters state 1.
    states_->AddState(0, [this] {
        settings_ = InitialSettings();
        UiExtensions::SetTextSafe(parts.label.get(), "");
    });
    states_->AddState(
        1,
        [this] {
            eng::Text* label = parts.label.get();
            UiExtensions::SetTextSafe(label, settings_.text);
            if (eng::Alive(label)) {
                label->set_fontSize(settings_.fontSize);
                label->set_color(UiColorTable::Unpack(settings_.colour));
                if (auto* rect = dynamic_cast<eng::RectTransform*>(label->transform()))
                    rect->set_pivot(settings_.useAlternatePosition ? parts.alternatePivot : parts.pivot);
                label->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
                label->transform()->set_localPosition({settings_.offsetX, settings_.offsetY, 0.0f});
            }
            SetAlpha(0.0f);
        },
        [this] {
            // Handled apart because the step below divides by the duration. With a fade of 0.5
            // seconds and frames of 0.25, each update adds 0.5 and the second one requests state
            // 2.
            if (settings_.fadeInSeconds == 0.0f) {
                requestedState_ = 2;
                return;
            }
            SetAlpha(Alpha() + eng::Time::deltaTime() / settings_.fadeInSeconds);
            if (Alpha() >= 1.0f)
                requestedState_ = 2;
        });
    states_->AddState(
        2,
        [this] {
            holdStart_ = eng::Time::timeSinceLevelLoad();
            // Full alpha is set here too, since a skipped fade-in leaves it at 0.
            SetAlpha(1.0f);
        },
        [this] {
            // A hold of 2.5 seconds begun at 12.0 ends at the first update at or after 14.5.
            if (eng::Time::timeSinceLevelLoad() - holdStart_ >= settings_.holdSeconds)
                requestedState_ = 3;
        });
    states_->AddState(3, nullptr, [this] {
        if (settings_.fadeOutSeconds == 0.0f) {
            requestedState_ = 4;
            return;
        }
        SetAlpha(Alpha() - eng::Time::deltaTime() / settings_.fadeOutSeconds);
        if (Alpha() <= 0.0f)
            requestedState_ = 4;
    });
    // Settings and text are kept, so Play from done repeats the same banner without a new Setup.
    states_->AddState(4, [this] { SetAlpha(0.0f); });
}

void FadeTextBanner::Reset() {
    UiExtensions::SetTextSafe(parts.label.get(), "");
    if (states_ != nullptr)
        states_->ChangeState(0);
    requestedState_ = 0;
}

void FadeTextBanner::Setup(const std::string& text, std::int32_t fontSize, std::uint32_t colour,
                           float fadeInSeconds, float fadeOutSeconds, float holdSeconds,
                           bool useAlternatePosition, float offsetX, float offsetY) {
    settings_.text = text;
    settings_.fontSize = fontSize;
    settings_.colour = colour;
    settings_.fadeInSeconds = fadeInSeconds;
    settings_.fadeOutSeconds = fadeOutSeconds;
    settings_.holdSeconds = holdSeconds;
    settings_.useAlternatePosition = useAlternatePosition;
    settings_.offsetX = offsetX;
    settings_.offsetY = offsetY;
}

void FadeTextBanner::Play() {
    const std::int32_t state = CurrentState();
    if (state == 0 || state == 4)
        requestedState_ = 1;
}

// Makes at most one state change per call; a state entered now gets its first update in the next
// call.
void FadeTextBanner::UpdateBanner() {
    if (states_ == nullptr)
        return;
    states_->Update();
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

// The request counts as well, so the banner is busy straight after Play, before an update has
// entered state 1.
bool FadeTextBanner::IsBusy() const {
    const std::int32_t state = CurrentState();
    return (state >= 1 && state <= 3) || (requestedState_ >= 1 && requestedState_ <= 3);
}

bool FadeTextBanner::IsDone() const {
    return CurrentState() == 4 || requestedState_ == 4;
}

std::int32_t FadeTextBanner::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

void FadeTextBanner::SetAlpha(float alpha) {
    if (eng::CanvasGroup* group = parts.group.get())
        group->set_alpha(alpha);
}

// Without a group this reads 0, so a timed fade-out ends at its first update.
float FadeTextBanner::Alpha() const {
    const eng::CanvasGroup* group = parts.group.get();
    return group != nullptr ? group->alpha() : 0.0f;
}

}  // namespace game
