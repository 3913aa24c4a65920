// tests/engine/serialization/NrbfTestBytes.h
// Helpers for the save-format tests: the sample files kept beside the tests, and a small byte
// builder for streams written by hand, record by record.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestPaths.h"

namespace test {

using Bytes = std::vector<std::uint8_t>;

/// A file of tests/engine/serialization/fixtures (written by the platform's standard serializer).
inline Bytes nrbfFixture(const std::string& name) {
    std::ifstream in(testFile("engine/serialization/fixtures") / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class ByteBuilder {
public:
    ByteBuilder& u8(std::uint8_t v) {
        m_bytes.push_back(v);
        return *this;
    }
    ByteBuilder& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    ByteBuilder& lps(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            const auto low = static_cast<std::uint8_t>(n & 0x7f);
            n >>= 7;
            m_bytes.push_back(n ? low | 0x80 : low);
        } while (n);
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    /// Header naming root id 1, format 1.0.
    ByteBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    ByteBuilder& library(std::int32_t id, std::string_view name) {
        return u8(12).i32(id).lps(name);
    }
    ByteBuilder& end() { return u8(11); }
    /// Remembers the current offset: where a test expects the reader to find a fault.
    ByteBuilder& mark() {
        m_mark = m_bytes.size();
        return *this;
    }
    std::size_t marked() const { return m_mark; }
    std::size_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::size_t m_mark = 0;
};

}  // namespace test
