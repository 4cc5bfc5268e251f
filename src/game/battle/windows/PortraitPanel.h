#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/windows/PortraitPanelView.h"
#include "game/core/StateMachine.h"

namespace eng {
class RectTransform;
class Texture2D;
}  // namespace eng

namespace game {

class OwnedCharacter;

// A panel with a name plate, a portrait and a banner, played as one of five short sequences: the plate
// fading in (0), the portrait fading out (1), the plate sliding down (2), the portrait sliding up (3), and
// the banner sliding up, holding for four seconds and sliding out (4). States 0 to 10: 0 closed, 10 done,
// the rest the steps of the sequences. The owner drives the frames through Update (the frame loop does not,
// so a panel its owner forwards to never runs twice a frame); the banner's hold runs in the engine's time.
// A character the roster does not hold leaves the name and the picture as they were. Main thread only.
class PortraitPanel : public eng::MonoBehaviour {
public:
    static constexpr float kFadePerSecond = 0.3f;
    static constexpr float kHoldSeconds = 4.0f;
    // The rectangle slides run at speed × 60 units a second (the banner's slide-out at speed a frame).
    static constexpr float kFramesPerSecond = 60.0f;

    // Where the portrait pictures are, and how a character id becomes a picture name: the format's "{}"
    // is replaced by the id; the suffix marks the alternate picture. Game data, set by the owner.
    std::string assetGroup;
    std::string portraitNameFormat = "{}";
    std::string alternateSuffix;
    // The characters that have an alternate picture.
    std::vector<std::int32_t> alternateIds{1, 2, 3, 6, 8};
    StateMachine<std::int32_t> stateMachine;
    std::int32_t requestedState = 0;
    eng::Ref<PortraitPanelView> view;
    std::int32_t characterId = 0;
    eng::Vector2 startPosition{};
    float startX = 0.0f;
    float startY = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float speed = 3.0f;
    eng::Color tint{};

    // The view reset with its label shown, the states built, closed with nothing pending; the frame loop
    // stops calling Update.
    void Setup();
    // Shows the view object and starts the sequence (0 to 4) for the character at once; another number
    // starts nothing.
    void Show(std::int32_t sequence, std::int32_t id);
    void Hide();
    void Update() override;
    // A sequence is running or about to (a pending request for 1 to 9); the banner's hold (state 8) is not
    // busy.
    bool IsBusy() const;
    // The character's picture from the asset group (the alternate one when asked for and the character has
    // one); null when the group or the picture is not there.
    eng::Texture2D* LoadPortrait(std::int32_t id, bool alternate) const;
    std::string PortraitName(std::int32_t id, bool alternate) const;
    // The alternate pictures are for every language but code 1.
    static bool UsesAlternatePicture();

    // The window operations the panel's loader forwards.
    void Init() { Setup(); }
    void Open(std::int32_t sequence, std::int32_t id) { Show(sequence, id); }
    void Close() { Hide(); }

private:
    void BuildStates();
    // Every slide starts where the rect is.
    void StartFrom(const eng::RectTransform* rect);
    eng::GameObject* ViewObject();
    void Request(std::int32_t state) { requestedState = state; }
    // The first character of the event roster with the panel's character id; null when none.
    const OwnedCharacter* FindCharacter() const;
    // The portrait group alone at (its x, 0), the character's picture loaded and sized; false when the
    // roster does not hold the character.
    bool PreparePortrait();
    void ApplyTint();
    eng::Routine HoldRoutine();

    void EnterClosed();
    void EnterPlateFadeIn();
    void UpdatePlateFadeIn();
    void EnterPortraitFadeOut();
    void UpdatePortraitFadeOut();
    void EnterPlateSlideDown();
    void UpdatePlateSlideDown();
    void EnterPortraitSlideUp();
    void UpdatePortraitSlideUp();
    void EnterBannerSlideUp();
    void UpdateBannerSlideUp();
    void EnterBannerSlideOut();
    void UpdateBannerSlideOut();

    eng::Coroutine hold_;
};

}  // namespace game
