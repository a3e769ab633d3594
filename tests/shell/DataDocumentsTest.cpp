#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/IniFile.h"
#include "settings/MasterFiles.h"
#include "settings/OptTaxCosts.h"
#include "settings/SetupFile.h"
#include "shell/DataDocuments.h"
#include "support/CountingFileOps.h"
#include "support/FaultyFileOps.h"
#include "support/PortfolioGenerator.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::GenSwitchEnv;
using test::PortfolioSavedAtRename;
using test::ReadBytes;
using test::WriteBytes;

// The service object over the program's own documents.
struct DataEnv : GenSwitchEnv {
  TSelectedList lists;
  TDataDocuments data{lists};
  DataEnv() {
    MiscOper.MatchingFiles = false;
    MiscOper.AskCreateBank = false;
    gen.Documents = &data;
  }
  ~DataEnv() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) data.Clear(kind);
  }
};

TEST(DataDocuments, APortfolioSavedTwiceKeepsItsFirstVersionAsTheBackup) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "Family shares");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  const fs::path ac7 = env.Normal(fkPortfolio, "Smith.ac7");
  const std::string first = ReadBytes(ac7);

  Portfolio().Securities.InsertSecurity(1);
  Portfolio().Securities.Rec(1).Name = "Acme";
  env.gen.FileModified(fkPortfolio);
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(ReadBytes(env.Normal(fkPortfolio, "Smith.acx")), first);
  EXPECT_NE(ReadBytes(ac7), first);
  EXPECT_EQ(std::distance(fs::directory_iterator(ac7.parent_path()), fs::directory_iterator()), 2);

  InitGlobals();
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  EXPECT_EQ(Current(fkPortfolio).Description, "Family shares");
  EXPECT_EQ(Portfolio().Securities.Rec(1).Name, "Acme");
}

TEST(DataDocuments, ANewBankFileIsLinkedToThePortfolioOnce) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "");
  env.gen.Files.SetCurrentFile(fkBank, "Current", "");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkBank));
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  env.data.LinkBankFile("Current", "Joint account at the high street");
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  env.data.LinkBankFile("CURRENT", "again");
  EXPECT_TRUE(Current(fkPortfolio).Saved);  // already linked: nothing changed
  EXPECT_EQ(env.data.LinkedBankFileCount(), 1);
  EXPECT_EQ(Portfolio().BankFiles.Rec(1).FileName, "Current");
  EXPECT_EQ(Portfolio().BankFiles.Rec(1).Description, "Joint account at the hig");

  const fs::path bank = env.Normal(fkBank, "Current.ba3");
  InitGlobals();
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkBank, bank.string(), false));
  EXPECT_EQ(Current(fkBank).Name, "Current");
}

TEST(DataDocuments, ACompaniesFileRoundTripsAndAWrongKindDoesNotLoad) {
  DataEnv env;
  env.gen.Files.SetCurrentFile(fkCompanies, "Prices", "");
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
  const fs::path pr7 = env.Normal(fkCompanies, "Prices.pr7");
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkCompanies, pr7.string(), false));
  EXPECT_EQ(Current(fkCompanies).Name, "Prices");
  EXPECT_FALSE(env.gen.Files.LoadFileOfKind(fkBank, pr7.string(), false));
}

// Another run saves the file each time a read of it reaches its end, while
// the reader still has it open.
class SavedWhenRead : public FileOps {
 public:
  SavedWhenRead(fs::path file, std::string theirs)
      : file_(std::move(file)), theirs_(std::move(theirs)) {}
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    const int error = FileOps::OpenForReading(path, fd, info);
    if (error == 0 && path == file_) reading_ = fd;
    return error;
  }
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    const int error = FileOps::Read(fd, data, size, done);
    if (error == 0 && done == 0 && fd == reading_) {
      reading_ = -1;
      EXPECT_TRUE(WriteFileSafely(file_, theirs_).ok());
    }
    return error;
  }

 private:
  fs::path file_;
  std::string theirs_;
  int reading_ = -1;
};

// Each kind's file as opened is what its save checks the disc against: a
// save of the file as read goes through, and one after another run saved
// the file leaves that run's file alone, even when that run saved it
// while the load still had the file it read open.
TEST(DataDocuments, EachKindsSaveFindsAFileAnotherRunSavedSinceItWasOpened) {
  for (const bool whileLoading : {false, true}) {
    for (const int kind : {fkPortfolio, fkCompanies, fkBank}) {
      const std::string where = std::to_string(kind) + (whileLoading ? " while loading" : "");
      DataEnv env;
      env.gen.Files.SetCurrentFile(kind, "Smith", "");
      ASSERT_TRUE(env.gen.Saver.SaveFile(kind)) << where;
      const fs::path file = env.Normal(kind, "Smith" + DottedExtension(kind));
      InitGlobals();
      const std::string theirs = ReadBytes(file) + "\r\n";
      if (whileLoading) {
        SavedWhenRead ops(file, theirs);
        ScopedFileOps installed(ops);
        ASSERT_TRUE(env.gen.Files.LoadFileOfKind(kind, file.string(), false)) << where;
      } else {
        ASSERT_TRUE(env.gen.Files.LoadFileOfKind(kind, file.string(), false)) << where;
        WriteBytes(file, theirs);
      }
      EXPECT_FALSE(env.gen.Saver.SaveFileInRun(kind, true)) << where;
      EXPECT_EQ(env.gen.Saver.LastFailure().code(), StatusCode::ChangedOnDisc) << where;
      EXPECT_EQ(ReadBytes(file), theirs) << where;

      ASSERT_TRUE(env.gen.Files.LoadFileOfKind(kind, file.string(), false)) << where;
      EXPECT_TRUE(env.gen.Saver.SaveFileInRun(kind, true)) << where;
    }
  }
}

// A Companies file that asks for its names to be sorted when it is loaded
// and counts more dates than its version holds: a load someone watches
// sorts, tells of the dropped dates and lists the file among the recent
// ones; a load in a run over many files does none of these.
TEST(DataDocuments, ACompaniesFileLoadedInARunOverFilesLeavesItsPassesAndTellsNothing) {
  DataEnv env;
  std::string bytes = ReadBytes(test::FixturePath("companies/prices-v4.pr4"));
  const std::string counts = "\r\n3\r\n3\r\n";  // the name and date counts
  bytes.replace(bytes.find(counts), counts.size(), "\r\n3\r\n300\r\n");
  const fs::path pr4 = env.Normal(fkCompanies, "Prices.pr4");
  WriteBytes(pr4, bytes);
  struct Case {
    bool inRun;
    std::vector<int32_t> order;  // by name
    std::size_t messages;
    bool listed;
  };
  for (const Case& c : {Case{true, {3, 2, 1}, 0, false}, Case{false, {2, 1, 3}, 1, true}}) {
    SCOPED_TRACE(c.inRun ? "in a run over files" : "watched");
    env.port.messages.clear();
    ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkCompanies, pr4.string(), false, c.inRun));
    const TDatePrices& table = *Companies().Prices;
    EXPECT_EQ(std::vector<int32_t>(table.Order[2].begin() + 1,
                                   table.Order[2].begin() + table.NameCount + 1),
              c.order);
    EXPECT_EQ(env.port.messages.size(), c.messages);
    EXPECT_EQ(LastFiles.CompaniesFiles[0].FileName == pr4.string(), c.listed);
    EXPECT_FALSE(BatchMode);
  }
}

// A family's own rates, as the options' presets never give them: the
// marginal rate is not shown in this edition, so the user could not put a
// replaced one right.
void WriteFamilyPortfolio(DataEnv& env) {
  env.gen.Files.SetCurrentFile(fkPortfolio, "Family", "");
  TCurrencyRec& base = Portfolio().Currencies.Base();
  base.MarginalTax = 40;
  base.TaxRate = {20, 0, 40, 0, 0};
  base.StampDutyBuy = 0.5;
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
}

TEST(DataDocuments, AFirstRunTakesItsTaxRatesFromTheFirstPortfolioOpened) {
  DataEnv env;
  WriteFamilyPortfolio(env);
  const fs::path file = env.Normal(fkPortfolio, "Family.ac7");
  const std::string written = ReadBytes(file);
  ReadTaxRates(TIniFile::Parse(""), TaxRates);  // no settings file yet
  SetupFile().CostChanged = false;

  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, file.string(), true));
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_EQ(TaxRates.MarginalTax, 40);
  EXPECT_EQ(TaxRates.TaxRate, (std::array<double, 5>{20, 0, 40, 0, 0}));
  EXPECT_TRUE(SetupFile().CostChanged) << "the settings keep them from now on";
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(ReadBytes(file), written);

  // Only the first: the next Portfolio takes the options' rates again.
  Portfolio().Currencies.Base().MarginalTax = 45;
  env.gen.FileModified(fkPortfolio);
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, file.string(), true));
  EXPECT_EQ(Portfolio().Currencies.Base().MarginalTax, 40);
  SetupFile().CostChanged = false;
}

TEST(DataDocuments, OptionsRatesThatReplaceAPortfoliosOwnMarkItModifiedAndSaySo) {
  DataEnv env;
  WriteFamilyPortfolio(env);
  const fs::path file = env.Normal(fkPortfolio, "Family.ac7");
  PresetTaxRates(TaxRates);  // rates same, marginal 20
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, file.string(), true));
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_EQ(Portfolio().Currencies.Base().MarginalTax, 20);
  ASSERT_EQ(env.port.messages.size(), 1u) << "told where the user sees it";
  EXPECT_EQ(env.port.messages[0].heading, "Tax Rates Replaced");

  // Rates that are the options' already change nothing.
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, file.string(), true));
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_EQ(env.port.messages.size(), 1u);
}

// Settings that still hold the presets (a first run ended without a
// Portfolio) take the rates of the first Portfolio that has any; one whose
// rates were never set is given the presets and gives nothing.
TEST(DataDocuments, UntouchedPresetRatesGiveWayToTheFirstPortfolioWithRatesOfItsOwn) {
  DataEnv env;
  WriteFamilyPortfolio(env);
  const fs::path family = env.Normal(fkPortfolio, "Family.ac7");
  const std::string written = ReadBytes(family);
  env.gen.Files.SetCurrentFile(fkPortfolio, "Zero", "");
  TCurrencyRec& base = Portfolio().Currencies.Base();
  base.MarginalTax = base.VAT = base.StampDutyBuy = base.StampDutySell = base.StampDutyStep = 0;
  base.TaxRate = {};
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  const fs::path zero = env.Normal(fkPortfolio, "Zero.ac7");
  TOptTaxRates preset;
  PresetTaxRates(preset);
  TIniFile settings = TIniFile::Parse("");
  WriteTaxRates(settings, preset);  // what the first run left
  ReadTaxRates(settings, TaxRates);

  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, zero.string(), true));
  EXPECT_EQ(TaxRates.MarginalTax, 20) << "no zeros for the options";
  EXPECT_EQ(Portfolio().Currencies.Base().MarginalTax, 20);
  EXPECT_FALSE(Current(fkPortfolio).Saved);

  SetupFile().CostChanged = false;
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, family.string(), true));
  EXPECT_EQ(TaxRates.MarginalTax, 40);
  EXPECT_EQ(TaxRates.TaxRate, (std::array<double, 5>{20, 0, 40, 0, 0}));
  EXPECT_TRUE(SetupFile().CostChanged);
  EXPECT_TRUE(Current(fkPortfolio).Saved) << "the file keeps its own";
  ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(ReadBytes(family), written);
  SetupFile().CostChanged = false;
}

TEST(DataDocuments, AMatchingCompaniesFileStartsWithThePortfoliosSecurities) {
  DataEnv env;
  MiscOper.MatchingFiles = true;
  MasterFiles.CurrentSource = 0;
  env.gen.Files.SetCurrentFile(fkPortfolio, "Smith", "Family shares");
  TSecurities& securities = Portfolio().Securities;
  securities.InsertSecurity(1);
  securities.Rec(1).Name = "Acme";
  securities.Rec(1).Code = "ACM";
  securities.Rec(1).Price = 250;
  securities.InsertSecurity(2);
  securities.Rec(2).Name = "Bolt";

  ASSERT_TRUE(env.gen.Files.OpenMatchingFile(fkPortfolio));
  EXPECT_EQ(Current(fkCompanies).Name, "Smith");
  EXPECT_EQ(Companies().IndexOfName("Acme"), 1);
  EXPECT_EQ(Companies().IndexOfName("Bolt"), 2);
  EXPECT_TRUE(std::filesystem::exists(env.Normal(fkCompanies, "Smith.pr7")));
}

// The system refuses to open any file whose name starts with "Denied", as
// it does a file the user may not read (also when the tests run as root).
class DeniedFiles : public FileOps {
 public:
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    if (path.filename().string().starts_with("Denied")) return EACCES;
    return FileOps::OpenForReading(path, fd, info);
  }
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text with each CR LF written as LF alone, as an editor may save it.
std::string WithLfLineEnds(std::string text) {
  std::erase(text, '\r');
  return text;
}

// A file of each kind as the program writes it.
std::string FileOfKind(int kind) {
  TDataFileHeader header;
  header.Description = "Good";
  if (kind == fkPortfolio) {
    TPortfolio p;
    p.Securities.InsertSecurity(1);
    p.Securities.Rec(1).Name = "Acme";
    return PortfolioFileBytes(p, header).Bytes;
  }
  if (kind == fkCompanies) return CompaniesTextBytes(header, false, TDatePrices()).Bytes;
  TBankAccount account;
  return BankFileBytes(account, header).Bytes;
}

// Each reason a file does not open reaches the user in the message, with
// the corrupt-file question only for a file that was read in part.
TEST(DataDocuments, EachFileThatDoesNotOpenSaysWhy) {
  struct Case {
    const char* what;
    int kind;
    const char* file;
    std::function<void(const fs::path&)> make;
    std::string reason;
    bool readInPart;
  };
  const auto bytes = [](std::string b) {
    return [b](const fs::path& path) { WriteBytes(path, b); };
  };
  const auto folder = [](const fs::path& path) { fs::create_directories(path); };
  const auto nothing = [](const fs::path&) {};
  const std::string portfolio = FileOfKind(fkPortfolio), companies = FileOfKind(fkCompanies),
                    bank = FileOfKind(fkBank);
  const std::string kLfLineEnds =
      "The lines of this file end in LF alone, where the program's files end each line in CR LF.";
  const Case cases[] = {
      {"missing", fkPortfolio, "Gone.ac7", nothing, "no such file or folder", false},
      {"unreadable", fkPortfolio, "Denied.ac7", bytes(portfolio), "permission denied", false},
      {"a folder", fkPortfolio, "Folder.ac7", folder, "it is a folder, not a file", false},
      {"truncated", fkPortfolio, "Cut.ac7", bytes(portfolio.substr(0, portfolio.size() / 2)),
       "The file ends early.", true},
      {"impossible count", fkPortfolio, "Count.ac7",
       bytes(Replaced(portfolio, "\r\n1\r\n", "\r\n-1\r\n")),
       "The file holds an impossible number of entries.", true},
      {"wrong kind", fkPortfolio, "Bank.ac7", bytes(bank), "This is not a Portfolio file.", true},
      {"missing", fkCompanies, "Gone.pr7", nothing, "no such file or folder", false},
      {"unreadable", fkCompanies, "Denied.pr7", bytes(companies), "permission denied", false},
      {"truncated", fkCompanies, "Cut.pr7", bytes(companies.substr(0, companies.size() - 20)),
       "The file ends early.", true},
      {"wrong kind", fkCompanies, "Shares.pr7", bytes(portfolio), "This is not a Companies file.",
       true},
      {"a folder", fkBank, "Folder.ba3", folder, "it is a folder, not a file", false},
      {"impossible count", fkBank, "Count.ba3",
       bytes(Replaced(bank, "0.00\r\n\r\n0\r\n", "0.00\r\n\r\n-1\r\n")),
       "The file holds an impossible number of entries.", true},
      {"wrong kind", fkBank, "Shares.ba3", bytes(portfolio), "This is not a Bank file.", true},
      {"LF line ends", fkPortfolio, "Lf.ac7", bytes(WithLfLineEnds(portfolio)), kLfLineEnds, true},
      {"LF line ends", fkCompanies, "Lf.pr7", bytes(WithLfLineEnds(companies)), kLfLineEnds, true},
      {"LF line ends", fkBank, "Lf.ba3", bytes(WithLfLineEnds(bank)), kLfLineEnds, true},
      {"LF line ends, other kind", fkBank, "LfShares.ba3", bytes(WithLfLineEnds(portfolio)),
       "This is not a Bank file.", true},
  };
  for (const Case& c : cases) {
    DataEnv env;
    DeniedFiles denied;
    ScopedFileOps installed(denied);
    const fs::path path = env.Normal(c.kind, c.file);
    c.make(path);
    const std::string where = std::string(FolderKindName(c.kind)) + " " + c.what;
    EXPECT_FALSE(env.gen.Files.OpenFile(c.kind, path.string())) << where;  // No, if asked
    ASSERT_EQ(env.port.messages.size(), 1u) << where;
    const MessageRequest& message = env.port.messages[0];
    EXPECT_EQ(message.heading, "Cannot Open " + std::string(FolderKindName(c.kind)) + " File");
    const std::string named = "File name: " + path.string() + "\r\r";
    if (c.readInPart) {
      EXPECT_EQ(message.buttons, mbYesNo) << where;
      EXPECT_EQ(message.text.rfind(named + c.reason + "\r\rEither this is not a " +
                                       std::string(FolderKindName(c.kind)) +
                                       " file or the data is corrupt.",
                                   0),
                0u)
          << where << ": " << message.text;
    } else {
      EXPECT_EQ(message.buttons, mbOK) << where;
      EXPECT_EQ(message.text, named + "The file cannot be read: " + c.reason + ".") << where;
    }
    EXPECT_FALSE(Current(c.kind).Loaded) << where;
    EXPECT_EQ(Current(c.kind).Name, "-") << where;
  }
}

// What a restore asks before a file replaces one: whether it would load,
// read aside so that the open documents and the program stay as they are.
TEST(DataDocuments, AFileIsCheckedWithoutTouchingTheOpenDocumentsOrTheProgram) {
  DataEnv env;
  const fs::path open = env.Normal(fkPortfolio, "Open.ac7");
  WriteBytes(open, FileOfKind(fkPortfolio));
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, open.string(), false));
  env.port.messages.clear();      // what opening it told; only the checks are watched
  TaxRates.TaxRatesSame = false;  // a load would take the file's rates
  const test::ProgramState before = test::ProgramState::Take();
  const std::string document = PortfolioFileBytes(Portfolio(), {}).Bytes;
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    const std::string whole = FileOfKind(kind);
    const std::string other = FileOfKind(kind == fkBank ? fkPortfolio : fkBank);
    const std::pair<std::string, StatusCode> cases[] = {
        {whole, StatusCode::Ok},
        {whole.substr(0, whole.size() / 2), StatusCode::EndsEarly},
        {other, StatusCode::WrongKind},
    };
    for (const auto& [bytes, code] : cases) {
      const fs::path path = env.root / "backup" / ("file" + DottedExtension(kind));
      fs::create_directories(path.parent_path());
      WriteBytes(path, bytes);
      EXPECT_EQ(env.data.CheckLoads(kind, path.string()).code(), code)
          << FolderKindName(kind) << " " << bytes.size();
    }
  }
  EXPECT_EQ(test::ProgramState::Take().DifferencesFrom(before), std::vector<std::string>{});
  EXPECT_EQ(PortfolioFileBytes(Portfolio(), {}).Bytes, document);
  EXPECT_TRUE(env.port.messages.empty());
}

// A file of another kind, however large, is refused by its first bytes
// with the message any file of another kind gets; opened all the same, it
// is an empty document.
TEST(DataDocuments, ALargeFileOfAnotherKindIsRefusedByItsHeaderAlone) {
  std::mt19937 random(7);
  std::string junk(8 << 20, '\0');
  for (char& byte : junk) byte = static_cast<char>(random());
  const struct {
    int kind;
    std::function<bool()> empty;
  } cases[] = {
      {fkPortfolio, [] { return Portfolio().Securities.Count() == 0; }},
      {fkCompanies, [] { return Companies().Prices->NameCount == 0; }},
      {fkBank, [] { return BankAccount().Transactions.Count() == 0; }},
  };
  for (const auto& c : cases) {
    DataEnv env;
    const std::string name(FolderKindName(c.kind));
    const fs::path path = env.Normal(c.kind, "Big junk" + DottedExtension(c.kind));
    WriteBytes(path, junk);
    test::CountingFileOps counting;
    ScopedFileOps installed(counting);

    env.port.QueueAnswer(mrYes);  // open it all the same
    EXPECT_TRUE(env.gen.Files.LoadFileOfKind(c.kind, path.string(), true)) << name;
    EXPECT_LE(counting.bytesRead, kHeaderBytes) << name;
    ASSERT_EQ(env.port.messages.size(), 1u) << name;
    EXPECT_NE(env.port.messages[0].text.find("\r\rThis is not a " + name + " file.\r\r"),
              std::string::npos)
        << name << ": " << env.port.messages[0].text;
    EXPECT_EQ(Current(c.kind).Name, "corrupt") << name;
    EXPECT_TRUE(c.empty()) << name;
  }
}

// Each kind's open file holds one record that its file on disc lacks (an
// unsaved edit); a file of another kind is then opened as one of its kind
// and refused.
TEST(DataDocuments, AFileThatDoesNotOpenLeavesTheOpenFileWithItsUnsavedEdits) {
  struct Case {
    int kind;
    std::function<void()> edit;
    std::function<bool()> edited;
  };
  const Case cases[] = {
      {fkPortfolio,
       [] {
         Portfolio().Securities.InsertSecurity(2);
         Portfolio().Securities.Rec(2).Name = "Bolt";
       },
       [] { return Portfolio().Securities.Count() == 2; }},
      {fkCompanies, [] { Companies().AddName("Bolt", "BLT", 1); },
       [] { return Companies().IndexOfName("Bolt") == 1; }},
      {fkBank, [] { BankAccount().Transactions.AddTransaction(1, "Rent", 10, "01Jan24"); },
       [] { return BankAccount().Transactions.Count() == 1; }},
  };
  for (const Case& c : cases) {
    DataEnv env;
    const std::string name(FolderKindName(c.kind));
    const fs::path good = env.Normal(c.kind, "Good" + DottedExtension(c.kind));
    WriteBytes(good, FileOfKind(c.kind));
    ASSERT_TRUE(env.gen.Files.OpenFile(c.kind, good.string())) << name;
    c.edit();
    env.gen.FileModified(c.kind);
    const TCurrentFile before = Current(c.kind);
    const fs::path other = env.Normal(c.kind, "Other" + DottedExtension(c.kind));
    WriteBytes(other, FileOfKind(c.kind == fkBank ? fkPortfolio : fkBank));

    env.port.QueueAnswer(mrNo);  // not opened as a corrupt file
    EXPECT_FALSE(env.gen.Files.LoadFileOfKind(c.kind, other.string(), true)) << name;
    EXPECT_EQ(Current(c.kind), before) << name;
    EXPECT_TRUE(c.edited()) << name;
    EXPECT_TRUE(env.mainForm.released.empty()) << name;
  }
}

// Each load reads into what an earlier one left (the document it replaced,
// or a failed load's work copy): the document must be what a load into a
// new Portfolio gives, working fields of the holdings included.
TEST(DataDocuments, EachOpenedPortfolioIsWhatALoadIntoANewOneGives) {
  DataEnv env;
  TPortfolio generated;
  test::GeneratePortfolio(generated, {});
  const fs::path full = env.Normal(fkPortfolio, "Full.ac7");
  WriteBytes(full, PortfolioFileBytes(generated, {}).Bytes);
  const fs::path small = env.Normal(fkPortfolio, "Small.ac7");
  fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), small);
  const fs::path older = env.Normal(fkPortfolio, "Older.ac7");
  fs::copy_file(test::FixturePath("portfolio/convert-v5/input.ac5"), older);
  const fs::path damaged = env.Normal(fkPortfolio, "Damaged.ac7");
  const std::string whole = ReadBytes(full);
  WriteBytes(damaged, whole.substr(0, whole.size() / 2));

  for (const fs::path& file : {full, small, damaged, full, older, damaged, small, full}) {
    const std::string name = file.filename().string();
    const bool loads = file != damaged;
    if (!loads) env.port.QueueAnswer(mrNo);  // not opened as a corrupt file
    ASSERT_EQ(env.gen.Files.LoadFileOfKind(fkPortfolio, file.string(), true), loads) << name;
    if (!loads) continue;
    auto fresh = std::make_unique<TPortfolio>();
    ASSERT_TRUE(LoadPortfolioFile(*fresh, file).Status.ok()) << name;
    EXPECT_EQ(PortfolioFileBytes(Portfolio(), {}).Bytes, PortfolioFileBytes(*fresh, {}).Bytes)
        << name;
    const TTransactions& opened = Portfolio().Transactions;
    ASSERT_EQ(opened.Count(), fresh->Transactions.Count()) << name;
    for (int t = 0; t <= TTransactions::kCapacity; ++t)
      ASSERT_TRUE(opened.Rec(t) == fresh->Transactions.Rec(t)) << name << " #" << t;
    for (int n = 1; n <= fresh->Securities.Count(); ++n)
      ASSERT_EQ(Portfolio().Securities.Rec(n).Holding, fresh->Securities.Rec(n).Holding) << name;
  }
}

TEST(DataDocuments, YesToADamagedPortfolioOpensTheWholeRecordsAsCorruptWritingNothing) {
  DataEnv env;
  TPortfolio p;
  for (const char* name : {"First", "Second", "Third", "Fourth", "Fifth"}) {
    p.Securities.InsertSecurity(p.Securities.Count() + 1);
    p.Securities.Rec(p.Securities.Count()).Name = name;
  }
  const std::string whole = PortfolioFileBytes(p, {}).Bytes;
  const fs::path ac7 = env.Normal(fkPortfolio, "Smith.ac7");
  WriteBytes(ac7, whole.substr(0, whole.find("\r\nFourth\r\n") + 10));
  WriteBytes(env.Normal(fkPortfolio, "Smith.acx"), "the backup");
  const std::string before = ReadBytes(ac7);

  env.port.QueueAnswer(mrYes);
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
  EXPECT_EQ(Current(fkPortfolio).Name, "corrupt");
  ASSERT_EQ(Portfolio().Securities.Count(), 3);
  EXPECT_EQ(Portfolio().Securities.Rec(3).Name, "Third");
  EXPECT_EQ(ReadBytes(ac7), before);
  EXPECT_EQ(ReadBytes(env.Normal(fkPortfolio, "Smith.acx")), "the backup");
  EXPECT_EQ(std::distance(fs::directory_iterator(ac7.parent_path()), fs::directory_iterator()), 2);

  // No: the file open before, here the corrupt one, stays open as it was.
  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
  EXPECT_EQ(Portfolio().Securities.Count(), 3);
  EXPECT_EQ(Current(fkPortfolio).Name, "corrupt");
}

TEST(DataDocuments, TheFileItsOwnRatesComeFromIsTheOpenOneNotOneReadBeside) {
  DataEnv env;
  TaxRates.TaxRatesSame = false;
  TPortfolio p;
  p.Currencies.Base().VAT = 20;
  WriteBytes(env.Normal(fkPortfolio, "Own.ac7"), PortfolioFileBytes(p, {}).Bytes);
  p.Currencies.Base().VAT = 5;
  WriteBytes(env.Normal(fkPortfolio, "Other.ac7"), PortfolioFileBytes(p, {}).Bytes);

  ASSERT_TRUE(env.gen.Files.OpenFile(fkPortfolio, env.Normal(fkPortfolio, "Own.ac7").string()));
  EXPECT_DOUBLE_EQ(TaxRates.VAT, 20);
  Portfolio().MergeFromFile(env.Normal(fkPortfolio, "Other.ac7"), plSecurityNames);
  EXPECT_DOUBLE_EQ(TaxRates.VAT, 20);
  EXPECT_TRUE(Current(fkPortfolio).Saved);
}

// Smith.ac7 holds the first version and Smith.acx an older one; the open
// Portfolio has a change.
struct SmithSaveEnv : DataEnv {
  fs::path ac7 = Normal(fkPortfolio, "Smith.ac7");
  fs::path acx = Normal(fkPortfolio, "Smith.acx");
  std::string first, older = "an older backup";

  SmithSaveEnv() {
    gen.Files.SetCurrentFile(fkPortfolio, "Smith", "");
    EXPECT_TRUE(gen.Saver.SaveFile(fkPortfolio));
    first = ReadBytes(ac7);
    WriteBytes(acx, older);
    Portfolio().Securities.InsertSecurity(1);
    Portfolio().Securities.Rec(1).Name = "Acme";
    gen.FileModified(fkPortfolio);
  }
};

TEST(DataDocuments, ASaveFailingAtAnyCallKeepsBothFilesAndSaysWhichStepFailed) {
  std::vector<std::string> calls;
  {
    SmithSaveEnv env;
    PortfolioSavedAtRename ops;
    ScopedFileOps installed(ops);
    ASSERT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
    ASSERT_FALSE(ops.savedAtRename.empty());
    EXPECT_EQ(ops.savedAtRename, std::vector<bool>(ops.savedAtRename.size(), false));
    EXPECT_TRUE(Current(fkPortfolio).Saved);
    calls = ops.calls;
  }
  for (int failing = 0; failing < static_cast<int>(calls.size()); ++failing) {
    SmithSaveEnv env;
    FaultyFileOps ops;
    ops.failFrom = failing;
    bool saved = false;
    {
      ScopedFileOps installed(ops);
      saved = env.gen.Saver.SaveFile(fkPortfolio);
    }
    const std::string at = "call " + std::to_string(failing) + " (" + calls[failing] + ")";
    if (saved) continue;  // only a clean-up after the new file was in place failed
    EXPECT_EQ(ReadBytes(env.ac7), env.first) << at;
    EXPECT_EQ(ReadBytes(env.acx), env.older) << at;
    if (!ops.FailedARemove()) {
      EXPECT_EQ(
          std::distance(fs::directory_iterator(env.ac7.parent_path()), fs::directory_iterator()), 2)
          << at;
    }
    EXPECT_FALSE(Current(fkPortfolio).Saved) << at;
    ASSERT_EQ(env.port.messages.size(), 1u) << at;
    const std::string start = "Cannot save Portfolio file \r\r" + env.ac7.string() + "\r\r";
    EXPECT_EQ(env.port.messages[0].text.rfind(start, 0), 0u) << at;
    // The step, then the system's reason.
    EXPECT_NE(env.port.messages[0].text.find(": ", start.size()), std::string::npos) << at;
  }
}

}  // namespace
}  // namespace tw
