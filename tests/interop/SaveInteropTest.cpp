// tests/interop/SaveInteropTest.cpp
// Profiles and promo lists exchanged with the platform's own serializer, run under Mono by the C#
// program beside this file (built once with the tests): every file it writes must read into the
// same members here, and every file we write must read into the same members there and come
// back from its writer byte for byte.
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/ProfileCodec.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileFields.h"
#include "game/core/ProfileFile.h"
#include "game/core/PromoFile.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The files the C# program writes, by the case names it gives them.
const char* const kCases[] = {
    "six-cars",     "capacity-beyond-size", "empty-lists",    "null-list",     "null-elements",
    "hundred-cars", "extreme-integers",     "special-floats", "other-library", "older-class",
    "shared-car",   "promo-strings",        "promo-empty",
};

bool isPromo(const std::string& name) {
    return name.rfind("promo", 0) == 0;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes readBytes(const fs::path& file) {
    const std::string text = readText(file);
    return Bytes(text.begin(), text.end());
}

void writeBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Runs the C# program with these arguments; fails the test when Mono or the program is missing.
void runPlatform(const std::vector<std::string>& args, const fs::path& log) {
    const std::string mono = CARPARK_MONO;
    const std::string program = CARPARK_INTEROP_EXE;
    ASSERT_FALSE(mono.empty())
        << "mono and mcs are needed for the save-format interoperability tests: install them "
           "with scripts/deps.sh (Debian packages mono-runtime, mono-mcs), then configure again";
    ASSERT_TRUE(fs::exists(program)) << program << " was not built";
    std::string command = "'" + mono + "' '" + program + "'";
    for (const std::string& a : args) {
        command += " '" + a + "'";
    }
    command += " > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << readText(log);
}

// The C# program's member dump, made from our records: one line per member, floats as bits.
template <class S>
void dump(const S& record, const std::string& path, std::ostringstream& out);

template <class T>
void dumpValue(const T& v, const std::string& at, std::ostringstream& out) {
    if constexpr (std::is_same_v<T, float>) {
        char bits[16];
        std::snprintf(bits, sizeof bits, "0x%08x", std::bit_cast<std::uint32_t>(v));
        out << at << "=" << bits << "\n";
    } else if constexpr (std::is_same_v<T, bool>) {
        out << at << (v ? "=true\n" : "=false\n");
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        out << at << (v ? "=\"" + *v + "\"\n" : "=null\n");
    } else if constexpr (std::is_integral_v<T>) {
        out << at << "=" << v << "\n";
    } else {  // a list
        if (v.isNull()) {
            out << at << "=null\n";
            return;
        }
        out << at << "=list size=" << v.size() << " capacity=" << v.capacity()
            << " version=" << v.version() << "\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v.isNullAt(i)) {
                out << at << "[" << i << "]=null\n";
                continue;
            }
            dump(v[i], at + "[" + std::to_string(i) + "].", out);
        }
    }
}

template <class S>
void dump(const S& record, const std::string& path, std::ostringstream& out) {
    for (const auto& f : game::fields::table<S>()) {
        std::visit([&](auto member) { dumpValue(record.*member, path + f.name.data(), out); },
                   f.slot);
    }
}

template <class S>
std::string dumpText(const S& record) {
    std::ostringstream out;
    out << "class=" << game::fields::className<S>() << "\n";
    dump(record, "", out);
    return out.str();
}

class SaveInterop : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = fs::temp_directory_path() / ("carpark-interop-" + std::to_string(getpid()));
        fs::create_directories(s_dir);
    }
    static void TearDownTestSuite() { fs::remove_all(s_dir); }
    static inline fs::path s_dir;
};

TEST_F(SaveInterop, OurReaderReadsEveryFileThePlatformWrites) {
    runPlatform({"write", s_dir.string()}, s_dir / "write.log");
    for (const std::string name : kCases) {
        SCOPED_TRACE(name);
        const Bytes bytes = readBytes(s_dir / (name + ".Gd"));
        ASSERT_FALSE(bytes.empty());
        // As a plain graph, our writer lays the file out exactly as the platform did.
        const auto graph = engine::nrbf::readGraph(bytes);
        ASSERT_TRUE(graph) << graph.error.message;
        EXPECT_EQ(engine::nrbf::writeGraph(*graph.graph).bytes, bytes);

        const std::string expected = readText(s_dir / (name + ".txt"));
        if (isPromo(name)) {
            const auto promo = game::decodePromo(bytes);
            ASSERT_TRUE(promo) << promo.error;
            EXPECT_EQ(dumpText(*promo.value), expected);
            if (name != "promo-strings") {  // that one uses one string object twice
                EXPECT_EQ(game::encodePromo(*promo.value), bytes);
            }
            continue;
        }
        const auto profile = game::decodeProfile(bytes);
        ASSERT_TRUE(profile) << profile.error;
        EXPECT_EQ(dumpText(*profile.value), expected);
        // The profile as we write it is the platform's file, except where the file is not
        // what the game itself would write: another library, an older class, a shared record.
        if (name != "other-library" && name != "older-class" && name != "shared-car") {
            EXPECT_EQ(game::encodeProfile(*profile.value), bytes);
        }
    }
}

TEST_F(SaveInterop, ThePlatformReadsEveryFileWeWriteAndWritesItBackTheSame) {
    const auto defaults = game::loadProfileDefaults(test::gameData() / "defaults.json");
    ASSERT_TRUE(defaults) << defaults.error;
    struct Ours {
        std::string name;
        Bytes bytes;
        std::string dump;
    };
    std::vector<Ours> ours;
    const auto profile = game::buildDefaultProfile(*defaults.defaults);
    ours.push_back({"default-profile", game::encodeProfile(profile), dumpText(profile)});
    const auto promo = game::buildDefaultPromo(*defaults.defaults);
    ours.push_back({"default-promo", game::encodePromo(promo), dumpText(promo)});
    auto older = game::decodeProfile(
        game::encodeProfile(profile));  // a migrated older profile, as the game would save it
    game::PlayerDataSerializeable migrated = *older.value;
    migrated.CarsList = {};
    migrated.lastUnlockedDrawAndPlayLevel = 0;
    game::migrateProfile(migrated, *defaults.defaults);
    ours.push_back({"migrated-profile", game::encodeProfile(migrated), dumpText(migrated)});
    runPlatform({"write", s_dir.string()}, s_dir / "write.log");
    for (const std::string name : kCases) {  // the platform's cases, read and written by us
        const Bytes theirs = readBytes(s_dir / (name + ".Gd"));
        if (isPromo(name)) {
            const auto p = game::decodePromo(theirs);
            ASSERT_TRUE(p) << name << ": " << p.error;
            ours.push_back({name, game::encodePromo(*p.value), dumpText(*p.value)});
        } else {
            const auto p = game::decodeProfile(theirs);
            ASSERT_TRUE(p) << name << ": " << p.error;
            ours.push_back({name, game::encodeProfile(*p.value), dumpText(*p.value)});
        }
    }
    std::vector<std::string> args;
    for (const Ours& o : ours) {
        const fs::path file = s_dir / ("ours-" + o.name + ".Gd");
        writeBytes(file, o.bytes);
        args.insert(args.end(), {"dump", file.string(), file.string() + ".txt", "--", "rewrite",
                                 file.string(), file.string() + ".again", "--"});
    }
    runPlatform(args, s_dir / "read.log");
    for (const Ours& o : ours) {
        SCOPED_TRACE(o.name);
        const fs::path file = s_dir / ("ours-" + o.name + ".Gd");
        EXPECT_EQ(readText(file.string() + ".txt"), o.dump);
        EXPECT_EQ(readBytes(file.string() + ".again"), o.bytes);
    }
}

}  // namespace
