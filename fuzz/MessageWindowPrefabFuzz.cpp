// A message window prefab (ui/message_*.json), read as a layer and as a view; what it built is removed
// before the next input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/message/MessageWindowPrefab.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    static const eng::Ref<eng::GameObject> parent = eng::GameObject::CreateUI("PrefabParent");
    const std::string layout(fuzz::AsText(data, size));
    fuzz::Expecting(
        [&] { game::MessageWindowPrefab::CreateLayer(layout, parent->transform(), "fuzz_layer"); });
    fuzz::Expecting([&] { game::MessageWindowPrefab::CreateView(layout, parent->transform(), "fuzz_view"); });
    for (int child = parent->transform()->childCount() - 1; child >= 0; --child)
        eng::Object::DestroyImmediate(parent->transform()->GetChild(child)->gameObject());
    return 0;
}
