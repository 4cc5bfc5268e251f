// A sprite file (*.sprite.json) or a texture file (*.texture.json) of the data folder, read by the asset
// store as a load of its address reads it, or a face file (ui/faces/*.json) as the message window reads it:
// the first byte picks which (0 sprite, 1 texture, 2 face), the rest is the file. A sprite that reads is
// measured as the renderers measure it and cut from a sample texture; what loaded is released before the next
// input.
#include <cstddef>
#include <cstdint>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteBounds.h"
#include "game/ui/message/MessageWindow.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    static eng::AssetStore store(fuzz::ScratchFolder());
    static eng::Texture2D* const sheet =
        eng::Engine::Current().assets().LoadTexture("maps/emberford/terrain");
    const std::uint8_t* file = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 3) {
        case 0:
            fuzz::WriteFile(fuzz::ScratchFolder() / "fuzz.sprite.json", file, length);
            fuzz::Expecting([&] {
                eng::Sprite* sprite = store.LoadSprite("fuzz");
                if (sprite == nullptr)
                    return;
                eng::SpriteBounds(*sprite);
                sprite->uv();
                sprite->set_texture(sheet);
                sprite->uv();
            });
            break;
        case 1:
            fuzz::WriteFile(fuzz::ScratchFolder() / "fuzz.texture.json", file, length);
            fuzz::Expecting([&] { store.LoadTexture("fuzz"); });
            break;
        default:
            fuzz::Expecting(
                [&] { game::MessageWindow::ReadFaceRect(fuzz::AsText(file, length), "ui/faces/fuzz"); });
            break;
    }
    store.Release("fuzz");
    return 0;
}
