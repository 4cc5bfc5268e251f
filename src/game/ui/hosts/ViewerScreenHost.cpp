/*
 * Keeps one viewer screen for its callers and passes their requests on. A load waits for the
 * prefab, attaches a copy through Attach, then sets the screen up and resets it to closed.
 * Afterwards Open and Close throw when there is no screen, while Tick and IsOpen accept its
 * absence, so they can run before a load or after a failed one.
 */
#include "game/ui/hosts/ViewerScreenHost.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"

#include "game/system/assets/NamedPrefab.h"
#include "game/ui/hosts/IViewerScreen.h"

namespace game {

IViewerScreen* ViewerScreenHost::screen() const {
    return screenObject_ ? screen_ : nullptr;
}

IViewerScreen& ViewerScreenHost::Required() const {
    if (screen() == nullptr)
        throw eng::NullReferenceException("ViewerScreenHost: no screen is loaded");
    return *screen_;
}

IViewerScreen* ViewerScreenHost::Attach(eng::GameObject* made) {
    auto* found = made != nullptr ? made->GetComponent<IViewerScreen>() : nullptr;
    // The reference is kept only with a screen found, so screen() never pairs a live object with a
    // null or older pointer.
    screenObject_ = found != nullptr ? made : nullptr;
    screen_ = found;
    return found;
}

eng::Routine ViewerScreenHost::LoadRoutine() {
    auto ok = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, ok);
    if (!*ok)
        co_return;
    IViewerScreen* loaded = Attach(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent->gameObject()));
    if (loaded == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: the prefab {}/{} holds no viewer screen", TypeName(), kPrefabGroup, kPrefabKey));
        co_return;
    }
    loaded->SetUp();
    loaded->Reset();
    co_yield nullptr;
}

eng::Routine ViewerScreenHost::LoadRoutineWith(std::function<void()> done) {
    // Cleared before the wait, so a second load does not read as finished while it is still
    // running.
    loaded_ = false;
    co_yield LoadRoutine();
    loaded_ = true;
    if (done)
        done();
}

void ViewerScreenHost::Open(std::any data, std::int32_t value) {
    Required().Open(std::move(data), value);
}

void ViewerScreenHost::Close() {
    Required().Close();
}

void ViewerScreenHost::Tick() {
    if (screen() != nullptr)
        screen_->Tick();
}

bool ViewerScreenHost::IsOpen() const {
    return screen() != nullptr && screen_->IsShown();
}

}  // namespace game
