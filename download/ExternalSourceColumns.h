#pragma once
// The column boxes of the data-source dialog's two file pages: which
// columns a page uses for the file's layout and the source's type of data,
// the default a column still 0 takes, and the boxes' titles, labels and
// hints.
#include <cstdint>

#include "download/ExternalSourceView.h"
#include "settings/MasterFiles.h"

namespace tw {

// The From or To field of a column.
int& ColumnField(TMasterDetails& details, TColumn column, bool to);
int ColumnField(const TMasterDetails& details, TColumn column, bool to);

// The page shows the column: the code and price columns always, the long
// name on the code/name page, volume for close/volume and OCHLV data, open,
// high and low for OCHLV data.
bool ColumnUsed(TColumn column, bool nameFile, std::uint8_t dataFeed);

// With a layout chosen, every used column still 0 takes its default: in a
// delimited file its field number, in a fixed-column file ten characters.
void DefaultColumns(TMasterDetails& details, bool nameFile, std::uint8_t dataFeed);

// The page as the dialog shows it.
TFilePageView FilePageView(const TMasterDetails& details, bool nameFile, std::uint8_t dataFeed);

}  // namespace tw
