#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace game {

class StoredLocationList;

// The service the location command hands the stored locations to, with four values. What the service does
// with them is its own; this one keeps the last request (and writes it to the general log) and nothing
// more. One instance per engine; main thread only.
class LocationService {
public:
    struct Request {
        std::size_t locationCount = 0;
        std::int32_t a = 0;
        std::int32_t b = 0;
        std::int32_t c = 0;
        std::int32_t d = 0;
    };

    static LocationService& Instance();

    void Handle(const StoredLocationList& locations, std::int32_t a, std::int32_t b, std::int32_t c,
                std::int32_t d);
    const std::optional<Request>& GetLastRequest() const { return last_; }

private:
    std::optional<Request> last_;
};

}  // namespace game
