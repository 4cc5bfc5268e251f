#pragma once

#include <map>
#include <string>

#include "engine/core/Coroutine.h"

namespace eng {
class Font;
}

namespace game {

// Loads enciphered font bundles from the streaming-assets folder into one dictionary of fonts by their own
// names; the first bundle to bring a name keeps it. A bundle that is missing, does not decipher or does not
// read is one warning naming it; the fonts loaded so far stay.
class FontBundleLoader {
public:
    static constexpr const char* kBundlePrefix = "fonts_";
    static constexpr const char* kBundleSuffix = ".bundle";

    // The bundle name of a language: the prefix and the language's lower-case name.
    static std::string BundleName(std::int32_t language);
    // The bundle's file: the streaming-assets folder, the name and the suffix.
    static std::string BundlePath(const std::string& name);

    eng::Routine LoadRoutine(std::string name);

    const std::map<std::string, eng::Font*>& Fonts() const { return fonts_; }
    // The bundles read so far (a bundle loaded twice counts twice).
    int BundlesRead() const { return bundlesRead_; }

private:
    std::map<std::string, eng::Font*> fonts_;
    int bundlesRead_ = 0;
};

}  // namespace game
