// Feeds arbitrary bytes to the collection line reader and, when a line is
// accepted, writes it back and reads it again: the second read must succeed
// and, when every link ends at a node, give the same line. (A run of link
// characters that stops at an empty cell is read as a link to that cell; the
// writer then marks that cell too, so such lines change on a round trip.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    ketta::ParsedPuzzle parsed;
    std::string reason;
    if (!ketta::ParsePuzzleLine(line, parsed, reason)) return 0;
    ketta::PuzzleState state;
    ketta::ApplyParsedPuzzle(state, parsed);
    bool linksEndAtNodes = true;
    for (const ketta::LinkEntry& link : state.SolLinks)
        for (int cell : {link.a, link.b})
            if (state.NumGrid(state.rowOf(cell), state.colOf(cell)) <= 0) linksEndAtNodes = false;
    const std::string written = ketta::FormatPuzzleLine(state);
    ketta::ParsedPuzzle again;
    if (!ketta::ParsePuzzleLine(written, again, reason)) std::abort();
    ketta::PuzzleState second;
    ketta::ApplyParsedPuzzle(second, again);
    if (linksEndAtNodes && ketta::FormatPuzzleLine(second) != written) std::abort();
    return 0;
}
