/*
 * Turns the configuration file's lines into a CfgValues and back, and moves a CfgValues to and
 * from the running program's Settings and PuzzleState. Reading goes through ParseCfgLines and then
 * ApplyCfgValues, saving through CfgValuesOf and then FormatCfgLines; no file is opened here. The
 * ten numbers are known only by their position, so the order they are written in and the indexes
 * they are read by must change together. Colours are signed 32-bit numbers in the text and
 * unsigned values in memory.
 */
#include "config/cfg_lines.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "generator/grade.h"
#include "puzzle/num_text.h"

namespace ketta {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A whole field that is a decimal number ("12", "-3", "2.5", "1e3").
bool parseNumberField(const std::string& field, std::int64_t& out) {
    if (field.empty()) {
        out = 0;  // an empty field between two commas
        return true;
    }
    const char first = field[0];
    // Looking at the first character keeps out words that strtod would accept, such as "inf" and
    // "nan", and leading white space.
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' ||
          first == '.'))
        return false;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // strtod has to stop exactly at the field's end: "12x" stops after "12" and is refused.
    if (end != field.c_str() + field.size() || !std::isfinite(value)) return false;
    // Colours above 0x7FFFFFFF are allowed as written by other versions.
    if (value < -2147483648.0 || value > 4294967295.0) return false;
    out = value <= 2147483647.0 ? RoundHalfEven(value) : std::llround(value);
    return true;
}

// Splits a line into fields the way the numbers line is written: fields are
// separated by a comma or by blanks, blanks around a comma belong to it.
std::vector<std::string> numberFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) break;
        std::string field;
        while (i < n && line[i] != ',' && !isBlank(line[i])) field += line[i++];
        while (i < n && isBlank(line[i])) ++i;
        // One comma at most is taken per field, so "1,,2" gives "1", "" and "2", while a comma at
        // the very end of the line adds no empty field.
        if (i < n && line[i] == ',') ++i;
        fields.push_back(field);
    }
    return fields;
}

// Keeps the low 32 bits, so -1 and 4294967295 both give 0xFFFFFFFF.
Colour colourOf(std::int64_t v) {
    return static_cast<Colour>(static_cast<std::uint32_t>(v));
}

// Undoes colourOf by writing the value as signed: 0x80000005 becomes -2147483643, which reads back
// as the same colour.
std::string colourText(Colour c) {
    return PaddedNumText(static_cast<std::int32_t>(static_cast<std::uint32_t>(c)));
}

bool fitsInt(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Files from before the choice of every possible link hold 0 or 1, and any
// number but 0 drew the stored solution's pairs then; it still does.
int guideLinesOf(std::int64_t v) {
    if (v == GuideLinesOff || v == GuideLinesOpenPairs) return static_cast<int>(v);
    return GuideLinesSolution;
}

const std::string kCreateUnique = "create unique";

// "create unique" or "create unique GRADE"; anything else leaves the
// ordinary choice.
void readCreateChoice(const std::string& line, CfgValues& values) {
    std::string text = line;
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.pop_back();
    if (text.rfind(kCreateUnique, 0) != 0) return;
    const std::string rest = text.substr(kCreateUnique.size());
    GradeLevel grade = GradeLevel::None;
    // A grade has to follow after a blank. "create uniquely", or a word ParseGrade refuses,
    // returns before values is touched; no grade at all leaves None.
    if (!rest.empty() && !(rest[0] == ' ' && ParseGrade(rest.substr(1), grade))) return;
    values.CreateUnique = true;
    values.CreateGrade = static_cast<int>(grade);
}

}  // namespace

// Compares every field of CfgValues. A new field must be added here too, or two differing sets
// would count as equal.
bool CfgValues::operator==(const CfgValues& o) const {
    return SchemeFile == o.SchemeFile && PuzNum == o.PuzNum && NodeShape == o.NodeShape &&
           CellSize == o.CellSize && CfgSpare == o.CfgSpare && NodeFillColor == o.NodeFillColor &&
           NumberColor == o.NumberColor && UserLinkColor == o.UserLinkColor &&
           GuideColor == o.GuideColor && ShowLines == o.ShowLines &&
           ButtonOverride == o.ButtonOverride && PuzFile == o.PuzFile &&
           CreateUnique == o.CreateUnique && CreateGrade == o.CreateGrade;
}

std::string ReadTextField(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
        // Quoted text may hold commas and blanks; without a closing quote it runs to the end of
        // the line.
        const size_t close = line.find('"', i + 1);
        return line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    }
    size_t end = line.find(',', i);
    if (end == std::string::npos) end = line.size();
    while (end > i && isBlank(line[end - 1])) --end;
    return line.substr(i, end - i);
}

bool ParseCfgLines(const std::vector<std::string>& lines, CfgValues& out) {
    if (lines.empty()) return false;
    // Filled aside and copied to out only at the very end, so out keeps its old values whenever
    // the result is false.
    CfgValues values;
    values.SchemeFile = ReadTextField(lines[0]);

    std::int64_t numbers[10] = {};
    int count = 0;
    size_t lineIndex = 1;
    // The ten numbers may be spread over several lines. The loop leaves lineIndex one past the
    // line that gave the tenth, which is where the puzzle file is expected.
    for (; lineIndex < lines.size() && count < 10; ++lineIndex) {
        for (const std::string& field : numberFields(lines[lineIndex])) {
            if (count == 10) break;  // the rest of the tenth number's line is not read
            if (!parseNumberField(field, numbers[count])) return false;
            ++count;
        }
    }
    if (count < 10 || lineIndex >= lines.size()) return false;
    // These five go into an int. The other five are colours, which may run up to 4294967295.
    for (int k : {0, 1, 2, 3, 8})
        if (!fitsInt(numbers[k])) return false;

    values.PuzNum = static_cast<int>(numbers[0]);
    values.NodeShape = static_cast<int>(numbers[1]);
    values.CellSize = static_cast<int>(numbers[2]);
    values.CfgSpare = static_cast<int>(numbers[3]);
    values.NodeFillColor = colourOf(numbers[4]);
    values.NumberColor = colourOf(numbers[5]);
    values.UserLinkColor = colourOf(numbers[6]);
    values.GuideColor = colourOf(numbers[7]);
    values.ShowLines = guideLinesOf(numbers[8]);
    values.ButtonOverride = colourOf(numbers[9]);
    // Taken whole, unlike the scheme name, so commas, quotes and blanks in it stay.
    values.PuzFile = lines[lineIndex];
    if (lineIndex + 1 < lines.size()) readCreateChoice(lines[lineIndex + 1], values);
    out = values;
    return true;
}

std::vector<std::string> FormatCfgLines(const CfgValues& v) {
    std::string numbers;
    for (int n : {v.PuzNum, v.NodeShape, v.CellSize, v.CfgSpare}) numbers += PaddedNumText(n) + " ";
    for (Colour c : {v.NodeFillColor, v.NumberColor, v.UserLinkColor, v.GuideColor})
        numbers += colourText(c) + " ";
    numbers += PaddedNumText(v.ShowLines) + " ";
    numbers += colourText(v.ButtonOverride) + " ";
    std::vector<std::string> lines{v.SchemeFile, numbers, v.PuzFile};
    // The grade is written only along with the choice itself, so a CreateGrade set while
    // CreateUnique is false reads back as 0.
    if (v.CreateUnique) {
        const auto grade = static_cast<GradeLevel>(v.CreateGrade);
        lines.push_back(kCreateUnique +
                        (grade == GradeLevel::None ? "" : std::string(" ") + GradeName(grade)));
    }
    return lines;
}

CfgValues CfgValuesOf(const Settings& settings, const PuzzleState& state) {
    CfgValues v;
    v.SchemeFile = settings.SchemeFile;
    // A grid text's work file is no puzzle file to start from next time.
    const bool gridText = state.GridTextShown == FlagOn;
    // PuzNum and PuzFile switch on the same condition, so that the stored number belongs to the
    // stored file.
    v.PuzNum = gridText ? state.CollectionNum : state.PuzNum;
    v.NodeShape = settings.NodeShape;
    v.CellSize = settings.CellSize;
    v.CfgSpare = settings.CfgSpare;
    v.NodeFillColor = settings.NodeFillColor;
    v.NumberColor = settings.NumberColor;
    v.UserLinkColor = settings.UserLinkColor;
    v.GuideColor = settings.GuideColor;
    v.ShowLines = settings.ShowLines;
    v.ButtonOverride = settings.SchemeColors[13];
    v.PuzFile = gridText ? state.CollectionFile : state.PuzFile;
    v.CreateUnique = settings.CreateUnique;
    v.CreateGrade = settings.CreateGrade;
    return v;
}

void ApplyCfgValues(const CfgValues& v, Settings& settings, PuzzleState& state, bool withPuzFile) {
    settings.SchemeFile = v.SchemeFile;
    state.PuzNum = v.PuzNum;
    settings.NodeShape = v.NodeShape;
    settings.CellSize = v.CellSize;
    settings.CfgSpare = v.CfgSpare;
    settings.NodeFillColor = v.NodeFillColor;
    settings.NumberColor = v.NumberColor;
    settings.UserLinkColor = v.UserLinkColor;
    settings.GuideColor = v.GuideColor;
    settings.ShowLines = v.ShowLines;
    settings.SchemeColors[13] = v.ButtonOverride;
    settings.CreateUnique = v.CreateUnique;
    settings.CreateGrade = v.CreateGrade;
    if (withPuzFile) state.PuzFile = v.PuzFile;
}

CfgValues DefaultCfgValues() {
    PuzzleState state;
    state.PuzNum = 1;
    state.PuzFile = "puzzles.txt";
    // Settings{} leaves slot 13 at 0, which SettleSchemeValues takes as no button override.
    return CfgValuesOf(Settings{}, state);
}

}  // namespace ketta
