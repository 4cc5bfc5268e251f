#include "game/field/view/FieldCapture.h"

#include "engine/core/Engine.h"

namespace game {

FieldCapture& FieldCapture::Instance() {
    return eng::Engine::Current().Service<FieldCapture>();
}

}  // namespace game
