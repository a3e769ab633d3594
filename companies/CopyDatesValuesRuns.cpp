// The copies that run without the dialog: always overwriting and adding
// dates, never asking before a date.
#include <memory>

#include "base/FileKinds.h"
#include "companies/CopyDatesValues.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/NamedFiles.h"
#include "services/GenSwitch.h"

namespace tw {

// The target is looked up by the source name, so the source is set first, and CopyPrices then
// works on the rows LoadSourcePrices fills. What stopped a run is read from the result of
// CopyPrices.
TCopyPricesResult TCopyDatesValues::RunFromFile(const std::filesystem::path& file,
                                                const std::string& name) {
  SetSourceFile(file, name);
  FindTargetName();
  LoadSourcePrices();
  return CopyPrices(RunChoices());
}

std::vector<TCopyPricesResult> TCopyDatesValues::CopyNamesFromFile(
    const std::filesystem::path& file, const std::vector<std::string>& names) {
  std::vector<TCopyPricesResult> results;
  results.reserve(names.size());
  // Read once, not once a name; the loaded file is read from memory.
  auto image = std::make_unique<TDatePrices>();
  sourceTable_ = companies_.LoadedTableOf(file);
  // If this read fails the pointer stays null, and each run then goes to the file itself.
  if (sourceTable_ == nullptr && ReadCompaniesFileImage(file, *image).ok())
    sourceTable_ = image.get();
  for (const std::string& name : names) results.push_back(RunFromFile(file, name));
  // The pointer may refer to image, which is destroyed on return, so it must not outlive this
  // call.
  sourceTable_ = nullptr;
  return results;
}

TCopyPricesResult TCopyDatesValues::CopyNameFromFile(const std::filesystem::path& file,
                                                     const std::string& name) {
  return RunFromFile(file, name);
}

TCopyPricesResult TCopyDatesValues::CopyImportedPrices(const std::string& name,
                                                       const std::string& code) {
  SetBufferSource(name, companies_.ExponentForImport(kSeriesClose),
                  companies_.ExponentForImport(kSeriesVolume));
  LoadSourcePrices();
  // Set before CopyPrices because a name the copy creates takes its code from this record.
  source_.Code = code.substr(0, kNameCodeChars);
  FindTargetName();
  return CopyPrices(RunChoices());
}

TCopyPricesResult TCopyDatesValues::CopyHistoryFile(const std::string& companiesFile,
                                                    const std::filesystem::path& historyPath,
                                                    const std::string& name) {
  TCopyPricesResult result;
  // An empty path stops the copy, while a file that is already open skips the load and keeps its
  // unsaved changes.
  const std::filesystem::path path = NamedFilePath(fkCompanies, companiesFile);
  // Another file is replaced only after the usual save question.
  if (path.empty() || (!IsOpenFilePath(fkCompanies, path) &&
                       !gen_.Files.LoadFileQuiet(fkCompanies, path.string()))) {
    result.Outcome = TCopyOutcome::NotLoaded;
    return result;
  }
  // The name is looked up after the load, which may have replaced the table. FindTargetName is not
  // called below, since it would choose the target by the source instead.
  SetTargetText(name);
  if (NewName()) {
    result.Outcome = TCopyOutcome::TargetMissing;
    return result;
  }
  int rows = 0;
  // This must come before ExponentForImport, which judges the rows read here.
  companies_.DetectImportLayout(historyPath, rows);
  SetBufferSource(historyPath.filename().string(), companies_.ExponentForImport(kSeriesClose),
                  companies_.ExponentForImport(kSeriesVolume));
  LoadSourcePrices();
  return CopyPrices(RunChoices());
}

}  // namespace tw
