#pragma once
// TColorComboBox: a drop-down list of the named colours, each with a
// swatch before its name.
#include <QColor>
#include <QComboBox>

namespace tw {

// 0x00BBGGRR <-> QColor.
QColor ColorOfBgr(int colour);
int BgrOfColor(const QColor& colour);

class TColorComboBox : public QComboBox {
  Q_OBJECT

 public:
  // entryCount limits the list to the first entries (chart pickers: 16).
  explicit TColorComboBox(QWidget* parent = nullptr, int entryCount = 17);

  // The selected colour (0x00BBGGRR); selects Black first when nothing is.
  int CurrentColor();
  // Selects the first entry of that colour; nothing is selected when no
  // entry has it.
  void SetCurrentColor(int colour);

  QSize sizeHint() const override;

 protected:
  // The closed box shows the swatch too.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tw
