/*
 * Shows the modal picker for a name and code: a source box, a letter bar, a two-field list under a
 * heading, and a code box. A change in a control goes to the one TGetNameModel, and the widgets
 * are then refreshed from it, so the model holds the selection and the list view mirrors it.
 * PickName calls Prepare, runs the modal loop and reads the result back from the model. A
 * highlighted row becomes the pick through TakeSelection, which Enter, leaving the list or the
 * code box, and OK each call.
 */
#include "companies/ui/GetNameDlg.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileTextValidator.h"
#include "base/ui/ListItemHeight.h"

namespace tw {

namespace {

constexpr int kListRows = 12;
constexpr int kNameFirstWidth = 180;
constexpr int kCodeFirstWidth = 60;

// An empty field is drawn as a dash, so the column doesn't look blank.
QString FieldText(const std::string& field) {
  return field.empty() ? QStringLiteral("-") : FromCp1252(field);
}

// Draws a row's two fields, the second at the heading's second column.
class TPickDelegate : public QStyledItemDelegate {
 public:
  // Holds references, so the model and the heading must outlive the delegate. The heading is asked
  // for its position at each paint, so a changed column width needs just a repaint.
  TPickDelegate(const TGetNameModel& model, const QHeaderView& heading, int rowHeight,
                QObject* parent)
      : QStyledItemDelegate(parent), model_(model), heading_(heading), rowHeight_(rowHeight) {}

  // The fixed height matches the one BuildNameGroup sizes the list by, so that a whole number of
  // rows fits.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const int row = index.row();
    QRect first = option.rect.adjusted(2, 0, 0, 0);
    // The second field starts 4 pixels inside its section. With that section at 180, the first
    // field ends at left + 180 and the second starts at left + 184.
    const int second = heading_.sectionPosition(1) + 4;
    first.setRight(option.rect.left() + second - 4);
    painter->drawText(first, Qt::AlignVCenter | Qt::AlignLeft, FieldText(model_.FirstField(row)));
    QRect rest = option.rect;
    rest.setLeft(option.rect.left() + second);
    painter->drawText(rest, Qt::AlignVCenter | Qt::AlignLeft, FieldText(model_.SecondField(row)));
  }

 private:
  const TGetNameModel& model_;
  const QHeaderView& heading_;
  int rowHeight_;
};

}  // namespace

// The picker's items as a list view reads them: rows only, drawn by the
// delegate.
class TPickListModel : public QAbstractListModel {
 public:
  TPickListModel(const TGetNameModel& model, QObject* parent)
      : QAbstractListModel(parent), model_(model) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : model_.Count();
  }
  // The delegate paints from the model's fields, but the view still uses this text, for instance
  // when typed letters search the list.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return FromCp1252(model_.ItemText(index.row()));
  }
  // The picker's model changes without telling the view, so a full reset announces it. That also
  // drops the view's current row and selection, which ShowSelection then restores.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const TGetNameModel& model_;
};

TGetNameDlg::TGetNameDlg(QWidget* owner, TSelectedList& lists)
    : TOkCancelDialog(owner), model_(lists) {
  setWindowTitle(QStringLiteral("Select Name"));
  HelpContext = 2400;
  Body()->addWidget(BuildSourceGroup());
  Body()->addWidget(BuildNameGroup());
  Body()->addWidget(BuildCodeGroup());
}

TGetNameDlg::~TGetNameDlg() = default;

QWidget* TGetNameDlg::BuildSourceGroup() {
  auto* group = new QGroupBox(QStringLiteral(" Select source "));
  auto* layout = new QHBoxLayout(group);
  sourceBox_ = new QComboBox;
  auto* label = new QLabel(QStringLiteral("&Source of names"));
  label->setBuddy(sourceBox_);
  layout->addWidget(label);
  layout->addWidget(sourceBox_, 1);
  // activated comes from a user's choice and not from setCurrentIndex, so Prepare can set the box
  // without choosing the source a second time.
  connect(sourceBox_, &QComboBox::activated, this, [this](int index) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.ChooseSource(index);
    QApplication::restoreOverrideCursor();
    SetHeadings();
    Refill();
  });
  return group;
}

QWidget* TGetNameDlg::BuildLetterBar() {
  auto* bar = new QWidget;
  auto* grid = new QGridLayout(bar);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  letters_ = new QButtonGroup(this);
  letters_->setExclusive(true);
  auto add = [&](const QString& text, const QString& hint, int row, int column) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    letters_->addButton(button);
    grid->addWidget(button, row, column);
  };
  // A button's text is also its key: the click handler passes it to SetLetter, and LetterButton
  // finds the button by it. Changing a caption therefore changes what is sent to the model.
  add(QStringLiteral("All"), QStringLiteral("Show all items in list"), 0, 0);
  add(QStringLiteral("0-9"), QStringLiteral("Show items in list not beginning with A-Z"), 1, 0);
  for (int k = 0; k < 26; ++k) {
    const QString letter(QChar('A' + k));
    // Thirteen letters to a row, beside the All and 0-9 column: A (k = 0) goes to row 0, column 1,
    // N (k = 13) to row 1, column 1 and Z (k = 25) to row 1, column 13.
    add(letter, QStringLiteral("Show items in list beginning with ") + letter, k / 13, 1 + k % 13);
  }
  grid->setColumnStretch(0, 2);
  connect(letters_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
    model_.SetLetter(ToCp1252(button->text()));
    Refill();
  });
  return bar;
}

QWidget* TGetNameDlg::BuildNameGroup() {
  auto* group = new QGroupBox(QStringLiteral(" Select name "));
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(BuildLetterBar());

  list_ = new QListView;
  items_ = new TPickListModel(model_, this);
  list_->setModel(items_);
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  heading_ = new QHeaderView(Qt::Horizontal);
  // A header view takes its sections from a model, so a model of two columns and no rows stands
  // behind the labels.
  auto* headings = new QStandardItemModel(0, 2, heading_);
  heading_->setModel(headings);
  heading_->setSectionsClickable(true);
  heading_->setSortIndicatorShown(true);
  heading_->setStretchLastSection(true);
  heading_->setFixedHeight(fontMetrics().height() + 6);
  connect(heading_, &QHeaderView::sectionClicked, this, [this](int section) {
    // A click on the first heading does nothing; one on the second swaps the order, after which
    // the labels and the rows are both read again from the model.
    if (section != 1) return;
    model_.SwapOrder();
    SetHeadings();
    Refill();
  });
  const int rowHeight = ListItemHeight(list_->logicalDpiY());
  list_->setItemDelegate(new TPickDelegate(model_, *heading_, rowHeight, list_));
  // Room for the rows plus the frame above and below: 16-pixel rows and a 1-pixel frame give 12 *
  // 16 + 2 * 1 = 194.
  list_->setFixedHeight(kListRows * rowHeight + 2 * list_->frameWidth());
  list_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  list_->installEventFilter(this);
  // The view's current row goes to the model first, because TakeSelectionToOk looks at the model's
  // selection and not at the view.
  OnEnterKey(list_, [this] {
    TakeFromList();
    TakeSelectionToOk();
  });
  connect(list_, &QListView::clicked, this, [this] { TakeFromList(); });
  connect(list_, &QListView::doubleClicked, this, [this] {
    TakeFromList();
    OkButton()->setFocus();
    OkClicked();
  });
  // The view makes a row current as it takes the focus without selecting
  // it; only a selected row counts.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // No selected row becomes -1. A row the model already has is skipped, so the panels are
    // refreshed just for a real change.
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.front().row();
    if (row != model_.Selected()) {
      model_.Select(row);
      UpdatePanels();
    }
  });

  layout->addWidget(heading_);
  layout->addWidget(list_);
  auto* panels = new QHBoxLayout;
  position_ = new QLabel;
  position_->setFrameShape(QFrame::Panel);
  position_->setFrameShadow(QFrame::Sunken);
  position_->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
  file_ = new QLabel;
  file_->setFrameShape(QFrame::Panel);
  file_->setFrameShadow(QFrame::Sunken);
  panels->addWidget(position_);
  panels->addWidget(new QLabel(QStringLiteral("Comp file:")));
  panels->addWidget(file_, 1);
  layout->addLayout(panels);
  // Comes after heading_ and list_ are made, as it writes to both.
  SetHeadings();
  return group;
}

QWidget* TGetNameDlg::BuildCodeGroup() {
  auto* group = new QGroupBox(QStringLiteral(" Code "));
  auto* layout = new QHBoxLayout(group);
  codeEdit_ = new QLineEdit;
  KeepToFileText(codeEdit_);
  codeEdit_->setMaxLength(16);
  OnEnterKey(codeEdit_, [this] { TakeSelectionToOk(); });
  layout->addWidget(codeEdit_);
  layout->addStretch(1);
  // textEdited isn't sent by setText, so putting back the upper-case text doesn't run this again.
  // setText moves the cursor to the end, hence the saved position: typing b inside AC gives ABC
  // with the cursor still after the B.
  connect(codeEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = UpperWithinCp1252(text);
    if (upper != text) {
      const int cursor = codeEdit_->cursorPosition();
      codeEdit_->setText(upper);
      codeEdit_->setCursorPosition(cursor);
    }
    model_.SearchCode(ToCp1252(upper));
    // ShowSelection and not Refill, which would move the focus to the list and interrupt the
    // typing.
    ShowSelection();
  });
  // Leaving the box takes the row the search found, as leaving the list does.
  connect(codeEdit_, &QLineEdit::editingFinished, this, [this] {
    if (model_.TakeSelection()) UpdatePanels();
  });
  return group;
}

void TGetNameDlg::SetHeadings() {
  auto* headings = static_cast<QStandardItemModel*>(heading_->model());
  const bool codeFirst = model_.CodeFirst();
  headings->setHorizontalHeaderLabels(
      {codeFirst ? QStringLiteral("Code") : QStringLiteral("Name"),
       codeFirst ? QStringLiteral("Name") : QStringLiteral("Code")});
  // Widths are given for 96 dpi and scaled, so a leading name column of 180 becomes 270 at 144
  // dpi. The viewport is repainted below because the delegate places the second field by this
  // section.
  const int first = (codeFirst ? kCodeFirstWidth : kNameFirstWidth) * logicalDpiX() / 96;
  heading_->resizeSection(0, first);
  heading_->setSortIndicator(1, Qt::AscendingOrder);
  list_->viewport()->update();
}

void TGetNameDlg::Refill() {
  items_->Reset();
  ShowSelection();
  list_->setFocus();
}

void TGetNameDlg::ShowSelection() {
  const int row = model_.Selected();
  // Keeps the selectionChanged handler from sending the row back to the model it came from. As
  // that handler stays silent here, the panels are refreshed directly at the end.
  const QSignalBlocker blocker(list_->selectionModel());
  if (row < 0) {
    list_->selectionModel()->clear();
    list_->scrollToTop();
  } else {
    const QModelIndex index = items_->index(row);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  }
  UpdatePanels();
}

void TGetNameDlg::UpdatePanels() {
  position_->setText(FromCp1252(model_.PositionText()));
  position_->setToolTip(FromCp1252(model_.PositionHint()));
  file_->setText(FromCp1252(model_.CompFileText()));
}

// Goes by the current row, even one that has the focus without being selected. With no current row
// the model gets -1.
void TGetNameDlg::TakeFromList() {
  const QModelIndex current = list_->currentIndex();
  model_.Select(current.isValid() ? current.row() : -1);
  UpdatePanels();
}

// Gives nullptr when no button has the text. Prepare relies on the All button that BuildLetterBar
// adds.
QAbstractButton* TGetNameDlg::LetterButton(const QString& text) const {
  for (QAbstractButton* button : letters_->buttons())
    if (button->text() == text) return button;
  return nullptr;
}

void TGetNameDlg::TakeSelectionToOk() {
  if (model_.TakeSelection()) OkButton()->setFocus();
}

bool TGetNameDlg::eventFilter(QObject* watched, QEvent* event) {
  // Tabbing or clicking away from the list takes its highlighted row; with none selected, nothing
  // is taken. The base class still decides whether the event goes on.
  if (event->type() == QEvent::FocusOut && watched == list_ && model_.Selected() >= 0)
    model_.TakeSelection();
  return TOkCancelDialog::eventFilter(watched, event);
}

void TGetNameDlg::Prepare(int source, const std::string& name, const std::string& code) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Start runs before the widgets are filled, since the source index, the headings and the rows
  // are all read from the model.
  model_.Start(source, name, code);
  QApplication::restoreOverrideCursor();
  sourceBox_->clear();
  for (const std::string& text : TGetNameModel::SourceNames())
    sourceBox_->addItem(FromCp1252(text));
  sourceBox_->setCurrentIndex(model_.Source());
  // Neither clear nor the setChecked below sends the signals handled here, so no code search or
  // letter filter disturbs the selection Start made.
  codeEdit_->clear();
  LetterButton(QStringLiteral("All"))->setChecked(true);
  SetHeadings();
  Refill();
}

// The arguments are both the starting point and the result. They are written after OK alone;
// otherwise they keep the caller's values and the model is told to cancel.
bool TGetNameDlg::PickName(int& source, std::string& name, std::string& code) {
  Prepare(source, name, code);
  if (parentWidget() != nullptr) {
    adjustSize();
    // The size must be settled first, as half of it is subtracted: an owner centred at (800, 500)
    // puts a 400 by 300 dialog at (601, 351).
    move(parentWidget()->window()->geometry().center() - rect().center());
  }
  if (exec() != mrOk) {
    model_.Cancel();
    return false;
  }
  source = model_.Source();
  name = model_.Name();
  code = model_.Code();
  return true;
}

void TGetNameDlg::OkClicked() {
  // With nothing to take, the dialog stays open, so PickName returns true only after a successful
  // TakeSelection here.
  if (!model_.TakeSelection()) {
    list_->setFocus();
    TaskMsgDlg("No Name Selected", "No name has been selected", true, MsgKind::Warning, mbOK);
    return;
  }
  done(mrOk);
}

}  // namespace tw
