#pragma once

#include <map>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/native/sound/VornTypes.h"

namespace game {

class SoundEngine;

// One bank loaded by the bank registry: the copy of the bank asset's bytes the engine reads (it lives as long
// as the bank), the engine's bank and every sound the registry created from it.
struct BankData {
    void* memoryBlock = nullptr;
    eng::vorn::VornHandle bankHandle = 0;
    std::vector<eng::vorn::VornHandle> soundlist;
};

// Banks loaded straight from bank assets and played whole, beside the sound engine component on the same
// object. The asset's name tells how its first item is played: a sound bank's as a sound, a music bank's as
// music or, when the first item is no piece of music, as an instrument. Main thread only.
class SoundBankRegistry : public eng::MonoBehaviour {
public:
    static constexpr const char* kSoundBankSuffix = ".sound";
    static constexpr const char* kMusicBankSuffix = ".music";

    // The engine component on the same object, looked up again while it is missing.
    SoundEngine* GetEngine();
    // Starts the engine through its component; false (and nothing changed) without one. Answers whether the
    // engine runs.
    bool Initialize();
    // Destroys every bank, frees their bytes and stops the engine; only after Initialize saw it running.
    void Release();
    // Loads the asset's bank when it is not loaded yet and plays its first item.
    void PlayBank(eng::TextAsset* asset);
    // True as soon as one sound created from the asset's bank plays; false for an asset not loaded here.
    bool IsBankPlaying(eng::TextAsset* asset) const;
    // Destroys the asset's bank and frees its bytes, without stopping its sounds first; false for an asset
    // not loaded here.
    bool UnloadBank(eng::TextAsset* asset);

    eng::Ref<SoundEngine> engine;
    // By the asset's instance id.
    std::map<int, BankData> banks;
    bool initialized = false;
};

}  // namespace game
