#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/event/visual/CutsceneScreen.h"

namespace cutscene_test {

// The screen prefab as the game's data builds it: a camera, a canvas scaler with a 1920-wide reference,
// the live and snapshot pictures at 1920 x 1080 and a backdrop.
inline void BuildScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<game::CutsceneScreen>();
    screen->screenCamera = root->AddComponent<eng::Camera>();
    screen->canvasScaler = root->AddComponent<eng::CanvasScaler>();
    screen->canvasScaler->referenceResolution = {1920.0f, 1080.0f};
    const auto picture = [root](const char* name) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(root->transform(), false);
        child->GetComponent<eng::RectTransform>()->set_sizeDelta({1920.0f, 1080.0f});
        return child;
    };
    screen->backdrop = picture("Backdrop")->AddComponent<eng::Image>();
    screen->liveImage = picture("Live")->AddComponent<eng::RawImage>();
    screen->snapshotImage = picture("Snapshot")->AddComponent<eng::RawImage>();
}

}  // namespace cutscene_test
