#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// The in-game web page view on a platform without one: it keeps the page callbacks and the screen margins
// its owner gives it, says once that there is no web view, and loads nothing. Main thread only.
class WebViewShim {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* kUnavailableLine =
        "WebViewShim: the web view is not available on this platform";

    // Keeps the five callbacks and writes the error line.
    void Init(Callback a, Callback b, Callback c, Callback d, Callback e);
    // The edges of the owner's view rectangle in screen coordinates.
    void SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // Loads nothing; answers whether there was an address to load.
    bool LoadUrl(const std::string& address) const { return !address.empty(); }
    void SetVisible(bool value) { visible_ = value; }
    bool IsVisible() const { return visible_; }

    // True when either text is empty or absent.
    static bool IsEitherEmpty(const std::optional<std::string>& first,
                              const std::optional<std::string>& second);

    // Callback A gets the text URL-unescaped; B to E as it is. A callback that was never set is skipped.
    void CallA(const std::string& text) const;
    void CallB(const std::string& text) const { Call(callbackB_, text); }
    void CallC(const std::string& text) const { Call(callbackC_, text); }
    void CallD(const std::string& text) const { Call(callbackD_, text); }
    void CallE(const std::string& text) const { Call(callbackE_, text); }

    std::int32_t GetLeft() const { return left_; }
    std::int32_t GetTop() const { return top_; }
    std::int32_t GetRight() const { return right_; }
    std::int32_t GetBottom() const { return bottom_; }

private:
    static void Call(const Callback& callback, const std::string& text) {
        if (callback)
            callback(text);
    }

    Callback callbackA_;
    Callback callbackB_;
    Callback callbackC_;
    Callback callbackD_;
    Callback callbackE_;
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    std::int32_t right_ = 0;
    std::int32_t bottom_ = 0;
    bool visible_ = false;
};

}  // namespace game
