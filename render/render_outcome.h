#pragma once
// The outcome of a supersampled rendering (export, printing, the viewer):
// the picture with the figures of its making, or why there is none.

#include "common/image/pixel_budget.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// A drawing rendered for export: R, with the figures of its making.
struct RenderedDrawing {
    QImage image;       // R (RGB32)
    int margin = 0;     // m
    QSize supersampled; // size of S
    QRect content;      // the content box in S
    int factor = 1;     // f used: the one asked for, or the largest the pixel budget allows
};

enum class RenderStatus {
    Rendered,
    NothingToDraw, // every layer is excluded
    TooLarge,      // even at factor 1 a bitmap of the rendering exceeds the pixel budget
};

struct RenderOutcome {
    RenderStatus status = RenderStatus::NothingToDraw;
    RenderedDrawing drawing; // when rendered

    explicit operator bool() const { return status == RenderStatus::Rendered; }
    const RenderedDrawing* operator->() const { return &drawing; }
    RenderedDrawing* operator->() { return &drawing; }
};

// Why there is no picture, as the programs tell it: "le dessin n'a aucun
// calque à afficher" or "le dessin est trop grand pour être affiché ...".
std::string RenderRefusalText(RenderStatus status, const common::PixelBudget& budget = {});

// The size at factor 1 of one bitmap a supersampled rendering makes (its
// canvas, a layer's colouring bitmaps); each side is multiplied by f.
struct BaseSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The largest factor in 1..wanted at which every bitmap fits `budget`; 0
// when even factor 1 does not.
int FittingFactor(const std::vector<BaseSize>& bitmaps, int wanted, const common::PixelBudget& budget);

// The white supersampled canvas of a rendering: the first of `bitmaps` at
// the largest factor in 1..6 (at most `factor`) at which every bitmap fits.
// `factor` becomes the one used; a null picture when none fits (factor 0)
// or the memory is refused.
QImage FittingCanvas(const std::vector<BaseSize>& bitmaps, int& factor, const common::PixelBudget& budget);

} // namespace render
