// A text box bound for the data files as a user meets it: whatever is
// typed or pasted is either shown exactly as it will be saved or refused
// with a beep and a hint that names the refused characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>

#include "base/ScriptedUiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "tests/support/ui/TypeText.h"

namespace tw {
namespace {

class FileTextValidatorTest : public testing::Test {
 protected:
  ~FileTextValidatorTest() override { QToolTip::hideText(); }
  ScriptedUiPort ui;
};

TEST_F(FileTextValidatorTest, TypedOrPastedTextIsSavedAsShownOrRefusedWithAHint) {
  struct Case {
    const char* what;
    bool paste;        // else typed
    const char* text;  // UTF-8
    const char* shown;
    const char* hint;  // the refused characters; empty: no hint, no beep
  };
  const Case cases[] = {
      {"a Polish letter typed", false, "Ł", "Acme ", "Ł"},
      {"a name with two such letters pasted", true, "Łódź Holdings", "Acme ", "Ł ź"},
      {"a rupee sign pasted", true, "₹ 500", "Acme ", "₹"},
      {"Chinese and an emoji, each named whole", true, "中国🙂🙂", "Acme ", "中 国 🙂"},
      {"the file's own accents and signs", true, "€5 £3 café œ", "Acme €5 £3 café œ", ""},
      {"accents typed", false, "Müller", "Acme Müller", ""},
  };
  for (const Case& c : cases) {
    ui.beeps = 0;
    QToolTip::hideText();
    QLineEdit box;
    KeepToFileText(&box);
    box.setText(QStringLiteral("Acme "));
    box.show();
    if (c.paste) {
      QApplication::clipboard()->setText(QString::fromUtf8(c.text));
      box.paste();
    } else {
      test::TypeText(&box, QString::fromUtf8(c.text));
    }
    EXPECT_EQ(box.text(), QString::fromUtf8(c.shown)) << c.what;
    EXPECT_EQ(FromCp1252(ToCp1252(box.text())), box.text()) << c.what;
    const bool refused = *c.hint != '\0';
    EXPECT_EQ(ui.beeps, refused ? 1 : 0) << c.what;
    EXPECT_EQ(QToolTip::isVisible(), refused) << c.what;
    if (refused)
      EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(c.hint)))
          << c.what << ": " << QToolTip::text().toStdString();
  }
}

// A box full to its length refuses a key too, but not for its characters.
TEST_F(FileTextValidatorTest, AFullBoxRefusesQuietlyAndAnEditableListIsKeptAlike) {
  QLineEdit full;
  KeepToFileText(&full);
  full.setMaxLength(4);
  full.setText(QStringLiteral("Abcd"));
  test::TypeText(&full, QStringLiteral("e"));
  EXPECT_EQ(full.text(), "Abcd");
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_FALSE(QToolTip::isVisible());

  QComboBox list;
  list.setEditable(true);
  KeepToFileText(&list);
  list.addItem(QStringLiteral("Acme plc"));
  test::TypeText(list.lineEdit(), QString::fromUtf8(" ő"));
  EXPECT_EQ(list.currentText(), "Acme plc ");
  EXPECT_EQ(ui.beeps, 1);
}

}  // namespace
}  // namespace tw
