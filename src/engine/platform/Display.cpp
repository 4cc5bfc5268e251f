#include "engine/platform/Display.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace eng {

int Display::systemWidth() {
    return Engine::Current().screen().displayWidth;
}

int Display::systemHeight() {
    return Engine::Current().screen().displayHeight;
}

}  // namespace eng
