// fuzz/FuzzInput.h
// What the fuzz targets share: the input as text, and a loud stop when a reader breaks its promise
// (libFuzzer records the input that led to the abort).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with `what` when `promise` does not hold.
inline void require(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
