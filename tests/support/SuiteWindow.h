// tests/support/SuiteWindow.h
// The hidden OpenGL window a suite of drawing tests shares: opened in SetUpTestSuite, closed in
// TearDownTestSuite, with the reason when it could not open (no display: run under xvfb-run).
#pragma once

#include <memory>
#include <string>

#include "engine/render/Window.h"

namespace test {

class SuiteWindow final {
public:
    void open(int width, int height) {
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.visible = false;
        options.vsync = false;
        m_window = engine::Window::open(options, &m_error);
    }
    void close() { m_window.reset(); }

    engine::Window* get() const { return m_window.get(); }
    const std::string& error() const { return m_error; }

private:
    std::unique_ptr<engine::Window> m_window;
    std::string m_error;
};

}  // namespace test
