#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Object;
}

namespace game {

// The asset a request for the asset screen names: its registry group and name, whether it is loaded, and a
// callback it runs (with its group and name) once its load ends.
class IScreenAssetSource {
public:
    virtual ~IScreenAssetSource() = default;
    virtual bool IsLoaded() const = 0;
    virtual std::string GetGroup() const = 0;
    virtual std::string GetName() const = 0;
    virtual void SetLoadedCallback(
        std::function<void(const std::string& group, const std::string& name)>) = 0;
};

// What the asset screen is opened for: the asset and whatever the opener hands the screen with it.
struct AssetScreenRequest {
    std::shared_ptr<IScreenAssetSource> asset;
    std::any data;
};

// The asset screen as its host drives it. The screen's component implements it.
class IAssetScreen {
public:
    virtual ~IAssetScreen() = default;
    // Builds its states.
    virtual void Initialize() = 0;
    // The asset is null when the loader does not hold it.
    virtual void Open(eng::Object* asset, const AssetScreenRequest& request) = 0;
    // One frame of the screen, driven by its host.
    virtual void Tick() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace game
