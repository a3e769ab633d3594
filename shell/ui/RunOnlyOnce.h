#pragma once
// The single-instance guard. The running program listens on a local
// socket named after the guard's class name (and the settings folder it
// uses); a second start finds it there, hands its command-line parameters
// over, asks it to come to the front, and ends. A running program that
// refuses the parameters, or does not answer within kAnswerWaitMs, leaves
// the second start to run as a further instance.
//
// The socket lies in the user's runtime folder and is reachable by its
// user only; a connection from another user is dropped unanswered, and a
// socket left behind by a program that crashed is removed. The messages
// are those of shell/HandOverBlock.h. The receiver answers a block as soon
// as it accepts it and acts on it afterwards, so a second start never
// waits behind a question the first one asks. Parameters handed over while
// a modal window shows (a question, a dialog) wait until none shows, and
// are then acted on one hand-over at a time, in the order they came.
#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Wiring.h"

class QLocalServer;
class QLocalSocket;
class QTimer;
class QWidget;

namespace tw {

class THandOverReader;
struct THandOverMessage;

class TRunOnlyOnce : public QObject {
  Q_OBJECT
 public:
  static constexpr int kAnswerWaitMs = 10000;

  TRunOnlyOnce();
  ~TRunOnlyOnce() override;

  virtual std::string GetWindowClassName() const;  // "RunOnlyOnce.MainWdw"
  virtual std::uint32_t GetCopyDataId() const;     // 0

  // The program's guard, made from the registered class on first use.
  using TFactory = std::function<std::unique_ptr<TRunOnlyOnce>()>;
  static void RegisterGuardClass(TFactory factory);
  static TRunOnlyOnce& Instance();
  static void FreeInstance();

  // The socket's full path; empty when no private runtime folder exists
  // (the guard then finds nothing and listens nowhere).
  std::string ServerName() const;

  // A connection to the running program; nullptr when none answers.
  std::unique_ptr<QLocalSocket> FindPrevious();
  // True unless a running program took these parameters over.
  bool IsFirstInstance(const std::vector<std::string>& params);
  // Sends the parameters (nothing when there are none), then on success
  // the restore request. True when the running program took them.
  bool HandOver(QLocalSocket& previous, const std::vector<std::string>& params);
  // The copy-data block; true on the answer 1.
  bool SendParams(QLocalSocket& previous, const std::vector<std::string>& params);

  // Starts answering later starts (the main window's class registered
  // under the guard's name). False when it cannot listen.
  bool SetClassName();

  // What the receiving program does with what it is handed; both run from
  // the message loop after the answer has gone, OnParams only while no
  // modal window shows.
  THook<void(const std::vector<std::string>& params)> OnParams;
  THook<void()> OnRestore;

 private:
  void Accept();
  void Receive(QLocalSocket& socket, THandOverReader& reader);
  // The answer to a copy-data block: accepted (OnParams follows) when its
  // tag is this program's.
  std::uint32_t CopyDataReceived(const THandOverMessage& message);
  // The restore request: OnRestore follows.
  std::uint32_t EnsureRestore();
  bool Answered(QLocalSocket& socket, std::uint32_t& answer);
  // Acts on the oldest waiting parameters once no modal window shows.
  void DeliverParams();

  std::unique_ptr<QLocalServer> server_;
  std::deque<std::vector<std::string>> waitingParams_;
  QTimer* deliverTimer_;
  bool delivering_ = false;
};

// The program's guard: its class name is GuardClassNameText() and its tag
// the program's own.
class TRunThisOnlyOnce : public TRunOnlyOnce {
  Q_OBJECT
 public:
  static constexpr std::uint32_t kProgramTag = 0x54573601;
  std::string GetWindowClassName() const override;
  std::uint32_t GetCopyDataId() const override { return kProgramTag; }
};

// "Cannot run " + the program name + " twice", stored by the entry.
std::string& GuardClassNameText();

// What the restore request does to the main window: back from minimised
// to the state it had before (maximised when it was), shown when hidden, raised and made the active
// window; a modal window that shows is then raised above it and made active, so that a question is
// never hidden behind the window it blocks.
void RestoreMainWindow(QWidget* mainWindow);

}  // namespace tw
