#pragma once
// The program's name-and-password question: TRasPasswordDlg, modal over
// the dialog that asks (the window in front), on a loop of its own so the
// Qt loop keeps running the transfers and timers behind it.
#include "download/CredentialPrompt.h"

namespace tw {

class TQtCredentialPrompt : public TCredentialPrompt {
 public:
  TPromptAnswer Ask(const TPromptRequest& request) override;
};

}  // namespace tw
