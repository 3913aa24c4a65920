// fuzz/ProfileImportFuzz.cpp
// libFuzzer target for `profile import`: any text gives a profile or an error, and an imported
// profile shows as JSON that imports again to the same profile. The first byte picks the document
// (even: the profile, odd: the promo file).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "game/core/ProfileCodec.h"
#include "game/core/ProfileJson.h"

namespace {

template <class T, class FromText, class ToJson, class Encode>
void importAndShow(std::string_view text, FromText fromText, ToJson toJson, Encode encode) {
    const game::Decoded<T> imported = fromText(text);
    if (!imported) {
        fuzz::require(!imported.error.empty(), "a refused import says why");
        return;
    }
    const game::Decoded<T> again = fromText(toJson(*imported.value).dump());
    fuzz::require(again.value.has_value(), "what profile show prints imports again");
    fuzz::require(encode(*again.value) == encode(*imported.value),
                  "show then import keeps the profile");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text = fuzz::asText(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        importAndShow<game::PlayerDataSerializeable>(text, &game::profileFromJsonText,
                                                     &game::profileToJson, &game::encodeProfile);
    } else {
        importAndShow<game::PromoDataSrialized>(text, &game::promoFromJsonText, &game::promoToJson,
                                                &game::encodePromo);
    }
    return 0;
}
