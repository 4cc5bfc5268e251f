// The sample's start-up notice description: a JSON object with the sequence's settings and a list of notice
// entries, built into a prefab root.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/app/SampleNoticePrefab.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    eng::GameObject* root = eng::GameObject::CreateUI("NoticeRoot");
    const std::string text(fuzz::AsText(data, size));
    fuzz::Expecting([&] { game::SampleNoticePrefab::BuildFromText(root, text); });
    eng::Object::DestroyImmediate(root);
    return 0;
}
