#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"

namespace screen_sound_test {

// What start-up gives the scripts that fade the screen and play music: the screen fader over a full-screen
// image, covered as the field leaves it before an arrival event, and the sound object woken with the
// sample's configuration.
inline void AddScreenFaderAndSound(eng::Engine& engine) {
    eng::GameObject* canvas = eng::GameObject::CreateUI("FaderCanvas");
    eng::GameObject* cover = eng::GameObject::CreateUI("ScreenCover");
    cover->transform()->SetParent(canvas->transform(), false);
    auto* fader = cover->AddComponent<game::UiFader>();
    fader->graphic = cover->AddComponent<eng::Image>();
    fader->Init();
    fader->CrossFadeToColor(0.0f);

    eng::GameObject* holder = eng::GameObject::Create("Sound");
    holder->SetActive(false);
    holder->AddComponent<game::SoundEngine>()->configurationAsset =
        engine.assets().LoadText("sound/engine_config");
    holder->AddComponent<game::SoundBankRegistry>();
    game::SoundManager* sound = holder->AddComponent<game::SoundManager>();
    holder->SetActive(true);
    sound->Initialize();
}

}  // namespace screen_sound_test
