/*
 * Paints the logo into an image at fixed coordinates: the emblem at the left, and to its right the
 * name, a gold rule and the line of purpose. Only the text sizes are worked out at run time, by
 * shrinking a font until the text fits the room beside the emblem.
 */
#include "shell/ui/LogoPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tw {

namespace {

const QColor kNavy(0x14, 0x2f, 0x5c);
const QColor kGold(0xd9, 0xa4, 0x1e);
const QColor kRed(0xc8, 0x10, 0x2e);
const QColor kGrey(0x55, 0x5b, 0x66);

// A shield with a candle chart and a rising line, in a 100-pixel square.
void DrawEmblem(QPainter& painter, const QRectF& box) {
  // Points are fractions of the box, so the shape scales with it. For the box at (8, 8) of 88 by
  // 104, the top point is at (52, 8) and the foot at (52, 112).
  QPainterPath shield;
  const qreal l = box.left(), t = box.top(), w = box.width(), h = box.height();
  shield.moveTo(l + w * 0.5, t);
  shield.lineTo(l + w, t + h * 0.12);
  shield.lineTo(l + w, t + h * 0.5);
  shield.cubicTo(l + w, t + h * 0.78, l + w * 0.72, t + h * 0.92, l + w * 0.5, t + h);
  shield.cubicTo(l + w * 0.28, t + h * 0.92, l, t + h * 0.78, l, t + h * 0.5);
  shield.lineTo(l, t + h * 0.12);
  shield.closeSubpath();
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, kNavy.lighter(135));
  fill.setColorAt(1, kNavy);
  painter.fillPath(shield, fill);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kGold);
  // Top and height of each bar as fractions of the box: the first runs from 0.62 to 0.84, the last
  // from 0.30 to 0.78.
  const qreal bars[][2] = {{0.62, 0.22}, {0.52, 0.30}, {0.42, 0.38}, {0.30, 0.48}};
  for (int i = 0; i < 4; ++i) {
    const qreal x = l + w * (0.22 + 0.15 * i);
    painter.drawRect(QRectF(x, t + h * bars[i][0], w * 0.08, h * bars[i][1]));
  }
  QPen line(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(line);
  painter.setBrush(Qt::NoBrush);
  const QPointF points[] = {{l + w * 0.16, t + h * 0.62},
                            {l + w * 0.38, t + h * 0.48},
                            {l + w * 0.54, t + h * 0.54},
                            {l + w * 0.82, t + h * 0.24}};
  painter.drawPolyline(points, 4);
}

// The largest font of the family up to maxPixels whose text fits the width.
QFont FittingFont(const QString& text, int maxPixels, int width, int weight) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setWeight(static_cast<QFont::Weight>(weight));
  // The smallest size tried is 9 pixels, which is returned even if the text is still too wide. A
  // maxPixels of 8 or less would leave the font's default size.
  for (int pixels = maxPixels; pixels > 8; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

}  // namespace

QImage LogoPicture() {
  QImage image(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawEmblem(painter, QRectF(8, 8, 88, 104));

  const int textLeft = 112;
  // 380 - 112 - 6 leaves 262 pixels for the text.
  const int textWidth = kLogoWidth - textLeft - 6;
  const QString name = QStringLiteral("Tradewarden");
  const QString edition = QStringLiteral(" 6");
  // Name and edition are measured as one text, because they are drawn side by side in two colours
  // and must fit together.
  QFont nameFont = FittingFont(name + edition, 40, textWidth, QFont::Bold);
  painter.setFont(nameFont);
  const QFontMetrics metrics(nameFont);
  const int baseline = 62;
  painter.setPen(kNavy);
  painter.drawText(textLeft, baseline, name);
  painter.setPen(kRed);
  painter.drawText(textLeft + metrics.horizontalAdvance(name), baseline, edition);

  painter.setPen(QPen(kGold, 2));
  // The rule lies at height 74, and the purpose below it has its baseline at 96.
  painter.drawLine(textLeft, baseline + 12, kLogoWidth - 8, baseline + 12);
  const QString purpose = QStringLiteral("Portfolios, prices and bank records");
  painter.setFont(FittingFont(purpose, 15, textWidth, QFont::Normal));
  painter.setPen(kGrey);
  painter.drawText(textLeft, baseline + 34, purpose);
  return image;
}

}  // namespace tw
