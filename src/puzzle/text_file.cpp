#include "puzzle/text_file.h"

#include <cstdio>
#include <fstream>

#include "puzzle/line_index.h"
#include "puzzle/random.h"

namespace ketta {

namespace {

// A name beside the target that no other writer of this process picks. A
// generator of its own, so that saving a file never shifts the sequence a
// seeded creation draws from.
std::string tempNameFor(const std::string& path) {
    static Random pick(Random::clockSeed());
    return path + ".tmp" + std::to_string(pick.below(1000000));
}

}  // namespace

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::vector<std::string> read;
    const bool ok = ForEachLine(path, std::string::npos, [&](int, const std::string& line, bool) {
        read.push_back(line);
        return true;
    });
    if (ok) lines = std::move(read);
    return ok;
}

bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
    const std::string temp = tempNameFor(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const auto& line : lines) out << line << "\r\n";
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    // One write call for the whole line, so a reader never sees half of it.
    const std::string whole = line + "\r\n";
    out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace ketta
