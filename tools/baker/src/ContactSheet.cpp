/*
 * Arranges drawings in rows, left to right, and paints them with their labels on one picture. All
 * cells are placed before painting starts, because the size of the canvas follows from their
 * positions.
 */
#include "tools/baker/src/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

// All in pixels.
constexpr double kSheetWidth = 1900;
constexpr double kGap = 10;
constexpr double kFontSize = 12;
// An estimate, since there is no canvas to measure text on while the cells are placed.
constexpr double kLetterWidth = 0.55 * kFontSize;
constexpr double kLineHeight = 14;

// Refers to the caller's drawing, so cells must not outlive the list passed in.
struct Cell {
    const Drawing& drawing;
    double x, y, scale;
};

void paintCell(cairo_t* canvas, const Cell& cell) {
    const Drawing& drawing = cell.drawing;
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);

    const std::string size = std::to_string(int(drawing.width)) + " x " + std::to_string(int(drawing.height));
    double baseline = drawing.height * cell.scale;
    cairo_set_source_rgb(canvas, 1, 1, 1);
    for (const std::string& line : {fs::path(drawing.name).stem().string(), size}) {
        cairo_move_to(canvas, 0, baseline += kLineHeight);
        cairo_show_text(canvas, line.c_str());
    }

    // Scaling and clipping come after the labels, which keeps the text at its own size and outside
    // the clip.
    cairo_scale(canvas, cell.scale, cell.scale);
    cairo_rectangle(canvas, 0, 0, drawing.width, drawing.height);
    cairo_clip(canvas);
    cairo_set_source_rgb(canvas, 0.53, 0.6, 0.67);
    cairo_paint(canvas);
    drawing.paint(canvas);
    cairo_restore(canvas);
}

}  // namespace

Image contactSheet(const std::vector<Drawing>& drawings, double cellSize) {
    std::vector<Cell> cells;
    double x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Drawing& drawing : drawings) {
        // Small drawings are not enlarged. With a cell size of 100, one of 400 by 200 gets the
        // scale 0.25 and covers 100 by 50.
        const double scale = std::min(1.0, cellSize / std::max(drawing.width, drawing.height));
        const double labelWidth = kLetterWidth * double(fs::path(drawing.name).stem().string().size());
        // Ten letters at the least, to leave room for the line with the size.
        const double width = std::ceil(std::max({drawing.width * scale, labelWidth, 10 * kLetterWidth}));
        // The first cell of a row stays there however wide it is, so no row is left empty. The
        // next row starts below the tallest cell so far.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({drawing, x, y, scale});
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + std::ceil(drawing.height * scale) + 2 * kLineHeight + kGap);
    }
    return Image::painted(int(right), int(bottom), [&](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 0.36, 0.42, 0.49);
        cairo_paint(canvas);
        cairo_select_font_face(canvas, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(canvas, kFontSize);
        for (const Cell& cell : cells) paintCell(canvas, cell);
    });
}

}  // namespace baker
