/*
 * Owns the texture a cut-scene is drawn into and puts it on the screen. Setup must run first: it
 * creates renderTexture, which liveImage displays and CrossFadeRoutine copies. Show and Hide
 * switch the object, the target of screenCamera and the clear mode of the UI camera together, so
 * that one undoes the other. liveImage and snapshotImage are sized and moved as a pair, which
 * keeps the frozen frame aligned with the live one.
 */
#include "game/event/visual/CutsceneScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"

namespace game {

namespace {

// The width-to-height ratio between 16:9 and 21:9, as the game stores it.
constexpr float kRatioSpan = 0.55555546f;
constexpr float kRatio16x9 = 1.7777778f;

eng::RectTransform* RectOf(eng::Component* component) {
    return component->gameObject()->GetComponent<eng::RectTransform>();
}

bool IsWiderThan16x9() {
    // Multiplying across keeps this in integers: 1920x1080 gives 17280 on both sides, so exact
    // 16:9 does not count as wider.
    return eng::Screen::width() * 9 > eng::Screen::height() * 16;
}

void SetUiCameraClear(eng::CameraClearFlags flags) {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return;
    if (eng::Camera* camera = CameraManager::Instance()->GetCamera02().get())
        camera->clearFlags = flags;
}

}  // namespace

void CutsceneScreen::Setup() {
    snapshotImage->gameObject()->SetActive(false);
    eng::RenderTextureDescriptor descriptor;
    descriptor.width = kTextureWidth;
    descriptor.height = kTextureHeight;
    descriptor.graphicsFormat = eng::RenderTexture::kDefaultFormat;
    descriptor.depthBufferBits = 24;
    renderTexture = eng::RenderTexture::Create(descriptor, "CutsceneScreen");
    liveImage->set_texture(renderTexture.get());
    if (!ScreenManager::IsWiderThan21x9())
        return;
    // Screen height in canvas units, then the width of a 21:9 area that high. With a reference
    // width of 1920 on 3440x1440, 1440 * 1920 / 3440 is about 804 and the width about 1875. The
    // height below is 9/16 of it, about 1055, so the picture stays 16:9.
    const float width = static_cast<float>(eng::Screen::height()) *
                        (canvasScaler->referenceResolution.x / static_cast<float>(eng::Screen::width())) /
                        9.0f * 21.0f;
    const eng::Vector2 size{width, width * 0.0625f * 9.0f};
    for (eng::RawImage* image : {liveImage.get(), snapshotImage.get()})
        if (eng::RectTransform* rect = RectOf(image))
            rect->set_sizeDelta(size);
}

void CutsceneScreen::Show() {
    gameObject()->SetActive(true);
    screenCamera->set_targetTexture(ScreenManager::Instance().GetLayerTexture(0));
    SetUiCameraClear(eng::CameraClearFlags::Nothing);
}

void CutsceneScreen::Hide() {
    gameObject()->SetActive(false);
    screenCamera->set_targetTexture(nullptr);
    SetUiCameraClear(eng::CameraClearFlags::SolidColor);
}

void CutsceneScreen::SetBackdropColor(const eng::Color& colour) {
    backdrop->set_color(colour);
}

// Changes only what liveImage displays; renderTexture is kept, and the cross-fade still takes its
// frozen frame from there.
void CutsceneScreen::SetLiveTexture(eng::Texture* texture) {
    liveImage->set_texture(texture);
}

eng::Texture* CutsceneScreen::GetLiveTexture() const {
    return liveImage ? liveImage->texture() : nullptr;
}

// The move starts from the current position, so repeated calls add up. Between the two ratios dy
// grows linearly: at 2:1, (2 - 1.7778) / 0.5556 is 0.4, so a dy of 10 moves the pictures by 4.
void CutsceneScreen::SetVerticalOffset(float dy) {
    if (!IsWiderThan16x9())
        return;
    if (!ScreenManager::IsWiderThan21x9())
        dy *= (static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height()) -
               kRatio16x9) /
              kRatioSpan;
    for (eng::RawImage* image : {liveImage.get(), snapshotImage.get()})
        if (eng::RectTransform* rect = RectOf(image)) {
            const eng::Vector2 at = rect->anchoredPosition();
            rect->set_anchoredPosition({at.x, at.y - dy});
        }
}

eng::Routine CutsceneScreen::CrossFadeRoutine(float seconds) {
    eng::Ref<eng::RenderTexture> copy(
        eng::RenderTexture::Create(renderTexture->descriptor(), "CutsceneSnapshot"));
    // Copied before the first yield, so later drawing into renderTexture cannot change the frozen
    // frame.
    eng::Graphics::Blit(renderTexture.get(), copy.get());
    snapshotImage->set_texture(copy.get());
    snapshotImage->gameObject()->SetActive(true);
    eng::Color fade{1.0f, 1.0f, 1.0f, 0.0f};
    float elapsed = 0.0f;
    // The first pass has elapsed at 0, so the live picture starts fully transparent. A duration of
    // 0 or less skips the loop, and with it the division.
    while (elapsed < seconds) {
        fade.a = eng::Mathf::Lerp(0.0f, 1.0f, elapsed / seconds);
        liveImage->set_color(fade);
        co_yield nullptr;
        elapsed += eng::Time::deltaTime();
    }
    liveImage->set_color(eng::Color::white());
    // The opaque live picture gets a frame before the snapshot beneath it is switched off.
    co_yield nullptr;
    snapshotImage->gameObject()->SetActive(false);
    snapshotImage->set_texture(nullptr);
    if (copy) {
        copy->Release();
        eng::Object::Destroy(copy.get());
    }
}

void CutsceneScreen::OnDestroy() {
    if (liveImage)
        liveImage->set_texture(nullptr);
    if (renderTexture) {
        renderTexture->Release();
        eng::Object::Destroy(renderTexture.get());
    }
}

}  // namespace game
