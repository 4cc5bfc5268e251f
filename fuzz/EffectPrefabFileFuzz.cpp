// A battle effect file (battle/effects/*.effect.txt): read, built as the asset store builds the effect's
// prefab (the effect root, its objects and their tracks), then set up on a target sprite and played for a
// few frames as a battle plays it. What it built is destroyed before the next input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "support/FuzzWorld.h"

namespace {

constexpr int kFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Engine();
    const fuzz::InputScope input = world.BeginInput();
    static const eng::Ref<game::BattleSpriteRenderer> target =
        eng::GameObject::Create("Target")->AddComponent<game::BattleSpriteRenderer>();
    const std::string text(fuzz::AsText(data, size));
    // Held by reference: a suppressed track destroys the effect itself.
    eng::Ref<eng::GameObject> root;
    fuzz::Expecting([&] {
        const game::EffectPrefabFile::Description description =
            game::EffectPrefabFile::Parse(text, "fuzz.effect.txt");
        root = eng::GameObject::Create("Effect");
        game::EffectPrefabFile::Build(description, root.get());
        auto* effect = root->GetComponent<game::EffectRoot>();
        effect->Setup(target.get(), {target.get()}, {}, 0, nullptr);
        for (int frame = 0; frame < kFrames && !effect->IsDone(); ++frame)
            world.host().RunFrame();
    });
    if (root)
        eng::Object::DestroyImmediate(root.get());
    return 0;
}
