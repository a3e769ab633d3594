#include <gtest/gtest.h>

#include <filesystem>

#include "base/Folders.h"
#include "base/TimeText.h"
#include "download/DownloadTestEnv.h"
#include "download/ExternalSourceModel.h"
#include "settings/OptPresentation.h"

namespace tw {
namespace {

using C = TSourceControl;
using Model = TExternalSourceModel;

// A source as the settings would give it, for editing.
TMasterFile EditedSource() {
  TMasterFile source;
  TMasterFiles::ClearSource(source);
  source.Name = "Old Name";
  source.ListFile = "oldlist";
  source.Prefix = "old";
  source.Path = "/old/folder";
  source.Method = dmInternet;
  source.PriceFile.Layout = 1;
  source.PriceFile.Extension = "pric";  // four characters, as read from the settings
  source.TimeReady = TimeTextToDateTime("18:30");
  source.DaysAvailable = 30;
  source.DateStyle = 4;
  source.DownFreq = source.SaveFreq = 1;
  source.WebSite = "old.example.net";
  return source;
}

struct ExitCase {
  C control;
  const char* typed;
  bool accepted;
  std::string after;
};

TEST(ExternalSourceModel, EachBoxTakesOrRefusesWhatIsTypedWhenLeft) {
  test::SettingsEnv env;
  const std::string data = MainDataPath();
  const ExitCase cases[] = {
      {C::Name, "  New name  ", true, "New name"},
      {C::Name, "A name of twenty chars", true, "A name of twenty"},
      {C::Name, "", false, "Old Name"},
      {C::Name, "   ", false, "Old Name"},
      {C::ListFile, "TENLETTERS", true, "tenlette"},
      {C::ListFile, "", false, "oldlist"},
      {C::ListFile, "../x", false, "oldlist"},
      {C::ListFile, "a\\b", false, "oldlist"},
      {C::ListFile, "..", false, "oldlist"},
      {C::Prefix, "AbC1d", true, "abcd"},
      {C::Prefix, "zzzzzz", true, "zzzz"},
      {C::Prefix, "12_4", false, "old"},
      {C::Path, "/new/place", true, "/new/place"},
      {C::Path, "data/prices", true, (std::filesystem::path(data) / "data/prices").string()},
      {C::Path, "  ", false, "/old/folder"},
      {C::PriceFileName, "Prices", true, "prices"},
      {C::PriceFileName, "", true, ""},
      {C::PriceFileName, "../../elsewhere", false, ""},
      {C::NameFileName, "Seventeen-Letters", true, "seventeen-letter"},
      {C::PriceExtension, "pric", true, "pric"},  // kept until edited
      {C::PriceExtension, "CSVX", true, "csv"},
      {C::PriceExtension, "", true, ""},
      {C::PriceExtension, "a/b", false, "pric"},
      {C::NameExtension, "TXT", true, "txt"},
      {C::Time, "930", true, "  09:30"},
      {C::Time, "25:00", false, "  18:30"},
      {C::Time, "soon", false, "  18:30"},
      {C::DaysAvailable, " 40 ", true, "40"},
      {C::DaysAvailable, "0", false, "30"},
      {C::DaysAvailable, "1000", false, "30"},
      {C::DaysAvailable, "4x", false, "30"},
      {C::WebSite, "  data.example.net  ", true, "data.example.net"},
      {C::WebSite, "https://prices.example.org/day", true, "https://prices.example.org/day"},
      {C::WebSite, "", true, ""},
      {C::Location, " /login ", true, " /login "},
      {C::User, "member", true, "member"},
      {C::Password, " p w ", true, " p w "},
      {C::PricesLocation, "../prices", true, "../prices"},
      {C::NamesLocation, "[URL]names", true, "[URL]names"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in box " + std::to_string(static_cast<int>(c.control)));
    Model model(Model::smEdit, EditedSource());
    const Model::TLeave leave = model.Leave(c.control, c.typed);
    EXPECT_EQ(leave.Accepted, c.accepted);
    EXPECT_EQ(leave.Shown, c.after);
  }
}

TEST(ExternalSourceModel, TheRecordHoldsWhatTheBoxesShow) {
  test::SettingsEnv env;
  Model model(Model::smEdit, EditedSource());
  model.Leave(C::Name, "Ten Letter");
  model.Leave(C::ListFile, "BIGLIST12");
  model.Leave(C::Time, "6.15");
  model.Leave(C::WebSite, "  data.example.net  ");
  model.Leave(C::Password, "pa55");
  const TMasterFile& source = model.Source();
  EXPECT_EQ(source.Name, "Ten Letter");
  EXPECT_EQ(source.ListFile, "biglist1");
  EXPECT_EQ(DateTimeToTimeText(source.TimeReady), "06:15");
  EXPECT_EQ(source.WebSite, "data.example.net");
  EXPECT_EQ(source.Password, "pa55");
  EXPECT_EQ(model.View().Name, "Ten Letter");
  EXPECT_EQ(model.View().WebSite, "data.example.net");
}

struct ColumnCase {
  TColumnBox box;
  const char* typed;
  bool accepted;
  int from, to;  // after
};

TEST(ExternalSourceModel, AColumnsFromNeverPassesItsTo) {
  test::SettingsEnv env;
  const ColumnCase cases[] = {
      {{false, clCode, false}, "12", true, 12, 12},  // From over To raises To
      {{false, clCode, false}, "4", true, 4, 10},   {{false, clCode, true}, "20", true, 1, 20},
      {{false, clCode, true}, "0", false, 1, 10},   {{false, clCode, true}, "1000", false, 1, 10},
      {{false, clPrice, true}, "8", true, 8, 8},  // To under From lowers From
      {{true, clPrice, false}, "25", true, 25, 25}, {{true, clCode, true}, "x", false, 1, 10},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TMasterFile cleared;
    TMasterFiles::ClearSource(cleared);
    Model model(Model::smAdd, cleared);
    model.ChooseLayout(false, 2);
    model.ChooseLayout(true, 2);
    const Model::TLeave leave = model.LeaveColumn(c.box, c.typed);
    EXPECT_EQ(leave.Accepted, c.accepted);
    const TFilePageView& page = c.box.NameFile ? model.View().NameFile : model.View().PriceFile;
    EXPECT_EQ(page.Columns[c.box.Column].From, c.from);
    EXPECT_EQ(page.Columns[c.box.Column].To, c.to);
  }
}

// The used columns' From-To pairs of a page, "code 1-10" and the like.
std::string UsedColumns(const TFilePageView& page) {
  const char* names[] = {"code", "open", "price", "high", "low", "volume"};
  std::string used;
  for (int c = 0; c < kColumnCount; ++c) {
    const TColumnView& box = page.Columns[c];
    if (!box.Visible) continue;
    if (!used.empty()) used += ", ";
    used += std::string(names[c]) + " " + std::to_string(box.From) + "-" + std::to_string(box.To);
  }
  return used;
}

struct LayoutCase {
  std::uint8_t feed;
  int layoutIndex;
  std::string priceColumns;
  std::string closeLabel;
  std::string priceHint;
};

TEST(ExternalSourceModel, AChosenLayoutProposesTheColumnsOfTheTypeOfData) {
  test::SettingsEnv env;
  const LayoutCase cases[] = {
      {dfClose, 2, "code 1-10, price 11-20", "&Price", "Enter first column for price"},
      {dfCloseVolume, 2, "code 1-10, price 11-20, volume 21-30", "&Price",
       "Enter first column for price"},
      {dfOCHLV, 2, "code 1-10, open 11-20, price 21-30, high 31-40, low 41-50, volume 51-60",
       "&Close", "Enter first column for close"},
      {dfClose, 0, "code 1-1, price 2-2", "&Price", "Enter position on line of price"},
      {dfCloseVolume, 1, "code 1-1, price 2-2, volume 3-3", "&Price",
       "Enter position on line of price"},
      {dfOCHLV, 0, "code 1-1, open 2-2, price 3-3, high 4-4, low 5-5, volume 6-6", "&Close",
       "Enter position on line of close"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.feed) + " " + std::to_string(c.layoutIndex));
    TMasterFile source;
    TMasterFiles::ClearSource(source);
    source.DataFeed = c.feed;
    Model model(Model::smEdit, source);
    EXPECT_FALSE(model.View().PriceFile.ColumnsEnabled);  // no layout yet
    model.ChooseLayout(false, c.layoutIndex);
    const TFilePageView& page = model.View().PriceFile;
    EXPECT_TRUE(page.ColumnsEnabled);
    EXPECT_EQ(UsedColumns(page), c.priceColumns);
    EXPECT_EQ(page.PriceLabel, c.closeLabel);
    EXPECT_EQ(page.Columns[clPrice].FromHint, c.priceHint);
    const bool fixed = c.layoutIndex == 2;
    EXPECT_EQ(page.ColumnsTitle, fixed ? "Column positions" : "Position on line");
    EXPECT_EQ(page.Columns[clCode].ToVisible, fixed);
    EXPECT_EQ(page.FromToLabels, fixed);
  }

  TMasterFile source;
  TMasterFiles::ClearSource(source);
  source.DataFeed = dfOCHLV;
  Model model(Model::smEdit, source);
  model.ChooseLayout(true, 2);
  const TFilePageView& names = model.View().NameFile;
  EXPECT_EQ(UsedColumns(names), "code 1-10, price 11-20");
  EXPECT_EQ(names.PriceLabel, "N&ame");
  EXPECT_EQ(names.Columns[clPrice].ToHint, "Enter last column for long name");
  EXPECT_EQ(names.Columns[clCode].FromHint, "Enter first column for code name");
}

TEST(ExternalSourceModel, ColumnsAlreadySetAreKeptWhenTheLayoutChanges) {
  test::SettingsEnv env;
  TMasterFile source = EditedSource();
  source.PriceFile.Layout = 0;
  source.PriceFile.CodeFrom = source.PriceFile.CodeTo = 3;
  Model model(Model::smEdit, source);
  model.ChooseLayout(false, 2);
  EXPECT_EQ(model.Source().PriceFile.CodeFrom, 3);
  EXPECT_EQ(model.Source().PriceFile.PriceFrom, 11);  // was 0
}

TEST(ExternalSourceModel, TheMethodDecidesWhichPagesWork) {
  test::SettingsEnv env;
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  Model model(Model::smAdd, cleared);
  EXPECT_EQ(Model::MethodItems(), std::vector<std::string>{"Internet"});
  const TExternalSourceView& view = model.View();
  EXPECT_EQ(view.MethodIndex, -1);  // Independent is not offered
  EXPECT_FALSE(view.DownloadEnabled || view.FrequenciesShown || view.WebsiteEnabled ||
               view.LocationsShown);
  EXPECT_EQ(model.Source().SaveFreq, 1);  // a source not downloaded saves daily
  EXPECT_EQ(model.Source().DownFreq, 1);

  model.ChooseMethod("Internet");
  EXPECT_EQ(model.Source().Method, dmInternet);
  EXPECT_EQ(view.MethodIndex, 0);
  EXPECT_TRUE(view.DownloadEnabled && view.FrequenciesShown && view.WebsiteEnabled &&
              view.LocationsShown);
  EXPECT_FALSE(view.DaysAvailableEnabled);  // the file name has no date
  model.ChooseDateStyle(4);
  EXPECT_TRUE(view.DaysAvailableEnabled);
  EXPECT_EQ(view.DaysAvailableHint, "Number of days data available (eg. 40)");
  model.Leave(C::DaysAvailable, "40");
  model.ChooseDateStyle(0);
  EXPECT_EQ(model.Source().DaysAvailable, 1);

  model.ChooseMethod("ZedeRada");
  EXPECT_EQ(model.Source().Method, dmZedeRada);
  EXPECT_TRUE(view.DownloadEnabled);
  EXPECT_FALSE(view.WebsiteEnabled);
}

TEST(ExternalSourceModel, WeeklySavingAndDailyDownloadsKeepEachOtherInStep) {
  test::SettingsEnv env;
  Model model(Model::smEdit, EditedSource());
  model.ChooseSaveFreq(7);  // while downloads are daily
  EXPECT_EQ(model.Source().DownFreq, 7);
  EXPECT_EQ(model.View().DownFreq, 7);
  model.ChooseDownFreq(1);  // while prices are saved weekly
  EXPECT_EQ(model.Source().SaveFreq, 1);
  model.ChooseDownFreq(7);
  EXPECT_EQ(model.Source().SaveFreq, 1);
  model.ChooseSaveFreq(3);  // neither day nor week
  EXPECT_EQ(model.Source().SaveFreq, 1);
}

TEST(ExternalSourceModel, AConfirmedSourceKeepsItsTypeOfData) {
  test::SettingsEnv env;
  TMasterFile ochlv;
  TMasterFiles::SetOrvaniteOchlvSource(ochlv);
  Model model(Model::smEdit, ochlv);
  model.Leave(C::Password, "new-secret");
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(model.Source().DataFeed, dfOCHLV);
  TMasterFile expected = ochlv;
  expected.Password = "new-secret";
  EXPECT_EQ(model.Source(), expected);

  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  EXPECT_EQ(Model(Model::smAdd, cleared).Source().DataFeed, dfClose);
}

TEST(ExternalSourceModel, OkPointsAtTheFirstMissingValue) {
  test::SettingsEnv env;
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  Model model(Model::smAdd, cleared);
  const std::pair<C, const char*> fill[] = {
      {C::Name, "Hand Made"}, {C::ListFile, "hand"}, {C::Path, "/prices"}, {C::Prefix, "hnd"}};
  const C expected[] = {C::Name, C::ListFile, C::Path, C::Prefix, C::PriceLayout};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    env.port.messages.clear();
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(model.View().Focus, expected[i]);
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].heading, "Incomplete Information");
    if (i < 4) model.Leave(fill[i].first, fill[i].second);
  }
  EXPECT_EQ(Model::PageOf(C::PriceLayout), spPriceFile);
  model.ChooseLayout(false, 0);
  EXPECT_TRUE(model.Ok());

  Model deleting(Model::smDelete, cleared);
  EXPECT_TRUE(deleting.Ok());
}

TEST(ExternalSourceModel, TheModeNamesTheDialog) {
  test::SettingsEnv env;
  struct ModeCase {
    Model::TMode mode;
    const char* caption;
    int help;
    const char* ok;
    bool pages;
    C focus;
  };
  const ModeCase cases[] = {
      {Model::smAdd, "Add Data Source ", 7121, "&OK", true, C::Name},
      {Model::smEdit, "Edit Data Source [Old Name]", 7122, "&OK", true, C::Ok},
      {Model::smDelete, "Delete Data Source [Old Name]", 7123, "&Delete", false, C::Cancel},
  };
  for (const ModeCase& c : cases) {
    const TExternalSourceView view = Model(c.mode, EditedSource()).View();
    EXPECT_EQ(view.Caption, c.caption);
    EXPECT_EQ(view.HelpContext, c.help);
    EXPECT_EQ(view.OkCaption, c.ok);
    EXPECT_EQ(view.PagesEnabled, c.pages);
    EXPECT_EQ(view.Focus, c.focus);
  }
}

// The settings file that keeps the addresses can be read by others: an
// address with a user name or password in front of its server, however the
// HTTP library would read it so, is refused where it is typed, the box
// keeps it without them, and the user is told where they go instead.
TEST(ExternalSourceModel, AnAddressWithAUserNameOrPasswordIsRefusedAndTheUserToldWhy) {
  test::SettingsEnv env;
  TMasterFile edited = EditedSource();
  edited.Location = "/login";
  edited.PricesLocation = "../prices";
  edited.NamesLocation = "../names";
  using TField = std::string TMasterFile::*;
  const struct {
    C control;
    TField field;
    const char* typed;
    const char* kept;
  } refused[] = {
      {C::WebSite, &TMasterFile::WebSite, " https://jo:S3cret@data.example.net ",
       "https://data.example.net"},
      {C::WebSite, &TMasterFile::WebSite, "jo:S3cret@data.example.net/day", "data.example.net/day"},
      {C::WebSite, &TMasterFile::WebSite, "http://jo@data.example.net", "http://data.example.net"},
      {C::WebSite, &TMasterFile::WebSite, "https://jo:p@S3cret@data.example.net",
       "https://data.example.net"},
      {C::WebSite, &TMasterFile::WebSite, "http:/jo:S3cret@data.example.net",
       "http:/data.example.net"},
      {C::WebSite, &TMasterFile::WebSite, "HTTPS://jo:S3cret@data.example.net",
       "HTTPS://data.example.net"},
      {C::Location, &TMasterFile::Location, "https:///jo:S3cret@data.example.net/login",
       "https:///data.example.net/login"},
      {C::PricesLocation, &TMasterFile::PricesLocation, "http:/jo:S3cret@files.example.net/prices",
       "http:/files.example.net/prices"},
      {C::NamesLocation, &TMasterFile::NamesLocation, "jo:S3cret@files.example.net/names",
       "files.example.net/names"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    env.port.messages.clear();
    Model model(Model::smEdit, edited);
    const Model::TLeave leave = model.Leave(c.control, c.typed);
    EXPECT_FALSE(leave.Accepted);
    EXPECT_TRUE(leave.Told);
    EXPECT_EQ(leave.Shown, c.kept);
    TMasterFile expected = edited;
    expected.*c.field = c.kept;
    for (const TField field : {&TMasterFile::WebSite, &TMasterFile::Location,
                               &TMasterFile::PricesLocation, &TMasterFile::NamesLocation})
      EXPECT_EQ(model.Source().*field, expected.*field);
    EXPECT_EQ(model.Enter(c.control, c.typed), std::nullopt);
    ASSERT_FALSE(env.port.messages.empty());
    const MessageRequest& told = env.port.messages[0];
    EXPECT_EQ(told.heading, "Password in Address");
    EXPECT_EQ(told.text.find("S3cret"), std::string::npos) << told.text;
    EXPECT_NE(told.text.find("\"User name\" and \"Password\" boxes under \"Log in\""),
              std::string::npos)
        << told.text;
    // Left again as the box now shows it, the address is taken.
    EXPECT_TRUE(model.Leave(c.control, leave.Shown).Accepted);
  }

  // An "@" after the server's name is no user name.
  env.port.messages.clear();
  for (const C control : {C::WebSite, C::Location, C::PricesLocation, C::NamesLocation}) {
    Model model(Model::smEdit, edited);
    const Model::TLeave leave = model.Leave(control, "https://data.example.net/a@b?to=x@y");
    EXPECT_TRUE(leave.Accepted);
    EXPECT_FALSE(leave.Told);
  }
  EXPECT_TRUE(env.port.messages.empty());
}

TEST(ExternalSourceModel, EnterMovesOnOnlyFromATakenValue) {
  test::SettingsEnv env;
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  Model model(Model::smAdd, cleared);
  EXPECT_EQ(model.Enter(C::Name, ""), std::nullopt);
  EXPECT_EQ(model.Enter(C::Name, "3i Prices"), C::ListFile);
  EXPECT_EQ(model.Source().Prefix, "ip");  // the letters of the name's first four characters
  model.Leave(C::Prefix, "own");
  model.Enter(C::Name, "Another");
  EXPECT_EQ(model.Source().Prefix, "own");  // a prefix is never replaced
  EXPECT_EQ(model.Enter(C::Path, "/prices"), C::Ok);
  EXPECT_EQ(model.Enter(C::Time, "never"), std::nullopt);
  EXPECT_EQ(model.Enter(C::PriceExtension, "csv"), C::PriceLayout);
  EXPECT_EQ(model.Enter(C::Password, "x"), C::PricesLocation);
  EXPECT_EQ(model.Enter(C::NamesLocation, "x"), C::Ok);
}

TEST(ExternalSourceModel, TheSampleButtonShowsTheNameAsItIsTyped) {
  test::SettingsEnv env;
  MiscPres.ToolBar = 1;
  TMasterFile cleared;
  TMasterFiles::ClearSource(cleared);
  Model model(Model::smAdd, cleared);
  EXPECT_TRUE(model.View().SampleVisible);
  EXPECT_EQ(model.View().SampleCaption, " ");
  model.TypeName("My Pri");
  EXPECT_EQ(model.View().SampleCaption, "My Pri");
  model.ShowSampleNotice();
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Dummy Button");
  MiscPres.ToolBar = 0;
  EXPECT_FALSE(Model(Model::smAdd, cleared).View().SampleVisible);
}

}  // namespace
}  // namespace tw
