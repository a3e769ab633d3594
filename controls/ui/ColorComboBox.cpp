/*
 * Fills a combo box from kComboColours and paints each entry as a swatch with its name. The
 * delegate paints the open list and paintEvent the closed box, both through DrawSwatchItem with
 * the colour stored under kColourRole. A row's index is also its index in kComboColours, so items
 * must not be inserted, sorted or removed.
 */
#include "controls/ui/ColorComboBox.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "controls/ColorComboBoxColours.h"

namespace tw {
namespace {

constexpr int kColourRole = Qt::UserRole + 1;

void DrawSwatchItem(QPainter& painter, const QRect& item, const QColor& colour, const QString& name,
                    const QColor& background, const QColor& ink) {
  painter.fillRect(item, background);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  const int left = item.left();
  painter.drawRect(QRect(QPoint(left + 3, item.top() + 1), QPoint(left + 26, item.bottom() - 1)));
  // QRect built from two points includes both corners, so the fill is 22 pixels wide, from left +
  // 4 to left + 25. The name starts at left + 30, which is the 30 both size hints add.
  painter.fillRect(QRect(QPoint(left + 4, item.top() + 2), QPoint(left + 25, item.bottom() - 2)),
                   colour);
  painter.setPen(ink);
  painter.drawText(QRect(left + 30, item.top(), item.width() - 30, item.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
}

class TSwatchDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    DrawSwatchItem(*painter, option.rect, index.data(kColourRole).value<QColor>(),
                   index.data(Qt::DisplayRole).toString(),
                   option.palette.color(selected ? QPalette::Highlight : QPalette::Base),
                   option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width() + 30, 17};
  }
};

}  // namespace

QColor ColorOfBgr(int colour) {
  // Red is in the low byte: 0x00F0CAA6 gives red 166, green 202 and blue 240. Bits above the third
  // byte are ignored.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int BgrOfColor(const QColor& colour) { return Bgr(colour.red(), colour.green(), colour.blue()); }

TColorComboBox::TColorComboBox(QWidget* parent, int entryCount) : QComboBox(parent) {
  setItemDelegate(new TSwatchDelegate(this));
  const int count = std::clamp(entryCount, 1, static_cast<int>(kComboColours.size()));
  for (int i = 0; i < count; ++i) {
    addItem(QString::fromLatin1(kComboColours[i].Name));
    setItemData(i, ColorOfBgr(kComboColours[i].Colour), kColourRole);
  }
  // Qt selects the first item added to an empty combo box, so the selection is cleared again to
  // start with none.
  setCurrentIndex(-1);
}

QSize TColorComboBox::sizeHint() const { return {QComboBox::sizeHint().width() + 30, 21}; }

void TColorComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // With the text emptied the style has no name to draw; DrawSwatchItem adds it beside the swatch.
  // With nothing selected the field stays empty.
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawSwatchItem(painter, field, itemData(currentIndex(), kColourRole).value<QColor>(),
                 currentText(), palette().color(QPalette::Base), palette().color(QPalette::Text));
}

int TColorComboBox::CurrentColor() {
  // Reading can therefore change the selection and emit its signals. Index 0 exists because the
  // constructor adds at least one entry.
  if (currentIndex() < 0) setCurrentIndex(0);
  return kComboColours[currentIndex()].Colour;
}

void TColorComboBox::SetCurrentColor(int colour) {
  // The loop stops at count(), not at the table's end, so a colour cut off by entryCount clears
  // the selection.
  for (int i = 0; i < count(); ++i) {
    if (kComboColours[i].Colour == colour) {
      setCurrentIndex(i);
      return;
    }
  }
  setCurrentIndex(-1);
}

}  // namespace tw
