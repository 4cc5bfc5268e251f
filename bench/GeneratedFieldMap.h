#pragma once

// The generated field map the map benchmarks share: 256 x 256 tiles with four tile layers, a collision part
// and 1,000 type-6 objects, as the documents of a map group; and the time their parse takes, the measure the
// map benchmarks give their figures in.

#include <algorithm>
#include <chrono>
#include <string>

#include "game/field/map/MapDocumentReader.h"

namespace bench_map {

constexpr int kSize = 256;

inline std::string Cells(int layer) {
    std::string data;
    data.reserve(kSize * kSize * 3);
    for (int i = 0; i < kSize * kSize; ++i) {
        if (i > 0)
            data += ',';
        data += std::to_string((i * 7 + layer) % 5 == 0 ? 0 : 1 + (i + layer) % 9);
    }
    return data;
}

inline std::string Layer(int id, const std::string& name, const std::string& data) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","type":"tilelayer","width":256,"height":256,"data":[)" + data + "]}";
}

struct Documents {
    std::string tiles;
    std::string collision;
    std::string objects;
};

inline const Documents& Generated() {
    static const Documents documents = [] {
        Documents d;
        const char* names[] = {"ground", "middle", "upper", "top"};
        std::string layers;
        for (int i = 0; i < 4; ++i)
            layers += (i > 0 ? "," : "") + Layer(i + 1, names[i], Cells(i));
        d.tiles =
            R"({"width":256,"height":256,"tilewidth":16,"tileheight":16,"tilesets":[{"firstgid":1,"tiles":[)"
            R"({"id":2,"animation":[{"duration":100,"tileid":2},{"duration":100,"tileid":3}]}]}],"layers":[)" +
            layers + "]}";
        d.collision = R"({"layers":[)" + Layer(1, "ground", Cells(7)) + "]}";
        std::string objects;
        for (int i = 0; i < 1000; ++i)
            objects += (i > 0 ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                       R"(,"name":"o","x":)" + std::to_string((i % 250) * 16) + R"(,"y":)" +
                       std::to_string((i / 250) * 16) +
                       R"(,"width":16,"height":16,"properties":[{"name":"type","type":"int","value":"6"},)"
                       R"({"name":"directionFlags","type":"int","value":"4"}]})";
        d.objects =
            R"({"layers":[{"id":1,"name":"ground","type":"objectgroup","objects":[)" + objects + "]}]}";
        return d;
    }();
    return documents;
}

// The least of three parses of the documents into their records, in seconds.
inline double ParseSeconds() {
    const Documents& d = Generated();
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        auto tiles = game::MapDocumentReader::ReadTileMap(d.tiles, "tiles");
        auto collision = game::MapDocumentReader::ReadMapDocument(d.collision, "collision");
        auto objects = game::MapDocumentReader::ReadMapDocument(d.objects, "objects");
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace bench_map
