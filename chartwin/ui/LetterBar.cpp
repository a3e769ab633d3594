/*
 * Shows one checkable button per letter group and reports the user's choice through LetterChosen.
 * The buttons exclude each other through Qt's auto-exclusive rule, while letter_ holds the current
 * choice and decides whether a check counts as news. LayOut places them afterwards for a given
 * width.
 */
#include "chartwin/ui/LetterBar.h"

#include <QToolButton>

namespace tw {

namespace {

constexpr int kLettersPerRow = 13;
constexpr int kRestMargin = 12;

QString LetterText(int letter) {
  if (letter == kLetterAll) return QStringLiteral("All");
  if (letter == kLetterDigits) return QStringLiteral("0-9");
  return QString(QChar('A' + letter - 1));
}

QString LetterHint(int letter) {
  if (letter == kLetterAll) return QStringLiteral("Show all items in list");
  if (letter == kLetterDigits) return QStringLiteral("Show items in list NOT beginning with A - Z");
  return QStringLiteral("Show items in list beginning with ") + LetterText(letter);
}

}  // namespace

// With a bar of 302 pixels the base is 300 / 15 = 20, so A gets 20, B 21 and W 22.
int LetterItemWidth(int letter, int barWidth) {
  const int base = (barWidth - 2) / 15;
  const char c = static_cast<char>('A' + letter - 1);
  if (c == 'B' || c == 'D' || c == 'O' || c == 'Q') return base + 1;
  if (c == 'J' || c == 'W') return base + 2;
  return base;
}

TLetterBar::TLetterBar(QWidget* parent) : QWidget(parent) {
  for (int letter = kLetterAll; letter <= kLetterDigits; ++letter) {
    auto* item = new QToolButton(this);
    item->setText(LetterText(letter));
    item->setToolTip(LetterHint(letter));
    item->setCheckable(true);
    item->setAutoExclusive(true);
    item->setAutoRaise(true);
    item->setFocusPolicy(Qt::StrongFocus);
    item->setObjectName(QStringLiteral("Letter") + LetterText(letter));
    // The button losing its check reports false and is passed over; a check that matches letter_
    // is no news either.
    connect(item, &QToolButton::toggled, this, [this, letter](bool on) {
      if (!on || letter == letter_) return;
      letter_ = letter;
      emit LetterChosen(letter);
    });
    items_[static_cast<std::size_t>(letter)] = item;
  }
  Item(kLetterAll)->setChecked(true);
}

void TLetterBar::LayOut(int width) {
  const int height = Item(kLetterAll)->sizeHint().height();
  int barWidth = 0;
  for (int row = 0; row < 2; ++row) {
    const int first = row == 0 ? kLetterAll : kLetterDigits;
    const int from = row == 0 ? 1 : 1 + kLettersPerRow;
    int letters = 0;
    for (int letter = from; letter < from + kLettersPerRow; ++letter)
      letters += LetterItemWidth(letter, width);
    // At width 302 either row's letters take 264, leaving 26 for the first item, and both rows end
    // at 290.
    const int rest = width - letters - kRestMargin;
    int x = 0;
    Item(first)->setGeometry(x, row * height, rest, height);
    x += rest;
    for (int letter = from; letter < from + kLettersPerRow; ++letter) {
      const int w = LetterItemWidth(letter, width);
      Item(letter)->setGeometry(x, row * height, w, height);
      x += w;
    }
    if (row == 0) barWidth = x;
  }
  setFixedSize(barWidth, 2 * height);
}

void TLetterBar::SetLetter(int letter) {
  if (letter < kLetterAll || letter > kLetterDigits) return;
  // Set before the check, so that the toggled handler finds no change and LetterChosen stays
  // silent.
  letter_ = letter;
  Item(letter)->setChecked(true);
}

}  // namespace tw
