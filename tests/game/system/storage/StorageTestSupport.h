/*
 * Helpers that move raw bytes between files, strings and vectors, plus a seeded generator for
 * repeatable data. The streams are opened in binary mode so that line breaks and marks pass
 * through unchanged.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace storage_test {

// A fresh folder of the test's own, removed at the end of the test.
using testing_support::TempFolder;

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    // A path that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

inline std::vector<std::uint8_t> RandomBytes(std::size_t count, unsigned seed) {
    // The standard fixes this generator's sequence, so one seed gives the same bytes everywhere.
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> out(count);
    for (auto& b : out)
        b = static_cast<std::uint8_t>(rng() & 0xff);
    return out;
}

}  // namespace storage_test
