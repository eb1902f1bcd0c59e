/*
 * Turns each drawing call into one DrawOp at the end of ops_, so the list keeps the order of
 * drawing. Every op starts in record, which copies the pen, fill and font state of that moment, so
 * later changes of state leave earlier entries as they were. The calls then add their own geometry
 * or text, lines and boxes by way of corners.
 */
#include "board/recording_surface.h"

namespace ketta {

DrawOp RecordingSurface::record(DrawOp::Kind kind, Colour colour) const {
    DrawOp op;
    op.kind = kind;
    op.colour = colour;
    op.penWidth = penWidth();
    op.fillStyle = fillStyle();
    op.fillColor = fillColor();
    op.font = font();
    return op;
}

DrawOp RecordingSurface::corners(DrawOp::Kind kind, double x1, double y1, double x2, double y2,
                                 Colour colour) const {
    DrawOp op = record(kind, colour);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    ops_.push_back(corners(DrawOp::Line, x1, y1, x2, y2, colour));
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    ops_.push_back(corners(DrawOp::Box, x1, y1, x2, y2, colour));
}

void RecordingSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    ops_.push_back(corners(DrawOp::FilledBox, x1, y1, x2, y2, colour));
}

void RecordingSurface::circle(double x, double y, double radius, Colour colour) {
    DrawOp op = record(DrawOp::Circle, colour);
    op.x1 = x;
    op.y1 = y;
    op.radius = radius;
    ops_.push_back(op);
}

void RecordingSurface::setTextMetrics(double charWidth, double lineHeight) {
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
}

double RecordingSurface::textWidth(const std::string& text) {
    // Zero or less counts as unset. At 8 points a character is then 96 twips wide and "abc"
    // measures 288. size() counts bytes, so a character stored in several bytes is measured
    // several times.
    const double perChar = charWidth_ > 0.0 ? charWidth_ : font().size * 12.0;
    return perChar * static_cast<double>(text.size());
}

double RecordingSurface::textHeight(const std::string& /*text*/) {
    return lineHeight_ > 0.0 ? lineHeight_ : font().size * 23.0;
}

void RecordingSurface::clearSurface() {
    // Clearing is recorded like a primitive, with the background as its colour; earlier ops stay
    // until forget.
    ops_.push_back(record(DrawOp::Clear, backColor()));
}

void RecordingSurface::drawText(double x, double y, const std::string& text) {
    DrawOp op = record(DrawOp::Text, foreColor());
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    ops_.push_back(op);
}

std::vector<DrawOp> RecordingSurface::opsOfKind(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}

}  // namespace ketta
