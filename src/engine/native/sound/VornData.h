#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::vorn {

// The data formats of the sound engine stand-in: configuration bytes (handed to vornInitialize) and bank
// bytes (handed to vornCreateBank). Both are small UTF-8 texts, one statement per line:
//
//   # a comment; blank lines are skipped; a leading byte-order mark and CR line ends are accepted
//   vorn-config 1                       first statement of a configuration: magic and format version
//   category <id> <name>                a mixing category (ids and names unique)
//   preset <id> <name>                  an effect preset (ids and names unique)
//   event <id> <name>                   an event (listed by the event query, otherwise unused)
//   bus <index> <effects>               a bus and how many effect slots it carries (0-8); buses 0, 1, ...
//
//   vorn-bank 1 <sound|music>           first statement of a bank: magic, format version and bank kind
//   <kind> <name> <seconds> [loop] [key=value ...]
//                                       one playable item; items are numbered 0, 1, ... in file order, the
//                                       index the create calls take. A sound bank holds `sound` items, a
//                                       music bank `music` and `instrument` items. `seconds` is the play
//                                       length (a looped item needs more than 0); without `loop` the item
//                                       ends once it has played that long.
//   attributes: category=<id> (any item; the mixing category it plays in, none by default);
//               for music only: tempo=<beats per minute, 1-999, default 120>, sections=<a,b,...> (default
//               one section "main"), modes=<a,b,...> (default none), layers=<1-16, default 1).
//
// Names are 1 to 256 bytes without white space (a name of 256 bytes fills its record field without a
// terminating zero); section and mode names have 1 to 15 bytes and no comma. At most
// 1024 items, 64 categories, presets or events, and 64 KiB of text. Anything else is refused with a
// FormatException naming the line.
enum class VornBankKind { Sound, Music };
enum class VornItemKind { Sound, Music, Instrument };

struct VornBankItem {
    VornItemKind kind = VornItemKind::Sound;
    std::string name;
    double seconds = 0.0;
    bool loop = false;
    std::int32_t category = -1;
    std::int32_t tempo = 120;
    std::vector<std::string> sections;
    std::vector<std::string> modes;
    std::int32_t layers = 1;
};

struct VornBankContent {
    VornBankKind kind = VornBankKind::Sound;
    std::vector<VornBankItem> items;
};

struct VornNamedId {
    std::int32_t id = 0;
    std::string name;
};

struct VornConfiguration {
    std::vector<VornNamedId> categories;
    std::vector<VornNamedId> presets;
    std::vector<VornNamedId> events;
    std::vector<std::int32_t> busEffects;  // effect slots of bus 0, 1, ...
};

class VornData {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxItems = 1024;
    static constexpr std::size_t kMaxListed = 64;

    static VornBankContent ParseBank(std::string_view text);
    static VornConfiguration ParseConfiguration(std::string_view text);
    static const char* KindName(VornItemKind kind);
};

}  // namespace eng::vorn
