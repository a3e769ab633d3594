#pragma once
// The "Connect to Internet" run: the connection procedure alone, recorded
// in "connect.log" in the Miscellaneous folder, finishing once connected.
// A connection it made stays up after it.
#include <filesystem>
#include <memory>

#include "download/ConnectProcedure.h"
#include "download/RunHost.h"
#include "download/RunLog.h"

namespace tw {

class TConnectRun : public TRun {
 public:
  static constexpr const char* kLogName = "connect.log";

  // prompt null: unattended. The log goes into logFolder.
  TConnectRun(TDialLine& line, TCredentialPrompt* prompt, const TOptInternet& connection,
              std::filesystem::path logFolder);

  void Begin() override;
  void Tick() override { procedure_.Tick(); }
  // "Cancel button clicked"; a connection up before is left up.
  void Cancel() override;
  bool Finished() const override { return finished_; }
  bool Stopped() const override { return gaveUp_ || finished_; }

  bool Connected() const { return connected_; }
  const TConnectProcedure& Procedure() const { return procedure_; }

  TRunLog Log;
  // The connection label and status label of the dialog.
  std::function<void(const std::string&)> OnEntry;
  std::function<void(const std::string&)> OnStatus;

 private:
  void Status(const std::string& text);
  void Finish();

  std::string entry_;
  std::filesystem::path logFile_;
  TCredentialPrompt* prompt_;
  TConnectProcedure procedure_;
  bool connected_ = false;
  bool gaveUp_ = false;
  bool finished_ = false;
};

}  // namespace tw
