#pragma once

#include <cstdint>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

class MeasureProvider;

// The measurement event scripts start and stop: forwards to the build variant's measurement provider,
// taken from the service hub when the UI scene starts. Without a provider every operation does nothing and
// answers false or 0. Main thread only.
class MeasureService : public MonoSingleton<MeasureService> {
public:
    // Scene setting handed to the provider when it is set up.
    std::string setupValue;

    // Takes the provider (none when the variant has none) and sets it up with setupValue.
    void Initialize();
    void Begin();
    void End();
    bool IsActive() const;
    std::int32_t GetResult() const;

    std::string TypeName() const override { return "MeasureService"; }

private:
    MeasureProvider* provider_ = nullptr;
};

}  // namespace game
