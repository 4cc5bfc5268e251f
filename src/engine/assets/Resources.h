#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace eng {

class Font;
class Object;

// Engine-wide asset housekeeping.
class Resources {
public:
    // Frees, in the async phase of the current frame, every asset of the asset store that the addressable
    // asset system holds no reference on. An asset read straight from the store is not a reference: its
    // reader uses it at once or reads it again, and a freed asset reads as null through Ref. The operation
    // completes once the assets are freed.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // The name of the engine's one built-in font.
    static constexpr const char* kBuiltinFontName = "BuiltinSans.ttf";
    // The built-in font of that name (the same object for the engine's life); null for any other name.
    static Font* GetBuiltinFont(const std::string& name);
    // Frees one asset the game made or loaded outside the addressable system (a font from a bundle). The
    // built-in font is never freed; null does nothing.
    static void UnloadAsset(Object* asset);
};

}  // namespace eng
