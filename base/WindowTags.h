#pragma once
// The numeric tags that tell what a child window of the main window is.
// Document windows carry kind * 100 + n, so a tag divided by 100 gives the
// file kind (1 Portfolio, 2 Companies, 3 Bank).
namespace tw {

enum WindowTag : int {
  wtPrintPreview = 11,
  wtPortfolioUpdate = 101,
  wtEnterTransactions = 102,
  wtEnterDividends = 103,
  wtEnterSecurities = 104,
  wtEnterSecurityTypes = 105,
  wtEnterAssociatedFiles = 107,
  wtCurrentSummary = 121,
  wtHistoricSummary = 122,
  wtTransactionsReport = 123,
  wtDividendsReport = 124,
  wtSecuritiesReport = 126,
  wtSecurityTypesReport = 127,
  wtAssociatedFilesReport = 130,
  wtEnterCompanyPrices = 201,
  wtEnterCompanyNames = 202,
  wtCompanyPricesReport = 221,
  wtCompanyNamesReport = 222,
  wtEnterBankTransactions = 301,
  wtEnterBankCategories = 302,
  wtBankTransactionsReport = 321,
  wtBankCategoriesReport = 322,
  wtChartBase = 1100,         // + chart slot 1..26
  wtDownloadListBase = 2100,  // + data source 1..5
};

// The file kind of a document window's tag; other tags give kinds that no
// file has.
constexpr int KindOfTag(int tag) { return tag / 100; }

// The chart windows, wtChartBase + 1 .. wtChartBase + kChartWindowCount.
constexpr int kChartWindowCount = 26;
constexpr bool IsChartTag(int tag) {
  return tag > wtChartBase && tag <= wtChartBase + kChartWindowCount;
}

}  // namespace tw
