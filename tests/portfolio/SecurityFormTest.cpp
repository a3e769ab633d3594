// The rules of the Security dialog's record: a security is its name with
// its type, codes come from the download list, a type brings its price
// unit.
#include <gtest/gtest.h>

#include <map>

#include "data/Portfolio.h"
#include "portfolio/SecurityForm.h"

namespace tw {
namespace {

// Stands in for the download list. Both searches ignore the case of ASCII letters and return the
// list's own spelling, or an empty text for something it does not hold.
class FakeLookup : public TNameCodeLookup {
 public:
  std::map<std::string, std::string> codes;  // name as the list writes it -> code
  std::string CodeOfName(std::string_view name) override {
    for (const auto& [listed, code] : codes)
      if (SameTextAscii(listed, name)) return code;
    return {};
  }
  std::string NameOfCode(std::string_view code) override {
    for (const auto& [listed, listedCode] : codes)
      if (SameTextAscii(listedCode, code)) return listed;
    return {};
  }

 private:
  static bool SameTextAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // The casts are needed because tolower is undefined for a negative value, which a
             // plain char above 127 can be.
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  }
};

// Types of a new Portfolio: 1 Share, 2 AIM Share, 3 Unit trust, 4 Gilt, 5 NISA.
constexpr int kShare = 1;
constexpr int kAimShare = 2;
constexpr int kUnitTrust = 3;

class SecurityFormTest : public testing::Test {
 protected:
  SecurityFormTest() {
    portfolio.Clear();
    // Gives Unit trust a price unit other than the 100 of a Share, so that a change of type can be
    // seen in the record.
    portfolio.Instruments.Rec(kUnitTrust).PriceUnit = 1;
    Add("Acme", "ACM", kShare);
    Add("Beta Mills", "BET", kUnitTrust);
  }
  // Appends a security behind the last one, so its record number is the new Count. The tests rely
  // on this: Acme is 1, Beta Mills is 2 and whatever they add follows from 3.
  TSecurityRec& Add(const std::string& name, const std::string& code, int type) {
    TSecurities& securities = portfolio.Securities;
    securities.InsertSecurity(securities.Count() + 1);
    TSecurityRec& security = securities.Rec(securities.Count());
    security.Name = name;
    security.Code = code;
    security.SecurityType = type;
    return security;
  }
  TSecurityForm Form() {
    return TSecurityForm(portfolio.Securities, portfolio.Instruments, lookup);
  }
  // A record as a new security starts out, cleared by the same function the program has for it.
  static TSecurityRec Fresh() {
    TSecurityRec record;
    ClearSecurityRecord(record);
    return record;
  }

  TPortfolio portfolio;
  FakeLookup lookup;
};

TEST_F(SecurityFormTest, OkRefusesAMissingNameOrTypeAndANameWithItsTypeTwice) {
  struct Case {
    const char* what;
    int mode;
    int editing;  // record number loaded for Edit and Delete, 0 for a new one
    const char* name;
    int type;
    int field;
    // Field 0 together with warning -1 means that the record was accepted.
    int warning;
  };
  const Case cases[] = {
      {"new ACME beside Acme of the same type", imAdd, 0, "ACME", kShare, TSecurityForm::sfName,
       kDuplicateName},
      {"new Acme of another type", imAdd, 0, "Acme", kAimShare, 0, -1},
      {"no name", imAdd, 0, "", kShare, TSecurityForm::sfName, kIncompleteInformation},
      {"a type outside the list", imAdd, 0, "Gamma", 9, TSecurityForm::sfType,
       kIncompleteInformation},
      {"unchanged edit beside its own duplicate", imEdit, 3, "Acme", kShare, 0, -1},
      {"only the case of its own name changed", imEdit, 2, "BETA MILLS", kUnitTrust, 0, -1},
      {"type-only change into a duplicate", imEdit, 4, "Acme", kShare, TSecurityForm::sfName,
       kDuplicateName},
      {"renamed onto another's name and type", imEdit, 2, "acme", kShare, TSecurityForm::sfName,
       kDuplicateName},
      {"delete asks nothing", imDelete, 3, "Acme", kShare, 0, -1},
  };
  Add("Acme", "", kShare);      // 3: an old duplicate the file already held
  Add("Acme", "", kUnitTrust);  // 4
  // The records are now 1 Acme Share, 2 Beta Mills Unit trust, 3 Acme Share and 4 Acme Unit trust.
  // Record 3 may stay the duplicate of 1 that it was, while turning 4 into a Share makes a new
  // duplicate and is refused.
  for (const Case& c : cases) {
    TSecurityForm form = Form();
    // The record is loaded first and changed afterwards, as a user would do it, which lets the
    // form tell an untouched name and type from a changed one.
    form.Load(c.editing ? portfolio.Securities.Rec(c.editing) : Fresh(), c.mode);
    form.Rec.Name = c.name;
    form.Rec.SecurityType = c.type;
    const TItemCheck check = form.Validate();
    EXPECT_EQ(check.Field, c.field) << c.what;
    EXPECT_EQ(check.StandardWarning, c.warning) << c.what;
  }
}

TEST_F(SecurityFormTest, NameAndCodeFillEachOtherFromTheDownloadList) {
  lookup.codes = {{"GAMMA HOLDINGS", "GAM"}};
  TSecurityForm form = Form();
  form.Load(Fresh(), imAdd);
  form.NameLeft("Gamma Holdings");
  EXPECT_EQ(form.Rec.Code, "GAM");
  EXPECT_EQ(form.Rec.Name, "GAMMA HOLDINGS") << "written as the list writes it";

  // Loading again drops the name and code the form took over before, so each part of the test
  // starts from an empty record.
  form.Load(Fresh(), imAdd);
  form.NameLeft("Unknown Plc");
  EXPECT_EQ(form.Rec.Code, "");
  EXPECT_EQ(form.Rec.Name, "Unknown Plc");

  // The name is on the list, but a record with a code of its own takes neither the code nor the
  // spelling from there.
  TSecurityRec coded = Fresh();
  coded.Code = "OWN";
  form.Load(coded, imAdd);
  form.NameLeft("Gamma Holdings");
  EXPECT_EQ(form.Rec.Code, "OWN") << "a code the record has is kept";
  EXPECT_EQ(form.Rec.Name, "Gamma Holdings");

  form.Load(Fresh(), imAdd);
  EXPECT_TRUE(form.CodeLeft("gam").Passed());
  EXPECT_EQ(form.Rec.Code, "GAM");
  EXPECT_EQ(form.Rec.Name, "GAMMA HOLDINGS") << "a record without a name takes the list's";

  // A name is cut to 24 characters when its field is left.
  form.NameLeft(std::string(30, 'x'));
  EXPECT_EQ(form.Rec.Name.size(), 24u);
}

TEST_F(SecurityFormTest, ACodeOfAnotherSecurityOfTheSelectedTypeIsEmptied) {
  TSecurityForm form = Form();
  form.Load(Fresh(), imAdd);
  // The type has to be chosen before the code is checked, because a code need only be unique
  // within its type.
  form.TypeChosen(kShare);
  // Typed in small letters, it still clashes with the ACM of record 1, which is a Share too.
  const TItemCheck clash = form.CodeLeft("acm");
  EXPECT_EQ(clash.Field, TSecurityForm::sfCode);
  EXPECT_EQ(clash.StandardWarning, kDuplicateName);
  EXPECT_EQ(form.Rec.Code, "");

  form.TypeChosen(kUnitTrust);
  EXPECT_TRUE(form.CodeLeft("ACM").Passed()) << "the same code under another type";
  EXPECT_EQ(form.Rec.Code, "ACM");

  // In edit mode the loaded record is left out of the search; otherwise no security could keep its
  // code.
  form.Load(portfolio.Securities.Rec(1), imEdit);
  EXPECT_TRUE(form.CodeLeft("ACM").Passed()) << "its own code";

  // Added after the form was made and still found by it, so the form works on the live list and
  // not on a copy. The Unit trust comes first on purpose: a search that stopped at the first ACM2
  // would see another type and miss the Share behind it.
  Add("Acme Trust", "ACM2", kUnitTrust);
  Add("Acme Two", "ACM2", kShare);
  form.Load(Fresh(), imAdd);
  form.TypeChosen(kShare);
  EXPECT_EQ(form.CodeLeft("ACM2").StandardWarning, kDuplicateName)
      << "found under the type though another type has the code first";
}

TEST_F(SecurityFormTest, ATypeBringsItsPriceUnitAndBuySellOverridesIt) {
  TSecurityForm form = Form();
  form.Load(Fresh(), imAdd);
  form.TypeChosen(kUnitTrust);
  EXPECT_EQ(form.Rec.SecurityType, kUnitTrust);
  EXPECT_EQ(form.Rec.PriceUnit, 1);
  // Overrides the unit of 1 that the Unit trust has just brought, but only until the next type is
  // chosen.
  form.BuySellChosen(false);
  EXPECT_EQ(form.Rec.PriceUnit, 100);
  form.TypeChosen(kShare);
  EXPECT_EQ(form.Rec.PriceUnit, 100);
  // Types count from 1, so 0 is refused and the Share chosen before stays in the record.
  form.TypeChosen(0);
  EXPECT_EQ(form.Rec.SecurityType, kShare) << "no type outside the list";
}

TEST_F(SecurityFormTest, APickedNameComesWithItsCodeOnly) {
  TSecurityForm form = Form();
  form.Load(Fresh(), imAdd);
  // The lookup is empty here, so the code can only come from the call itself.
  form.NamePicked("Delta", "DEL");
  EXPECT_EQ(form.Rec.Name, "Delta");
  EXPECT_EQ(form.Rec.Code, "DEL");
  // Without a name the code passed along is dropped and the one already in the record is cleared.
  form.NamePicked("", "DEL");
  EXPECT_EQ(form.Rec.Code, "");
}

}  // namespace
}  // namespace tw
