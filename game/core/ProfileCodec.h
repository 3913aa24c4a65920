// game/core/ProfileCodec.h
// Turns the profile (GameState.Gd) and the promo list (Promodata.Gd) into save-file bytes and
// back. Reading matches members by name, so any library name and member order is accepted, a
// member the file lacks reads as zero, false or null (an older file), and a member the game does
// not know is skipped. A file that is not such a record gives an error naming the member and
// the byte offset of its record. Bytes after the record's end are not read (the platform's
// reader stops there too); their count is told. A car or environment list may hold null
// elements (a slot never filled): they are kept as null, neither refused nor invented.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/PlayerDataSerializeable.h"
#include "game/core/PromoDataSrialized.h"

namespace game {

/// The library display name written into our files.
inline constexpr const char* kProfileLibraryName =
    "CarPark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
struct Decoded {
    std::optional<T> value;
    std::string error;  ///< when value is empty: what is wrong, where
    std::size_t trailingBytes =
        0;  ///< bytes after the record's end, read past as the platform does

    explicit operator bool() const { return value.has_value(); }
};

[[nodiscard]] Decoded<PlayerDataSerializeable> decodeProfile(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> encodeProfile(const PlayerDataSerializeable& data);

[[nodiscard]] Decoded<PromoDataSrialized> decodePromo(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> encodePromo(const PromoDataSrialized& data);

}  // namespace game
