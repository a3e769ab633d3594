/*
 * Runs a TConnectProcedure and records its status lines in a log. Begin writes the log's head and
 * starts the procedure, whose callbacks come back through Status and Finish; Finish closes the log
 * and writes it once.
 */
#include "download/ConnectRun.h"

namespace tw {

TConnectRun::TConnectRun(TDialLine& line, TCredentialPrompt* prompt, const TOptInternet& connection,
                         std::filesystem::path logFolder)
    : entry_(connection.Server),
      logFile_(std::move(logFolder) / kLogName),
      prompt_(prompt),
      procedure_(line, prompt, TConnectTexts::ForConnect(), connection,
                 {[this](const std::string& text) { Status(text); },
                  [this](const std::string& entry) {
                    if (OnEntry) OnEntry(entry);
                  },
                  [this] {
                    connected_ = true;
                    Finish();
                  },
                  [this] {
                    gaveUp_ = true;
                    // With a prompt the run is then Stopped but not Finished, and its log stays
                    // open until Cancel.
                    if (!prompt_) Finish();
                  }}) {}

void TConnectRun::Status(const std::string& text) {
  if (OnStatus) OnStatus(text);
  Log.Add(text.empty() ? text : "Con: " + text);
}

void TConnectRun::Begin() {
  Log.Add(LogDateLine());
  Log.AddBlank();
  Log.Add("Server  : " + entry_);
  Log.AddBlank();
  Log.Add("START LOG:");
  Log.AddBlank();
  procedure_.Start();
}

void TConnectRun::Cancel() {
  if (finished_) return;
  Status("Cancel button clicked");
  // Stopped before Finish, so that the line about hanging up still lands above "END LOG:".
  procedure_.Stop();
  Finish();
}

void TConnectRun::Finish() {
  if (finished_) return;
  finished_ = true;
  Log.AddBlank();
  Log.Add("END LOG:");
  // A log that cannot be written is passed over: the run itself went on.
  (void)Log.WriteTo(logFile_);
}

}  // namespace tw
