#pragma once

#include <string>

namespace game {

// The one settings place of the stored-file cipher's secrets: the password and salt shared by every save,
// the options file, the system data file and the asset bundles, and the key-derivation iteration count.
// Configuration may replace the password and salt; the engine's static reset restores the built-in pair.
// Never log, print or store these values in the clear.
class StoredFileSecrets {
public:
    static std::string Password();
    static std::string Salt();
    // Fixed by the stored-file format: files written with another count would not read back.
    static int Iterations();

    // Throws eng::ArgumentException when the salt is shorter than 8 bytes in UTF-8 (the cipher's minimum),
    // so a bad configuration fails where it is set and not at the first save.
    static void SetOverride(std::string password, std::string salt);
    static void ClearOverride();
};

}  // namespace game
