// The scene drawn around the game's content where the screen is wider or
// taller than the content's shape (a 4:3 page on a 16:9 screen): sky, the
// grandstand with its crowd, the fence and the field, to the screen's edges,
// at dusk, so that it frames the content without drawing the eye from it.
// Drawn by our own code, the same every time for a size.
#pragma once

#include <QRect>
#include <QSize>

class QPainter;

namespace pastura {

// Paints the part `area` (screen pixels) of the surround of a screen of size
// `screen` with the content at `content`. Only what lies in `area` is drawn,
// so a host draws each strip around its content once and keeps it.
void PaintPastureSurround(QPainter& painter, QSize screen, QRect content, QRect area);

}  // namespace pastura
