// The product's name, shown as the caption of every message box, as a dialog
// title and in file type names.
#pragma once

namespace ketta {

inline constexpr const char* ProductName = "Kettavolo";

}  // namespace ketta
