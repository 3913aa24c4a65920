// tests/game/core/ProfileTestData.h
// Shared pieces of the profile tests: the sample files, a temporary persistent-data folder, a
// small set of defaults, and a way to make an older file by dropping members from a stored class.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/ProfileDefaults.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline Bytes sampleFile(const char* name) {
    return readBytes(testFile("engine/serialization/fixtures") / name);
}

/// Defaults with `cars` vehicles (prices and ratings rising with the number) and five
/// environments; vehicle 1 and environment 1 unlocked.
inline game::ProfileDefaults smallDefaults(int cars = 5) {
    game::ProfileDefaults d;
    d.PlayerGold = 100;
    d.PlayerCash = 100;
    for (int i = 1; i <= cars; ++i) {
        const float r = 0.1f * static_cast<float>(i);
        d.CarsList.push_back({i, 1000 * (i - 1), 2 * (i - 1), 100 * i, 0, r, r + 0.01f, r + 0.02f,
                              r + 0.03f, i > 1, false});
    }
    for (int i = 1; i <= 5; ++i) {
        d.envioronmentList.push_back({i, 500 * (i - 1), i > 1});
    }
    d.PromoListList = {{1, "https://example.com/a", false}, {2, "https://example.com/b", false}};
    return d;
}

/// The same stream with the named members removed from the class `className`: a file written
/// by an older build of the game, before those members existed.
inline Bytes withoutMembers(const Bytes& stream, const char* className,
                            std::initializer_list<const char*> names) {
    using namespace engine::nrbf;
    auto read = readGraph(stream);
    if (!read) {
        return {};
    }
    Graph& g = *read.graph;
    std::shared_ptr<const ClassLayout> old;
    std::shared_ptr<ClassLayout> reduced;
    for (std::size_t i = 0; i < g.size(); ++i) {
        Object& o = g.at(static_cast<ObjectIndex>(i));
        if (o.kind != ObjectKind::Class || o.layout->name != className) {
            continue;
        }
        if (!reduced) {
            old = o.layout;
            reduced = std::make_shared<ClassLayout>(*old);
            reduced->members.clear();
            for (const MemberInfo& m : old->members) {
                if (std::find_if(names.begin(), names.end(),
                                 [&](const char* n) { return m.name == n; }) == names.end()) {
                    reduced->members.push_back(m);
                }
            }
        }
        std::vector<Value> values;
        for (const MemberInfo& m : reduced->members) {
            values.push_back(o.values[static_cast<std::size_t>(old->find(m.name))]);
        }
        o.layout = reduced;
        o.values = std::move(values);
    }
    return writeGraph(g).bytes;
}

}  // namespace test
