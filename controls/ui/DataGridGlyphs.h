#pragma once
// The grid's built-in glyphs, used until an owner sets its own: the sort
// button glyphs and the stop and target marks of a cell.
#include <QImage>
#include <QRect>
#include <QString>

class QColor;
class QPainter;

namespace tw {

enum class TMarkGlyph { Stop1, Stop2, Target1, Target2 };

// A small picture of the given letters or digits ("123", "ABC").
QImage DefaultSortGlyph(const QString& text);
QImage DefaultMarkGlyph(TMarkGlyph kind);
// Bitmaps come with a white background that must not hide the cell.
QImage WhiteAsTransparent(const QImage& image);
// The sort mark of a header cell: a small triangle, its right end inset
// from the cell's right edge.
void PaintSortArrow(QPainter& painter, const QRect& cell, bool descending, int inset,
                    const QColor& color);

}  // namespace tw
