#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "base/Clock.h"
#include "base/FileOps.h"
#include "base/Folders.h"
#include "settings/ChartDefaults.h"
#include "settings/OptDownload.h"
#include "settings/OptPresentation.h"
#include "settings/OptTaxCosts.h"
#include "settings/PasswordScrambler.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

const char* const kFiles[] = {"tw6_oper.ini", "tw6_pres.ini", "tw6_down.ini", "tw6_cost.ini"};

std::string Replaced(std::string text, const std::string& token, const std::string& value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
    text.replace(at, token.size(), value);
  return text;
}

class SetupFileTest : public ::testing::Test {
 protected:
  SetupFileTest() { setup.SetCredentialStore(store); }

  fs::path Config(const std::string& name) const { return env.config.path() / name; }
  void CopyFixtures(const std::string& folder) {
    for (const char* file : kFiles)
      if (fs::exists(FixturePath("settings/" + folder + "/" + file)))
        fs::copy_file(FixturePath("settings/" + folder + "/" + file), Config(file));
  }
  void MarkEarlierRun() { WriteBytes(Config(TSetupFile::kFirstRunMarker), "01Apr13\r\n"); }

  test::SettingsEnv env;
  // The data folder comes from the desktop's documents folder, as in a run
  // without $TW6_DOCUMENTS_DIR, so the stored folders are the run's.
  test::ScopedEnv documentsFromDesktop{"XDG_DOCUMENTS_DIR", env.documents.path().string()};
  test::ScopedEnv noOverride{"TW6_DOCUMENTS_DIR", ""};
  test::MemoryCredentialStore store;
  TSetupFile setup{IniFilePath()};
};

TEST_F(SetupFileTest, FirstRunWritesTheFourFilesWithTheirPresets) {
  std::vector<int> loaded;
  setup.OnCategoryLoaded = [&](int category) { loaded.push_back(category); };
  setup.LoadAll();

  EXPECT_TRUE(setup.FirstRun);
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(loaded, (std::vector<int>{0, 1, 2, 3}));
  for (const char* file : kFiles) {
    const std::string expected =
        Replaced(ReadBytes(FixturePath(std::string("settings/presets/") + file)), "{DOCUMENTS}",
                 MainDataPath());
    EXPECT_EQ(ReadBytes(Config(file)), expected) << file;
  }
  EXPECT_FALSE(setup.OperChanged || setup.PresChanged || setup.DownChanged || setup.CostChanged);
  EXPECT_EQ(DataPaths[fkPortfolio], PortfoliosDataPath());
  EXPECT_TRUE(fs::is_directory(PortfoliosDataPath()));
}

TEST_F(SetupFileTest, HandMadeFilesLoadIntoTheRecordsAndSaveBackKeyForKey) {
  CopyFixtures("full");
  MarkEarlierRun();
  setup.PhonebookEntries = {"Dialup"};
  setup.LoadAll();
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_FALSE(setup.FirstRun);

  EXPECT_FALSE(MainFormPlacement.Maximised);
  EXPECT_EQ(DataPaths[fkMiscellaneous], "/home/investor/Shares/Misc");
  EXPECT_EQ(DataPaths[fkScreen], MiscDataPath());  // read, never written: its preset
  EXPECT_EQ(BackupFolder, "/media/usb/backup");
  EXPECT_TRUE(LastFiles.CompaniesFiles[2].Pinned);
  EXPECT_EQ(MiscOper.Bell, 25);
  EXPECT_EQ(ReportFont.Name, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(ReportMargins.RightMargin, 1.25);
  EXPECT_EQ(ChartDefaults.AvePeriod[4], 200);
  EXPECT_EQ(ChartDesign.Method, 2);
  EXPECT_TRUE(TitleFont.Italic);
  EXPECT_EQ(CustomScreenShortName, "Custom");
  EXPECT_EQ(MasterFiles.Count, 2);
  EXPECT_EQ(MasterFiles.Sources[2].NameFile.Layout, 2);
  EXPECT_EQ(ActiveConnection.ProxyPort, "3128");
  EXPECT_EQ(MiscDown.NamesDownloadFreq, 3);
  EXPECT_DOUBLE_EQ(TaxRates.TaxRate[2], 32.5);
  EXPECT_EQ(DealCosts.Broker(2).Basis, 'F');

  for (int category = scOperation; category <= scCosts; ++category)
    ASSERT_TRUE(setup.SaveCategory(category));
  for (const char* file : kFiles)
    EXPECT_EQ(ReadBytes(Config(file)), ReadBytes(FixturePath(std::string("settings/full/") + file)))
        << file;
}

TEST_F(SetupFileTest, OnlyChangedCategoriesAreWritten) {
  CopyFixtures("full");
  MarkEarlierRun();
  setup.LoadAll();
  TaxRates.VAT = 20;
  setup.CostChanged = true;
  ASSERT_TRUE(setup.SaveChanged());

  EXPECT_TRUE(fs::exists(Config("tw6_cost.inx")));
  for (const char* file : {"tw6_oper.inx", "tw6_pres.inx", "tw6_down.inx"})
    EXPECT_FALSE(fs::exists(Config(file))) << file;
  EXPECT_EQ(TIniFile::Parse(ReadBytes(Config("tw6_cost.ini"))).Value("Tax Rates", "VAT"), "20.0");
  EXPECT_FALSE(setup.CostChanged);
}

TEST_F(SetupFileTest, ALostFileComesBackFromItsPreviousCopyOrElseWithAWarning) {
  setup.LoadAll();
  setup.MarkFirstRun();
  ASSERT_TRUE(setup.SaveCategory(scOperation));
  ASSERT_TRUE(setup.SaveCategory(scPresentation));
  const std::string firstPres = ReadBytes(Config("tw6_pres.ini"));
  ReportFonts.Zoom = 150;
  ASSERT_TRUE(setup.SaveCategory(scPresentation));
  EXPECT_EQ(ReadBytes(Config("tw6_pres.inx")), firstPres);
  EXPECT_NE(ReadBytes(Config("tw6_pres.ini")), firstPres);

  const std::string previous = ReadBytes(Config("tw6_oper.inx"));
  fs::remove(Config("tw6_oper.ini"));
  setup.LoadCategory(scOperation);
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(ReadBytes(Config("tw6_oper.ini")), previous);

  fs::remove(Config("tw6_down.ini"));
  fs::remove(Config("tw6_down.inx"));
  setup.LoadCategory(scDownload);
  ASSERT_EQ(env.port.messages.size(), 1u);
  const MessageRequest& warning = env.port.messages[0];
  EXPECT_EQ(warning.heading, "Cannot Load Download Setup File");
  EXPECT_EQ(warning.kind, MsgKind::Warning);
  EXPECT_EQ(warning.buttons, mbOK);
  EXPECT_EQ(warning.text.substr(0, 53), "Cannot find/load the setup file [tw6_down.ini]. \r\rThe");
  EXPECT_NE(warning.text.find("You may need to go to Options | Download to re-enter"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(Config("tw6_down.ini")));
  EXPECT_EQ(MiscDown.NamesDownloadFreq, 4);
}

// A name that holds line ends cannot be stored; written as it is, it would
// add a section of its own that turns backups off for good.
TEST_F(SetupFileTest, ANameWithLineEndsNeverReachesTheFile) {
  CopyFixtures("full");
  MarkEarlierRun();
  setup.LoadAll();
  MiscOper.Backup = true;
  for (const char* name : {"/data/x\n[Operation Miscell]\nBackup=0\n.ac7",
                           "/data/x\r[Operation Miscell]\rBackup=0\r.ac7"}) {
    LastFiles.PortfolioFiles[0] = {name, false};
    ASSERT_TRUE(setup.SaveCategory(scOperation));
    setup.LoadCategory(scOperation);
    EXPECT_TRUE(MiscOper.Backup) << name;
    EXPECT_EQ(LastFiles.PortfolioFiles[0].FileName, "") << name;
  }
}

// A value damaged by a control byte is read without it, the user is told
// once, and the next save writes it back mended instead of dropping it (so
// that the next start would take the preset).
TEST_F(SetupFileTest, AValueHoldingControlBytesIsReadWithoutThemAndSavedMended) {
  CopyFixtures("full");
  MarkEarlierRun();
  const std::string whole = ReadBytes(Config("tw6_down.ini"));
  WriteBytes(Config("tw6_down.ini"), Replaced(Replaced(whole, "Name=OrvaniteClose",
                                                       "Name=Orvanite\x01"
                                                       "Cl" +
                                                           std::string(1, '\0') + "ose"),
                                              "Shares/OrvaniteClose",
                                              "Sha\x7f"
                                              "res/Orvanite\tClose"));
  setup.LoadAll();
  EXPECT_EQ(MasterFiles.Sources[1].Name, "OrvaniteClose");
  EXPECT_EQ(MasterFiles.Sources[1].Path, "/home/investor/Shares/OrvaniteClose");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Setup File Damaged");
  EXPECT_NE(env.port.messages[0].text.find("[tw6_down.ini]"), std::string::npos);
  EXPECT_NE(env.port.messages[0].text.find("Download Source 1: Name\r"), std::string::npos);
  EXPECT_NE(env.port.messages[0].text.find("Download Source 1: Path\r"), std::string::npos);
  EXPECT_TRUE(setup.DownChanged);

  ASSERT_TRUE(setup.SaveChanged());
  const TIniFile saved = TIniFile::Parse(ReadBytes(Config("tw6_down.ini")));
  EXPECT_EQ(saved.Value("Download Source 1", "Name"), "OrvaniteClose");
  EXPECT_EQ(saved.Value("Download Source 1", "Path"), "/home/investor/Shares/OrvaniteClose");
  MasterFiles.Sources[1].Name.clear();
  setup.LoadCategory(scDownload);
  EXPECT_EQ(MasterFiles.Sources[1].Name, "OrvaniteClose");
  EXPECT_EQ(env.port.messages.size(), 1u);
  EXPECT_FALSE(setup.DownChanged);
}

// Fails every rename, so no file can be put in place.
class FailingRenames : public FileOps {
 public:
  int Rename(const fs::path&, const fs::path&) override { return EIO; }
};

TEST_F(SetupFileTest, AFailedSaveLeavesBothFilesAndIsReported) {
  CopyFixtures("full");
  MarkEarlierRun();
  setup.LoadAll();
  ASSERT_TRUE(setup.SaveCategory(scCosts));
  const std::string ini = ReadBytes(Config("tw6_cost.ini"));
  const std::string inx = ReadBytes(Config("tw6_cost.inx"));

  TaxRates.VAT = 5;
  setup.CostChanged = true;
  {
    FailingRenames failing;
    ScopedFileOps scoped(failing);
    EXPECT_FALSE(setup.SaveChanged());
  }
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Save Tax / Costs Setup File");
  EXPECT_EQ(ReadBytes(Config("tw6_cost.ini")), ini);
  EXPECT_EQ(ReadBytes(Config("tw6_cost.inx")), inx);
  EXPECT_TRUE(setup.CostChanged);  // still to be saved
  for (const auto& entry : fs::directory_iterator(env.config.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(SetupFileTest, AtTheCloseAFailedFileIsNamedWithItsReasonAndNothingIsShown) {
  CopyFixtures("full");
  setup.LoadAll();
  env.port.messages.clear();
  setup.PresChanged = setup.CostChanged = true;
  std::optional<TSettingsFailure> failure;
  {
    FailingRenames failing;
    ScopedFileOps scoped(failing);
    failure = setup.SaveForClose();
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->file, Config("tw6_pres.ini"));
  EXPECT_NE(failure->status.Describe().find("input/output error"), std::string::npos);
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_TRUE(setup.PresChanged && setup.CostChanged);
  EXPECT_FALSE(setup.HasRunBefore());  // the marker waits for the settings

  EXPECT_EQ(setup.SaveForClose(), std::nullopt);
  EXPECT_FALSE(setup.PresChanged || setup.CostChanged);
  EXPECT_TRUE(setup.HasRunBefore());
}

// $TW6_DOCUMENTS_DIR names this run's data folders; runs without it find
// the folders the file held.
TEST_F(SetupFileTest, TheDocumentsVariableWinsForTheRunAndTheStoredFoldersStay) {
  CopyFixtures("full");
  MarkEarlierRun();
  test::ScopedEnv override("TW6_DOCUMENTS_DIR", (env.documents.path() / "run").string());
  setup.LoadAll();
  EXPECT_EQ(DataPaths[fkPortfolio], PortfoliosDataPath());
  EXPECT_EQ(DataPaths[fkMiscellaneous], MiscDataPath());
  DataPaths[fkBank] = "/home/investor/Moved/Banks";  // chosen in the options meanwhile
  ASSERT_TRUE(setup.SaveCategory(scOperation));
  const TIniFile saved = TIniFile::Parse(ReadBytes(Config("tw6_oper.ini")));
  EXPECT_EQ(saved.Value("File Locations", "Portfolio"), "/home/investor/Shares/Portfolios");
  EXPECT_EQ(saved.Value("File Locations", "Miscellaneous"), "/home/investor/Shares/Misc");
  EXPECT_EQ(saved.Value("File Locations", "Bank"), "/home/investor/Moved/Banks");
}

TEST_F(SetupFileTest, AFirstRunUnderTheDocumentsVariableStoresNoFolder) {
  test::ScopedEnv override("TW6_DOCUMENTS_DIR", (env.documents.path() / "run").string());
  setup.LoadAll();
  EXPECT_EQ(DataPaths[fkPortfolio], PortfoliosDataPath());
  const TIniFile saved = TIniFile::Parse(ReadBytes(Config("tw6_oper.ini")));
  EXPECT_EQ(saved.Value("File Locations", "Portfolio"), std::nullopt);
  EXPECT_TRUE(saved.Value("File Locations", "Backup").has_value());
}

TEST_F(SetupFileTest, PasswordsOfEarlierVersionsMoveToTheStoreAndLeaveTheFiles) {
  CopyFixtures("full");
  fs::remove(Config("tw6_down.ini"));
  fs::copy_file(FixturePath("settings/legacy/tw6_down.ini"), Config("tw6_down.ini"));
  MarkEarlierRun();
  const TIniFile legacy = TIniFile::Parse(ReadBytes(Config("tw6_down.ini")));
  const std::string first = UnscrambleText(*legacy.Value("Download Source 1", "Address"));
  const std::string third = UnscrambleText(*legacy.Value("Download Source 3", "Address"));
  const std::string dialup = UnscrambleText(*legacy.Value("Internet Connection", "Address"));
  ASSERT_FALSE(first.empty() || third.empty() || dialup.empty());

  setup.LoadAll();
  ASSERT_EQ(MasterFiles.Count, 2);  // the gap closed up
  EXPECT_EQ(MasterFiles.Sources[2].Name, "Other Service");
  EXPECT_EQ(MasterFiles.Sources[2].Password, third);
  EXPECT_EQ(MasterFiles.Sources[2].WebSite, "prices.elsewhere.example");  // as typed
  EXPECT_EQ(MasterFiles.Sources[1].Location, "../downdata/close");
  EXPECT_EQ(MasterFiles.Sources[1].PricesLocation, "../downdata/close");
  EXPECT_EQ(ActiveConnection.Password, dialup);
  EXPECT_TRUE(setup.DownChanged);

  ASSERT_TRUE(setup.SaveChanged());
  EXPECT_EQ(store.entries["Download Source 1"], first);
  EXPECT_EQ(store.entries["Download Source 2"], third);
  EXPECT_EQ(store.entries["Internet Connection"], dialup);
  const TIniFile saved = TIniFile::Parse(ReadBytes(Config("tw6_down.ini")));
  EXPECT_EQ(saved.Value("Download Source 1", "Address"), std::nullopt);
  EXPECT_EQ(saved.Value("Internet Connection", "Address"), std::nullopt);
  EXPECT_FALSE(setup.DownChanged);

  // Read back: the passwords come from the store.
  setup.LoadCategory(scDownload);
  EXPECT_EQ(MasterFiles.Sources[1].Password, first);
  EXPECT_EQ(ActiveConnection.Password, dialup);  // the connection in use has it too
  EXPECT_FALSE(setup.DownChanged);

  // A source deleted: its slot's password is forgotten at the next save.
  MasterFiles.Count = 1;
  ASSERT_TRUE(setup.SaveCategory(scDownload));
  EXPECT_EQ(store.entries.count("Download Source 2"), 0u);

  // No file left in the folder, the backup among them, holds any of the
  // passwords, as typed or scrambled.
  const std::vector<std::string> secrets = {first,
                                            third,
                                            dialup,
                                            *legacy.Value("Download Source 1", "Address"),
                                            *legacy.Value("Internet Connection", "Address"),
                                            "Address="};
  EXPECT_TRUE(fs::exists(Config("tw6_down.inx")));
  for (const auto& entry : fs::directory_iterator(env.config.path())) {
    const std::string bytes = ReadBytes(entry.path());
    for (const std::string& secret : secrets)
      EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path() << " " << secret.size();
  }
}

// A password kept in an address would sit in a file others can read, and
// the download refuses such an address anyway: it is read without the user
// name and password, the user is told once, and the file is saved at once
// so that neither it nor its backup holds the password any longer.
TEST_F(SetupFileTest, AnAddressHoldingAPasswordIsReadWithoutItAndTheFilesMendedAtOnce) {
  CopyFixtures("full");
  MarkEarlierRun();
  const std::string whole = ReadBytes(Config("tw6_down.ini"));
  const std::string held =
      Replaced(Replaced(Replaced(whole, "Web site=data.orvanite.example",
                                 "Web site=https://jo:S3cret@data.orvanite.example"),
                        "Prices location=../downdata/close",
                        "Prices location=http://jo:p@S3cret@files.example/close"),
               "Web site=\r\n", "Web site=jo@spare.example\r\n");
  ASSERT_NE(held.find("Web site=jo@spare.example"), std::string::npos);
  WriteBytes(Config("tw6_down.ini"), held);
  WriteBytes(Config("tw6_down.inx"), held);

  setup.LoadAll();
  EXPECT_EQ(MasterFiles.Sources[1].WebSite, "https://data.orvanite.example");
  EXPECT_EQ(MasterFiles.Sources[1].PricesLocation, "http://files.example/close");
  EXPECT_EQ(MasterFiles.Sources[1].Location, "../downdata/close");
  EXPECT_EQ(MasterFiles.Sources[2].WebSite, "spare.example");
  EXPECT_EQ(MasterFiles.Sources[2].Name, "Teletext");
  ASSERT_EQ(env.port.messages.size(), 1u);
  const MessageRequest& told = env.port.messages[0];
  EXPECT_EQ(told.heading, "Password Taken Out of Address");
  for (const char* line :
       {"\r      OrvaniteClose: Web site\r", "\r      OrvaniteClose: Prices location\r",
        "\r      Teletext: Web site\r", "[tw6_down.ini]"})
    EXPECT_NE(told.text.find(line), std::string::npos) << line << " in " << told.text;
  EXPECT_EQ(told.text.find("S3cret"), std::string::npos);
  EXPECT_FALSE(setup.DownChanged);

  for (const char* file : {"tw6_down.ini", "tw6_down.inx"}) {
    const std::string bytes = ReadBytes(Config(file));
    EXPECT_EQ(bytes.find("S3cret"), std::string::npos) << file;
    EXPECT_EQ(bytes.find("jo@"), std::string::npos) << file;
    EXPECT_NE(bytes.find("Web site=https://data.orvanite.example\r\n"), std::string::npos) << file;
  }

  // Read again: nothing left to mend, nothing told.
  setup.LoadCategory(scDownload);
  EXPECT_EQ(MasterFiles.Sources[1].WebSite, "https://data.orvanite.example");
  EXPECT_EQ(env.port.messages.size(), 1u);
}

// Notes what a file held as each message was shown.
class FileAtMessagePort : public ScriptedUiPort {
 public:
  explicit FileAtMessagePort(fs::path file) : file_(std::move(file)) {}
  int ShowMessage(const MessageRequest& request) override {
    held.push_back(ReadBytes(file_));
    return ScriptedUiPort::ShowMessage(request);
  }
  std::vector<std::string> held;

 private:
  fs::path file_;
};

// The box says the file was saved without the password only once it was;
// a file that cannot be written is told with why, and saved at the close.
TEST_F(SetupFileTest, AMendedFileIsWrittenBeforeTheUserIsToldAndAFailedWriteSaysWhy) {
  CopyFixtures("full");
  MarkEarlierRun();
  const std::string held =
      Replaced(ReadBytes(Config("tw6_down.ini")), "Web site=data.orvanite.example",
               "Web site=https://jo:S3cret@data.orvanite.example");
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "the write fails" : "the write succeeds");
    WriteBytes(Config("tw6_down.ini"), held);
    FileAtMessagePort port(Config("tw6_down.ini"));
    {
      FailingRenames renames;
      std::optional<ScopedFileOps> scoped;
      if (failing) scoped.emplace(renames);
      setup.LoadCategory(scDownload);
    }
    ASSERT_EQ(port.messages.size(), 1u);
    const std::string& text = port.messages[0].text;
    EXPECT_EQ(port.messages[0].heading, "Password Taken Out of Address");
    EXPECT_EQ(port.held[0].find("S3cret") == std::string::npos, !failing) << port.held[0];
    EXPECT_EQ(text.find("the file saved so") != std::string::npos, !failing) << text;
    EXPECT_EQ(text.find("could not be saved so: ") != std::string::npos, failing) << text;
    EXPECT_EQ(text.find("input/output error") != std::string::npos, failing) << text;
    EXPECT_EQ(setup.DownChanged, failing);
  }
  EXPECT_EQ(setup.SaveForClose(), std::nullopt);
  EXPECT_EQ(ReadBytes(Config("tw6_down.ini")).find("S3cret"), std::string::npos);
}

// However a login is spelt before the server, the load reads it as the
// download's HTTP library would, in a source's address and in the proxy
// address of either connection; an "@" past the server is left alone.
TEST_F(SetupFileTest, EverySpellingOfALoginInAnAddressIsTakenOutAtLoad) {
  CopyFixtures("full");
  MarkEarlierRun();
  const std::string whole = ReadBytes(Config("tw6_down.ini"));
  const struct {
    const char* written;
    const char* read;
  } cases[] = {
      {"http:/jo:S3cret@data.example", "http:/data.example"},
      {"https:///jo:S3cret@data.example", "https:///data.example"},
      {"HTTPS://jo:S3cret@data.example", "HTTPS://data.example"},
      {"https://S3cret@data.example", "https://data.example"},
      {"px:S3cret@127.0.0.1", "127.0.0.1"},
      {"https://data.example/S3cret@close", nullptr},
      {"https://data.example/close?S3cret@x", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const std::string written = std::string("=") + c.written + "\r\n";
    std::string held = Replaced(whole, "Web site=data.orvanite.example\r\n", "Web site" + written);
    held = Replaced(held, "Proxy address=proxy.example\r\n", "Proxy address" + written);
    held = Replaced(held, "Proxy address=\r\n", "Proxy address" + written);
    WriteBytes(Config("tw6_down.ini"), held);
    env.port.messages.clear();

    setup.LoadCategory(scDownload);
    const std::string read = c.read ? c.read : c.written;
    EXPECT_EQ(MasterFiles.Sources[1].WebSite, read);
    EXPECT_EQ(Connection1.ProxyAddress, read);
    EXPECT_EQ(Connection2.ProxyAddress, read);
    EXPECT_EQ(ActiveConnection.ProxyAddress, read);
    const std::string bytes = ReadBytes(Config("tw6_down.ini"));
    if (!c.read) {
      EXPECT_TRUE(env.port.messages.empty());
      EXPECT_EQ(bytes, held);
      continue;
    }
    ASSERT_EQ(env.port.messages.size(), 1u);
    const MessageRequest& told = env.port.messages[0];
    EXPECT_EQ(told.heading, "Password Taken Out of Address");
    for (const char* line :
         {"\r      OrvaniteClose: Web site\r", "\r      Internet Connection: Proxy address\r",
          "\r      Internet Connection 2: Proxy address\r",
          "The download does not log in to a proxy server"})
      EXPECT_NE(told.text.find(line), std::string::npos) << line << " in " << told.text;
    for (const char* file : {"tw6_down.ini", "tw6_down.inx"})
      EXPECT_EQ(ReadBytes(Config(file)).find("S3cret"), std::string::npos) << file;
  }
}

TEST_F(SetupFileTest, WhileTheStoreRefusesOldPasswordsTheirFileStaysTheBackup) {
  CopyFixtures("full");
  fs::remove(Config("tw6_down.ini"));
  fs::copy_file(FixturePath("settings/legacy/tw6_down.ini"), Config("tw6_down.ini"));
  const std::string legacy = ReadBytes(Config("tw6_down.ini"));
  MarkEarlierRun();
  setup.LoadAll();
  store.failing = true;

  EXPECT_FALSE(setup.SaveChanged());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Store Password");
  EXPECT_EQ(ReadBytes(Config("tw6_down.inx")), legacy);
  EXPECT_EQ(ReadBytes(Config("tw6_down.ini")).find("Address"), std::string::npos);
  Connection1.Attempts = 7;  // a later save, the store still refusing
  EXPECT_FALSE(setup.SaveChanged());
  EXPECT_EQ(ReadBytes(Config("tw6_down.inx")), legacy);

  store.failing = false;
  EXPECT_TRUE(setup.SaveChanged());
  EXPECT_EQ(ReadBytes(Config("tw6_down.inx")), ReadBytes(Config("tw6_down.ini")));
  EXPECT_EQ(ReadBytes(Config("tw6_down.inx")).find("Address"), std::string::npos);
  EXPECT_EQ(
      TIniFile::Parse(ReadBytes(Config("tw6_down.ini"))).Value("Internet Connection", "Attempts"),
      "7");
  EXPECT_FALSE(setup.DownChanged);
}

TEST_F(SetupFileTest, APasswordThatCannotBeStoredIsReportedAndTriedAgain) {
  setup.LoadAll();
  setup.MarkFirstRun();
  Connection2.Password = std::string(3, 'x');
  store.failing = true;
  setup.DownChanged = true;
  EXPECT_FALSE(setup.SaveChanged());
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Store Password");
  EXPECT_NE(env.port.messages[0].text.find("Internet Connection 2"), std::string::npos);
  EXPECT_EQ(env.port.messages[0].text.find("xxx"), std::string::npos);
  EXPECT_TRUE(setup.DownChanged);

  store.failing = false;
  EXPECT_TRUE(setup.SaveChanged());
  EXPECT_EQ(store.entries["Internet Connection 2"], "xxx");
}

TEST_F(SetupFileTest, FirstRunMarkerHoldsTheDayItWasWritten) {
  SetClock([] { return MakeLocalTime(2013, 4, 5, 10, 30); });
  EXPECT_FALSE(setup.HasRunBefore());
  setup.MarkFirstRun();
  EXPECT_TRUE(setup.HasRunBefore());
  EXPECT_EQ(ReadBytes(Config(TSetupFile::kFirstRunMarker)), "05Apr13\r\n");
  SetClock([] { return MakeLocalTime(2013, 4, 6); });
  setup.MarkFirstRun();  // never rewritten
  EXPECT_EQ(ReadBytes(Config(TSetupFile::kFirstRunMarker)), "05Apr13\r\n");
  SetClock({});

  TSetupFile nowhere(env.config.path() / "missing" / "folder");
  nowhere.MarkFirstRun();
  nowhere.MarkFirstRun();
  ASSERT_EQ(env.port.messages.size(), 1u);  // told once only
  EXPECT_NE(env.port.messages[0].text.find("firstdate.dt2"), std::string::npos);
}

TEST_F(SetupFileTest, EveryTruncationOfAFileLoadsWithoutComplaint) {
  MarkEarlierRun();
  setup.PhonebookEntries = {"Dialup"};
  for (int category = scOperation; category <= scCosts; ++category) {
    const std::string whole =
        ReadBytes(FixturePath(std::string("settings/full/") + kFiles[category]));
    for (std::size_t length = 0; length < whole.size(); ++length) {
      WriteBytes(Config(kFiles[category]), whole.substr(0, length));
      setup.LoadCategory(category);
    }
  }
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(MasterFiles.Count, 2);
  EXPECT_EQ(DealCosts.Count(), 2);
}

TEST_F(SetupFileTest, TipsHaveNoFile) {
  setup.TipsChanged = true;
  EXPECT_TRUE(setup.SaveCategory(scTips));
  EXPECT_FALSE(setup.TipsChanged);
  setup.TipsChanged = true;
  setup.LoadCategory(scTips);
  EXPECT_FALSE(setup.TipsChanged);
  EXPECT_TRUE(fs::is_empty(env.config.path()));
}

}  // namespace
}  // namespace tw
