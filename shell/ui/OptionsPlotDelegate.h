#pragma once
// Draws a row of the chart list pages from its seven tab-separated fields:
// the name, description and extra text at their columns, a strip behind
// the line samples, and one 51-pixel sample or two 21-pixel samples (solid,
// 10-pixel dashes or 3-pixel dots) in the row's chart colours. On the
// scales page the strip shows the chart background, the text row shows a
// sample word and a row without a colour an empty black box.
#include <QStyledItemDelegate>
#include <functional>
#include <utility>
#include <vector>

namespace tw {

class TPlotRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // strip gives the strip's colour (0x00BBGGRR) when the row is drawn.
  TPlotRowDelegate(std::function<int()> strip, bool scales, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The program's list item height, as wide as the samples reach.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The strip and sample places, in pixels from the row's left edge.
  static constexpr int kDescriptionX = 100;
  static constexpr int kExtraX = 200;
  static constexpr int kStripX = 367;
  static constexpr int kStripWidth = 58;
  static constexpr int kSampleX = 370;
  static constexpr int kSecondSampleX = 400;
  static constexpr int kWideSample = 51;
  static constexpr int kNarrowSample = 21;

 private:
  std::function<int()> strip_;
  bool scales_;
};

// The three pixel rows of a line sample: runs of on pixels and gaps by the
// style (0 solid, 1 dotted 3/3, 2 dashed 10/10), as [start, end) offsets
// within width.
std::vector<std::pair<int, int>> SampleRuns(int style, int width);

}  // namespace tw
