// platform/share/ShareSheet.h
// Sharing a text with a friend. A phone offers its share sheet; on the desktop the text goes to
// the clipboard, ready to paste into any chat or mail, and the caller shows what happened.
#pragma once

#include <string>

namespace platform {

class ShareSheet {
public:
    static constexpr const char* kCopied =
        "Invitation copied to the clipboard: paste it to a friend";

    /// Puts `body` (the text a friend needs) on the clipboard. `subject` is the subject line a
    /// phone's mail app would use; a clipboard has no place for it. Returns the notice for the
    /// player, short enough for one line: "Invitation copied to the clipboard: paste it to a
    /// friend", or "Could not copy to the clipboard" when the clipboard refused the text. Main
    /// thread.
    static std::string shareText(const std::string& subject, const std::string& body);
};

}  // namespace platform
