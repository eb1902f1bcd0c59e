/*
 * Joins the conversions of cfg_lines to the disk; reading, saving and resetting all use the one
 * path CfgPath gives.
 */
#include "config/cfg_store.h"

#include <vector>

#include "puzzle/text_file.h"

namespace ketta {

std::string CfgPath(const PuzzleState& state) {
    // Joined as they stand, so the folder text must already end in its separator.
    return (state.ConfigFolder.empty() ? state.AppFolder : state.ConfigFolder) + CfgFileName;
}

bool ReadCfgInto(Settings& settings, PuzzleState& state) {
    std::vector<std::string> lines;
    CfgValues values;
    if (!ReadLines(CfgPath(state), lines) || !ParseCfgLines(lines, values)) return false;
    ApplyCfgValues(values, settings, state);
    return true;
}

void PutCfgDefaults(Settings& settings, PuzzleState& state) {
    const CfgValues defaults = DefaultCfgValues();
    // Done before the write, so the defaults hold whether or not it succeeds.
    ApplyCfgValues(defaults, settings, state, false);
    WriteLinesAtomic(CfgPath(state), FormatCfgLines(defaults));
}

bool WriteCfgFile(const Settings& settings, const PuzzleState& state) {
    return WriteLinesAtomic(CfgPath(state), FormatCfgLines(CfgValuesOf(settings, state)));
}

}  // namespace ketta
