#pragma once
// TBusyScope: the application shows itself busy for the life of a scope.
#include "services/GenSwitch.h"

namespace tw {

class TBusyScope {
 public:
  explicit TBusyScope(TGenSwitch& gen) : gen_(gen) { gen_.SetBusy(true); }
  ~TBusyScope() { gen_.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TGenSwitch& gen_;
};

}  // namespace tw
