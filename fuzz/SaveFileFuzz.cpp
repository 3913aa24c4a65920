// fuzz/SaveFileFuzz.cpp
// libFuzzer target for the profile and promo files as the game reads them from the data folder:
// any bytes give a profile or an error, and what is read writes and reads back to the same bytes.
// The first byte picks the file (even: profile GameState.Gd, odd: promo Promodata.Gd).
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzInput.h"
#include "game/core/ProfileCodec.h"

namespace {

template <class T>
void roundTrip(std::span<const std::uint8_t> bytes,
               game::Decoded<T> (*decode)(std::span<const std::uint8_t>),
               std::vector<std::uint8_t> (*encode)(const T&)) {
    const game::Decoded<T> read = decode(bytes);
    if (!read) {
        fuzz::require(!read.error.empty(), "a refused file says why");
        return;
    }
    const std::vector<std::uint8_t> written = encode(*read.value);
    const game::Decoded<T> again = decode(written);
    fuzz::require(again.value.has_value(), "what we write reads back");
    fuzz::require(encode(*again.value) == written, "writing is stable across a round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        roundTrip(bytes, &game::decodeProfile, &game::encodeProfile);
    } else {
        roundTrip(bytes, &game::decodePromo, &game::encodePromo);
    }
    return 0;
}
