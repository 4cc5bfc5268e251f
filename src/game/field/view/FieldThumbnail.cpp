#include "game/field/view/FieldThumbnail.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "game/core/log/Log.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/TextureUtil.h"

namespace game {

std::string FieldThumbnail::Capture() {
    try {
        eng::Texture2D* picture = ScreenManager::Instance().CaptureScreen();
        const std::string text = TextureUtil::ToBase64Png(picture);
        Log::Instance().Write(LogLevel::General, fmt::format("The save's thumbnail is {} x {}",
                                                             picture->width(), picture->height()));
        eng::Object::Destroy(picture);
        return text;
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format(
            "The screen cannot be captured for the save ({}); the thumbnail is blank", error.what()));
        return SaveManager::BlankThumbnail();
    }
}

void FieldThumbnail::Install() {
    SaveGameHooks::Current().captureThumbnail = [] { return Capture(); };
}

}  // namespace game
