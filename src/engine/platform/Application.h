#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {

// The engine's platform ids; the two mobile ones are the touch platforms.
enum class RuntimePlatform { WindowsPlayer = 2, IPhonePlayer = 8, Android = 11, LinuxPlayer = 13 };

// How the device reaches the internet.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Engine-wide application state (Application is its static face).
struct ApplicationState {
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool quitRequested = false;
    // False stands for the editor's edit mode, where components exist without the frame loop running.
    bool isPlaying = true;
    // The host has no network of its own: web requests go to the web stand-in.
    NetworkReachability internetReachability = NetworkReachability::NotReachable;
    std::vector<std::string> openedUrls;
    ConsoleLogger consoleLogger;
    // The host is a desktop player unless its --platform says otherwise; tests set a mobile id to reach the
    // touch paths.
    RuntimePlatform platform = RuntimePlatform::WindowsPlayer;
};

// The running application: paths, frame rate, quitting.
class Application {
public:
    // Where the game writes its own files (saves, options, preferences).
    static std::string persistentDataPath();
    // The read-only data shipped with the game (asset bundles live here).
    static std::string streamingAssetsPath();
    static std::string dataPath();
    static int targetFrameRate();
    static void set_targetFrameRate(int value);
    static bool runInBackground();
    static void set_runInBackground(bool value);
    // True while the game runs (false without an engine). Tests set it to reach edit-mode paths.
    static bool isPlaying();
    static void set_isPlaying(bool value);
    // The desktop player unless the host or a test sets another.
    static RuntimePlatform platform();
    static void set_platform(RuntimePlatform value);
    // The operating system's language: English unless the host or a test sets another.
    static SystemLanguage systemLanguage();
    static void set_systemLanguage(SystemLanguage value);
    // Asks the host to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    // Not reachable unless the host or a test says otherwise.
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability value);
    // Recorded, never opened: the host has no browser.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
};

}  // namespace eng
