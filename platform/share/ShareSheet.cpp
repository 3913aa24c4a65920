// platform/share/ShareSheet.cpp
#include "platform/share/ShareSheet.h"

#include "engine/system/Clipboard.h"

namespace platform {

// Passes only the body to the clipboard and turns its yes or no into the notice returned.
std::string ShareSheet::shareText(const std::string& /*subject*/, const std::string& body) {
    if (!engine::Clipboard::setText(body)) {
        return "Could not copy to the clipboard";
    }
    return std::string(kCopied);
}

}  // namespace platform
