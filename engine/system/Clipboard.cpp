// engine/system/Clipboard.cpp
#include "engine/system/Clipboard.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Passes text through one replaceable pair of functions, which starts as a store in memory. The
// store's two functions share one string through a shared_ptr, so it lives until both are gone.
Clipboard::Backend inMemory() {
    auto text = std::make_shared<std::string>();
    return {[text](const std::string& t) {
                *text = t;
                return true;
            },
            [text]() -> std::optional<std::string> { return *text; }};
}

Clipboard::Backend& backend() {
    static Clipboard::Backend b = inMemory();
    return b;
}

}  // namespace

bool Clipboard::setText(const std::string& text) {
    if (!backend().setText(text)) {
        Log::warn("Clipboard: the clipboard refused the text");
        return false;
    }
    return true;
}

std::string Clipboard::getText() {
    return backend().getText().value_or(std::string());
}

void Clipboard::setBackend(Backend b) {
    // Falling back builds a new, empty store; text held by an earlier one is not carried over.
    backend() = b.setText && b.getText ? std::move(b) : inMemory();
}

}  // namespace engine
