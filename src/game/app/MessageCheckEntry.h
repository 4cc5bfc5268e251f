#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class MessageCheckPage;

// The entry of the message key checker's scene, started without the title flow: the asset loader, the build
// variant and the service hub's providers, the registry table and master data; then the checker's page wakes
// and loads the fonts and the message tables; then the message window makes its views and the page opens.
// Closing the page ends the run. Main thread only.
class MessageCheckEntry : public eng::MonoBehaviour {
public:
    static constexpr const char* kReadyLine = "Message key checker: the keys are listed";

    // Inactive in the scene until the services are up.
    eng::Ref<MessageCheckPage> page;

    void Start() override;
    eng::Routine StartRoutine();
    bool IsReady() const { return ready_; }
    bool IsClosed() const { return closed_; }

    std::string TypeName() const override { return "MessageCheckEntry"; }

private:
    bool ready_ = false;
    bool closed_ = false;
};

}  // namespace game
