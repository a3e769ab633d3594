/*
 * Follows the download settings on a whole round trip: sources are made, edited, deleted and
 * sorted through the wizard and options models, saved, compared with a golden file, and loaded
 * again by a second setup object. Passwords take another path, through a credential store into an
 * in-memory keyring, and must not turn up in the saved file. The records live in globals that
 * TDownSnapshot takes and restores, which is how the state before and after is compared. The
 * scripts near the top play the user in the wizard and the source dialog.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/Folders.h"
#include "download/DownloadTestEnv.h"
#include "download/OptionsMiscDown.h"
#include "download/OptionsSources.h"
#include "settings/KeyringCredentialStore.h"

namespace tw {
namespace {

using C = TSourceControl;

// A desktop keyring held in memory, always answering.
class MemoryKeyring : public TKeyring {
 public:
  // Public so that the test can compare the whole content, which also shows up entries that should
  // be gone.
  std::map<std::string, std::string> entries;

  TKeyringResult Read(const std::string& key, std::string& secret) override {
    // An unknown key is reported as NotFound and leaves secret as the caller passed it.
    const auto found = entries.find(key);
    if (found == entries.end()) return TKeyringResult::NotFound;
    secret = found->second;
    return TKeyringResult::Done;
  }
  TKeyringResult Write(const std::string& key, const std::string& secret) override {
    entries[key] = secret;
    return TKeyringResult::Done;
  }
  TKeyringResult Remove(const std::string& key) override {
    // Removing a key that is not there counts as done too.
    entries.erase(key);
    return TKeyringResult::Done;
  }
};

std::string GoldenDownloadFile() {
  std::string text = test::ReadBytes(test::FixturePath("download/options-roundtrip/tw6_down.ini"));
  const std::string token = "{DOCUMENTS}";
  // The documents folder differs from run to run, so the fixture holds a token in its place. The
  // search resumes where the path was put in, so the path must not contain the token itself.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
    text.replace(at, token.size(), MainDataPath());
  return text;
}

// The OCHLV service as the wizard sets it up over a broadband line.
bool SetUpOchlvService(TWizOrvaniteModel& wizard) {
  // Each Next leaves a page, so a page's values have to be set before it. The last Next gives the
  // result of the whole wizard.
  wizard.SetSubscribed(wpSubscribe5, true);
  wizard.Next();
  wizard.SetUser("ochlv-member");
  wizard.SetPassword("ochlv-pass-1");
  wizard.Next();
  wizard.SetInternetAccess(true);
  wizard.Next();
  wizard.ChooseConnection(TWizConnection::Broadband);
  wizard.Next();
  wizard.ChooseDownload(TWizDownload::WeeklyFridayOnly);
  wizard.Next();
  return wizard.Next();
}

// A source typed in by hand, of fixed columns.
bool TypeFixedSource(TExternalSourceModel& dialog) {
  dialog.Enter(C::Name, "Fixed Feed");
  dialog.Leave(C::ListFile, "FIXEDFEED1");
  dialog.ChooseMethod("Internet");
  dialog.Leave(C::Path, "fixed");
  dialog.Leave(C::PriceExtension, "TXT");
  dialog.ChooseLayout(false, 2);
  dialog.LeaveColumn({false, clPrice, true}, "18");
  dialog.ChooseDateStyle(6);
  dialog.Leave(C::DaysAvailable, "40");
  dialog.ChooseDayReady(0);
  dialog.Leave(C::Time, "19.45");
  dialog.ChooseSaveFreq(7);
  dialog.Leave(C::NameFileName, "Codes");
  dialog.Leave(C::NameExtension, "csv");
  dialog.ChooseLayout(true, 1);
  dialog.Leave(C::WebSite, "  data.example.net  ");
  dialog.Leave(C::Location, "/login");
  dialog.Leave(C::User, "hand user");
  dialog.Leave(C::Password, "hand-pass-3");
  dialog.Leave(C::PricesLocation, "[URL]prices");
  dialog.Leave(C::NamesLocation, "[URL]names");
  return dialog.Ok();
}

bool EditCloseLogIn(TExternalSourceModel& dialog) {
  dialog.Leave(C::User, "close user");
  dialog.Leave(C::Password, "close-pass-2");
  return dialog.Ok();
}

// The records as a load gives them back: the columns the file does not
// keep, and the chosen source, take their load values.
TDownSnapshot AsLoaded(TDownSnapshot records) {
  // Works on its own copy, so the caller's snapshot stays as taken. Unnamed slots are skipped and
  // keep their values.
  for (TMasterFile& source : records.Sources.Sources) {
    for (TMasterDetails* layout : {&source.PriceFile, &source.NameFile}) {
      if (source.Name.empty()) continue;
      layout->OpenFrom = layout->OpenTo = 2;
      layout->HighFrom = layout->HighTo = 4;
      layout->LowFrom = layout->LowTo = 5;
      layout->VolumeFrom = layout->VolumeTo = 6;
    }
  }
  records.Sources.ChosenSource = records.Sources.CurrentSource;
  return records;
}

TEST(DownloadSettingsRoundTrip, SourcesMadeThroughTheModelsSaveAsTheGoldenFileAndReadBack) {
  test::DownloadEnv down;
  MemoryKeyring keyring;
  TKeyringCredentialStore store(keyring, down.setup.FileCredentials());
  // Put in place before LoadAll and before anything is saved, so that passwords go to the keyring
  // from the start.
  down.setup.SetCredentialStore(store);
  down.setup.LoadAll();
  down.setup.MarkFirstRun();
  ActiveConnection.User = "dialer";
  ActiveConnection.Password = "dial-pass-4";
  Connection2.Password = "second-pass-5";

  test::ScriptedDownSwitch control{down.setup, down.lists};
  control.wizard = SetUpOchlvService;
  control.RunServiceWizard(TDownSwitch::kOchlvService);
  ASSERT_EQ(MasterFiles.Count, 1);

  test::DownOptionsServices services{down.setup};
  TOptDownHost host{services, down.setup, down.lists};
  host.Shown();
  // The sources model holds a reference to this variable, so each step can assign the script for
  // the next dialog. It is still empty during AddPreset, which therefore has to finish without
  // opening the dialog: calling an empty std::function throws.
  std::function<bool(TExternalSourceModel&)> dialog;
  TOptionsSourcesModel sources{host, control,
                               [&dialog](TExternalSourceModel& model) { return dialog(model); }};
  // Row 1 holds the wizard's source, so row 2 is the first free one; the typed source goes into
  // row 3.
  sources.SelectRow(2);
  down.env.port.QueueAnswer(mrYes);  // "Enter Data Source"
  sources.AddPreset();
  dialog = TypeFixedSource;
  sources.SelectRow(3);
  sources.Add();
  dialog = EditCloseLogIn;
  sources.SelectRow(2);
  sources.Edit();
  dialog = [](TExternalSourceModel& model) { return model.Ok(); };
  // Removes the OCHLV source, so OrvaniteClose moves up to 1 and Fixed Feed to 2. Sorting by name
  // then swaps these two.
  sources.SelectRow(1);
  down.env.port.QueueAnswer(mrNo);  // keep the list file
  sources.Delete();
  TOptionsMiscDownModel misc(host);
  misc.ChooseSource(1);  // OrvaniteClose
  sources.SortByName();
  host.Ok();
  EXPECT_EQ(down.Headings(),
            (std::vector<std::string>{"Enter Data Source", "Delete Download File"}));
  EXPECT_EQ(down.env.port.unanswered, 0);

  const std::string saved = test::ReadBytes(down.env.config.path() / "tw6_down.ini");
  EXPECT_EQ(saved, GoldenDownloadFile());
  const std::map<std::string, std::string> passwords = {
      {"Download Source 1", "hand-pass-3"},
      {"Download Source 2", "close-pass-2"},
      {"Internet Connection", "dial-pass-4"},
      {"Internet Connection 2", "second-pass-5"},
  };
  // Keys go by final position: after the sort Fixed Feed is source 1 and OrvaniteClose source 2.
  // The exact comparison also proves that the deleted source left no password behind.
  EXPECT_EQ(keyring.entries, passwords);
  for (const char* password :
       {"ochlv-pass-1", "close-pass-2", "hand-pass-3", "dial-pass-4", "second-pass-5"})
    EXPECT_EQ(saved.find(password), std::string::npos) << password;

  // A second run over the same folder and keyring.
  const TDownSnapshot written = TDownSnapshot::Take();
  // Puts default records into the globals first, so that what is found afterwards can only have
  // come from the saved file and the keyring.
  TDownSnapshot{}.Restore();
  TSetupFile second(down.env.config.path());
  TKeyringCredentialStore secondStore(keyring, second.FileCredentials());
  second.SetCredentialStore(secondStore);
  second.LoadCategory(scDownload);
  EXPECT_EQ(TDownSnapshot::Take(), AsLoaded(written));
  // Loading alone must not mark the download settings as changed.
  EXPECT_FALSE(second.DownChanged);
}

}  // namespace
}  // namespace tw
