// The options value as the window side knows it. The value itself is plain
// data shared with the file formats, so it lives beside them in the core; this
// header keeps the one include the drawing and window code has always used.
#pragma once

#include "config/settings.h"
