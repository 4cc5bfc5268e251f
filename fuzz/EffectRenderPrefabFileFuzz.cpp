// An effect render file: the JSON description of an effect the field renders off-screen (its camera size,
// animator state and particle parts), built into a prefab root.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "game/field/actors/EffectRenderPrefabFile.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    eng::GameObject* root = eng::GameObject::Create("EffectRoot");
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::EffectRenderPrefabFile::BuildFromText(root, text); });
    game::EffectRenderPrefabFile::DestroyBuilt(root);
    return 0;
}
