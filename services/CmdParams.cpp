/*
 * Both readers fill the one shared parameter record, the argv form by way of the list form.
 */
#include "services/CmdParams.h"

namespace tw {

void TCmdParams::ReadParams(int argc, const char* const* argv) {
  std::vector<std::string> params;
  for (int i = 1; i < argc && i <= 4; ++i) params.emplace_back(argv[i] ? argv[i] : "");
  ReadParams(params);
}

void TCmdParams::ReadParams(const std::vector<std::string>& params) {
  // Slots beyond the list are emptied, so nothing of an earlier, longer command line remains.
  for (size_t i = 1; i < Params.size(); ++i) {
    Params[i] = i <= params.size() ? params[i - 1] : std::string();
  }
}

TCmdParams& CmdParams() {
  static TCmdParams params;
  return params;
}

}  // namespace tw
