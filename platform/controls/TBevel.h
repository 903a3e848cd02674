#pragma once

class QPainter;
class QRect;

// The 3-D edges that panels and status bars draw around an area.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// --- for platform/ only ---
// Draws a bevel of `width` pixels along the inside of `rect` and shrinks
// `rect` by it (bvNone leaves it as it is).
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width);
