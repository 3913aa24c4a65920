// engine/serialization/NrbfReader.h
// Reads a binary object-graph stream (a save file) into a Graph. Built for files from anywhere:
// every length, count and id is checked against the bytes that remain before anything is
// allocated for it, nesting is bounded, and a failure names what is wrong and at which byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serialization/NrbfGraph.h"

namespace engine::nrbf {

struct ReaderOptions {
    /// Records written inside records (not referenced) deeper than this are refused.
    std::size_t maxDepth = 64;
    /// Array slots in one stream, null runs included: a null run of 2^31 slots takes 5 bytes.
    std::size_t maxArraySlots = std::size_t{1} << 20;
};

struct ReadError {
    std::size_t offset = 0;  ///< byte offset in the stream where the fault was found
    std::string message;     ///< "at byte 1234: ..."
};

struct ReadResult {
    std::optional<Graph> graph;
    ReadError error;                ///< when graph is empty
    std::size_t trailingBytes = 0;  ///< bytes after the message end, ignored

    explicit operator bool() const { return graph.has_value(); }
};

/// Reads one graph. The root is the object the stream header names.
[[nodiscard]] ReadResult readGraph(std::span<const std::uint8_t> bytes,
                                   const ReaderOptions& options = {});

}  // namespace engine::nrbf
