/*
 * A static front over the current engine: each call looks the engine up again, so values belong to
 * that engine and change with it. Most live in its ApplicationState, while the language sits in a
 * separate service and the paths derive from the engine's roots. Setters only store a value for
 * other code to read.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
ApplicationState& State() {
    return Engine::Current().application();
}
std::string Normalised(const std::filesystem::path& p) {
    // Works on the text alone, without touching the disk, and gives forward slashes:
    // "data/./x/../y" becomes "data/y".
    return p.lexically_normal().generic_string();
}
}  // namespace

std::string Application::persistentDataPath() {
    return Normalised(Engine::Current().persistentRoot());
}
std::string Application::streamingAssetsPath() {
    return Normalised(Engine::Current().config().dataRoot / "StreamingAssets");
}
std::string Application::dataPath() {
    return Normalised(Engine::Current().config().dataRoot);
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::set_targetFrameRate(int value) {
    State().targetFrameRate = value;
}
bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::set_runInBackground(bool value) {
    State().runInBackground = value;
}
bool Application::isPlaying() {
    // Uses the lookup that may return null, so this can be asked before an engine exists; the
    // setter has no such check.
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr && engine->application().isPlaying;
}
void Application::set_isPlaying(bool value) {
    State().isPlaying = value;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::set_platform(RuntimePlatform value) {
    State().platform = value;
}
SystemLanguage Application::systemLanguage() {
    return Engine::Current().Service<SystemLanguageState>().language;
}
void Application::set_systemLanguage(SystemLanguage value) {
    Engine::Current().Service<SystemLanguageState>().language = value;
}
void Application::Quit() {
    // Only raises a flag, so the caller carries on running after this returns.
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}
NetworkReachability Application::internetReachability() {
    return State().internetReachability;
}
void Application::set_internetReachability(NetworkReachability value) {
    State().internetReachability = value;
}
void Application::OpenURL(const std::string& url) {
    State().openedUrls.push_back(url);
}
const std::vector<std::string>& Application::openedUrls() {
    // Refers to the live list in call order, repeats included; a later OpenURL may invalidate
    // iterators into it.
    return State().openedUrls;
}

}  // namespace eng
