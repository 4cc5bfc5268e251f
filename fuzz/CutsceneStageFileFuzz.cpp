// A cut-scene stage file: one statement a line (timeline, animation, children), built into a prefab root.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/event/visual/CutsceneStageFile.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    eng::GameObject* root = eng::GameObject::Create("StageRoot");
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::CutsceneStageFile::BuildFromText(root, text); });
    eng::Object::DestroyImmediate(root);
    return 0;
}
