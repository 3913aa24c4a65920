// fuzz/ScriptFuzz.cpp
// libFuzzer target for `carpark script` files: any text gives a checked script or an error that
// names the line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ScriptCommand.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sceneExists = [](std::string_view name) { return name == "UIScene"; };
    const app::ScriptParse parse =
        app::parseScript(fuzz::asText(data, size), "fuzz.script", sceneExists);
    fuzz::require(parse.script.has_value() != !parse.error.empty(),
                  "a script is either read or refused with a reason");
    return 0;
}
