/*
 * Frees assets on request and hands out the built-in font, which is held per engine and made on
 * first use. The bulk unload is only scheduled by the call.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Font.h"

namespace eng {

namespace {

struct BuiltinFonts {
    Ref<Font> font;
};

}  // namespace

Font* Resources::GetBuiltinFont(const std::string& name) {
    if (name != kBuiltinFontName)
        return nullptr;
    BuiltinFonts& fonts = Engine::Current().Service<BuiltinFonts>();
    if (!fonts.font)
        fonts.font = Font::Create(kBuiltinFontName);
    return fonts.font.get();
}

void Resources::UnloadAsset(Object* asset) {
    if (asset == nullptr)
        return;
    // When the font was never made, the Ref is null and cannot equal the non-null asset.
    if (const BuiltinFonts& fonts = Engine::Current().Service<BuiltinFonts>(); fonts.font.get() == asset)
        return;
    Object::Destroy(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    // Reference counts are read when this runs, not when it is scheduled. Capturing op keeps the
    // operation alive until then.
    Engine::Current().ScheduleCompletion(op, 0, [op] {
        AssetStore& store = Engine::Current().assets();
        for (const std::string& address : store.LoadedAddresses()) {
            if (Addressables::ReferenceCount(address) == 0)
                store.Release(address);
        }
        op->Complete();
    });
    return op;
}

}  // namespace eng
