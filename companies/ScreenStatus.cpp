#include "companies/ScreenStatus.h"

#include "charting/ScreenData.h"
#include "services/GenSwitch.h"

namespace tw {

void BindScreenStatus(TScreenData& screen, TGenSwitch& gen) {
  screen.OnStatusText = [&gen](const std::string& text) { gen.ShowStatusText(text, ""); };
}

}  // namespace tw
