#pragma once
// The item dialogs as the Portfolio entry windows call them: the window
// passes a copy of the record and the mode, and gets the edited record
// back on OK or nothing on Cancel. The program binds the real dialogs;
// tests bind answers of their own.
#include <functional>
#include <optional>

#include "controls/ItemCheck.h"
#include "data/AssocFiles.h"
#include "data/Instruments.h"
#include "data/Securities.h"

namespace tw {

using TSecurityDialog =
    std::function<std::optional<TSecurityRec>(TItemMode mode, const TSecurityRec& record)>;
using TInstrumentDialog =
    std::function<std::optional<TInstrumentRec>(TItemMode mode, const TInstrumentRec& record)>;
// bankList: the entry belongs to the associated Bank files (else the
// Portfolio files). There is no edit mode.
using TAssocFileDialog = std::function<std::optional<TAssocFile>(TItemMode mode, bool bankList,
                                                                 const TAssocFile& record)>;

}  // namespace tw
