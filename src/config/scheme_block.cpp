/*
 * Reads colour schemes out of the scheme list's lines, writes a block back as lines, and settles
 * the final colours. ReadSchemeInto fills slots 0 to 12 and leaves slot 13, the configured button
 * override, alone. SettleSchemeValues has to run after it, since it overwrites some of the slots
 * just read and needs slot 13 already set.
 */
#include "config/scheme_block.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

int limited(int part) {
    return std::clamp(part, 0, 255);
}

}  // namespace

bool ParseSchemeColourLine(const std::string& line, int& r, int& g, int& b) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t semi = line.find(';', start);
        // When no ";" is left, npos as the length takes the rest of the line. Parts after the
        // third are split off but not used.
        parts.push_back(line.substr(start, semi == std::string::npos ? semi : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    if (parts.size() < 3) return false;
    // Held within range as they are read: a part near the integer limit
    // would overflow when slot 3 or 5 is derived from it. Within 0..255 the
    // derived slots come out as they would from the number written.
    r = limited(LenientInt(parts[0]));
    g = limited(LenientInt(parts[1]));
    b = limited(LenientInt(parts[2]));
    return true;
}

Colour LimitedRgb(int r, int g, int b) {
    return Rgb(limited(r), limited(g), limited(b));
}

// 200 gives 232. At the upper edge 224 gives 256, which is not above 256 and is then held to 255,
// while 225 gives 257 and so 254.
Colour LightenedSlot(int r, int g, int b) {
    auto lighten = [](int part) {
        part = limited(part) + 32;
        return part > 256 ? 254 : part;
    };
    return LimitedRgb(lighten(r), lighten(g), lighten(b));
}

// 100 gives 68. At the lower edge 33 gives 1 and stays, while 32 gives 0 and so 8.
Colour DarkenedSlot(int r, int g, int b) {
    auto darken = [](int part) {
        part = limited(part) - 32;
        return part < 1 ? 8 : part;
    };
    return LimitedRgb(darken(r), darken(g), darken(b));
}

bool ReadSchemeBlock(const std::vector<std::string>& lines, const std::string& name,
                     std::array<Colour, 14>& colours) {
    // The first matching line wins if a name occurs twice. The name must include ".col" when the
    // line does, which the entries of SchemeNames lack.
    const auto found = std::find(lines.begin(), lines.end(), name);
    if (found == lines.end()) return false;
    auto next = found + 1;
    // Kept outside the loop because slots 3 and 5 are worked out from the parts that slots 2 and 4
    // left here.
    int r = 0, g = 0, b = 0;
    for (int slot = 0; slot < SchemeSlotsRead; ++slot, ++next) {
        if (next == lines.end()) return false;
        // Slots 3 and 5 are always derived from the slot before them; their
        // own lines only keep the block's shape.
        if (slot == 3) {
            colours[3] = LightenedSlot(r, g, b);
        } else if (slot == 5) {
            colours[5] = DarkenedSlot(r, g, b);
        } else {
            if (!ParseSchemeColourLine(*next, r, g, b)) return false;
            colours[slot] = LimitedRgb(r, g, b);
        }
    }
    return true;
}

std::vector<std::string> FormatSchemeBlock(const std::string& name,
                                           const std::array<Colour, 14>& colours) {
    std::vector<std::string> lines{name};
    for (int slot = 0; slot < SchemeSlotsRead; ++slot) {
        const Colour c = colours[slot];
        lines.push_back(NumText(RedOf(c)) + ";" + NumText(GreenOf(c)) + ";" + NumText(BlueOf(c)));
    }
    return lines;
}

std::vector<std::string> SchemeNamesIn(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const size_t at = line.find(".col");
        // "xp.col" gives "xp"; lines without ".col", such as the colour lines, are passed over.
        if (at != std::string::npos) names.push_back(line.substr(0, at));
    }
    return names;
}

bool LoadSchemeList(Settings& settings) {
    // Cleared before reading, so a failed read does not leave an earlier list behind.
    settings.SchemeNames.clear();
    std::vector<std::string> lines;
    if (!ReadLines(settings.SchemeListFile, lines)) return false;
    settings.SchemeNames = SchemeNamesIn(lines);
    return true;
}

bool ReadSchemeInto(Settings& settings, const std::string& name) {
    std::vector<std::string> lines;
    return ReadLines(settings.SchemeListFile, lines) &&
           ReadSchemeBlock(lines, name, settings.SchemeColors);
}

bool IsPlainScheme(const std::string& schemeFile) {
    // The whole name must match here, while KeepsSystemMenuBar accepts it anywhere:
    // "mydefault.col" keeps the menu bar's colour but is not the plain look.
    return upper(schemeFile) == "DEFAULT.COL";
}

bool KeepsSystemMenuBar(const std::string& schemeFile) {
    return upper(schemeFile).find("DEFAULT") != std::string::npos;
}

void SettleSchemeValues(Settings& settings, Colour systemWindow) {
    auto& colours = settings.SchemeColors;
    settings.SchemeButtonSlot = 4;
    const bool plain = IsPlainScheme(settings.SchemeFile);
    if (plain) {
        colours[2] = systemWindow;
        colours[3] = systemWindow;
        colours[4] = 0x00FFFFFF;
        settings.UserLinkColor = DefLinkColor;
    }
    // 0 means no override, so slot 13 takes the button colour, including the white just set for
    // the plain look. Any other value stays, so slot 13 must be 0 beforehand for a newly read
    // scheme to show its own button colour.
    if (colours[13] == 0) colours[13] = colours[4];
    // Values with the top bit set are system colour codes, never an override.
    if (static_cast<std::int32_t>(colours[13]) > 0)
        colours[settings.SchemeButtonSlot] = colours[13];
    // The plain look replaces these three even when the configuration file gave other colours;
    // NumberColor is left as it was.
    if (plain) {
        settings.NodeFillColor = DefDarkColor;
        settings.UserLinkColor = DefLinkColor;
        settings.GuideColor = DefDarkColor;
    }
}

}  // namespace ketta
