#pragma once
// Crossing tests of line segments, for the bullets that are lines.

// P1-P2 and P3-P4 cross or touch. Segments lying on one line cross only when
// they share a point.
bool SegmentsCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// The segment (x0, y0)-(x1, y1) crosses an edge of the box (top, right,
// bottom, left); a segment wholly inside crosses none.
bool SegmentCrossesBox(float left, float top, float right, float bottom, float x0, float y0, float x1, float y1);
