// How many bytes the calling thread has read from files so far, as the kernel
// counts them. A reader that should stop early is checked by the bytes it
// took, which is the same from run to run, rather than by how long it took.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace ketta::testing {

// The thread's running total of bytes handed out by read calls; 0 where the
// kernel does not report it.
inline std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

}  // namespace ketta::testing
