#include "puzzle/num_text.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace ketta {

namespace {

size_t skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
}

// Reads a plain whole number of at most nine digits (so it fits an int) from
// i on: an optional sign, digits, then the end or a character that cannot
// continue a number. Nearly every number a line or a box holds looks like
// this, and then the text needs no conversion through strtod.
bool plainWholeNumber(std::string_view text, size_t i, int& value) {
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t first = i;
    int magnitude = 0;
    while (i < n && i - first < 9 && text[i] >= '0' && text[i] <= '9')
        magnitude = magnitude * 10 + (text[i++] - '0');
    if (i == first) return false;
    if (i < n) {
        const char next = text[i];
        if ((next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E') return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double LenientNumber(std::string_view text) {
    size_t i = skipBlanks(text);
    const size_t n = text.size();
    int whole = 0;
    if (plainWholeNumber(text, i, whole)) {
        // "-0" reads as minus zero, as strtod gives it.
        return whole == 0 && text[i] == '-' ? -0.0 : static_cast<double>(whole);
    }
    std::string number;
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number += text[i++];
        digits = true;
    }
    if (i < n && text[i] == '.') {
        number += text[i++];
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(text[j])))
                exponent += text[j++];
            number += exponent;
        }
    }
    double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    double floorValue = std::floor(value);
    double diff = value - floorValue;
    double result = floorValue;
    if (diff > 0.5) {
        result = floorValue + 1;
    } else if (diff == 0.5) {
        result = std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1;
    }
    return static_cast<int>(result);
}

int LenientInt(std::string_view text) {
    int whole = 0;
    if (plainWholeNumber(text, skipBlanks(text), whole)) return whole;
    return RoundHalfEven(LenientNumber(text));
}

std::string NumText(int n) {
    return std::to_string(n);
}

std::string PaddedNumText(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

}  // namespace ketta
