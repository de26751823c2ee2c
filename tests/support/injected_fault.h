// One injected failure of the host's services for the life of the object (see
// platform/host/fault_injection.h): the Nth operation of a kind, counted from the
// object's making, fails. Every count starts again from 0 afterwards.
#pragma once

#include <cstdint>

#include "platform/host/fault_injection.h"

namespace hullcat::test {

class InjectedFault {
 public:
  InjectedFault(platform::FaultKind kind, uint32_t n) {
    platform::FaultPlan plan;
    plan.failAt[static_cast<size_t>(kind)] = n;
    platform::SetFaultPlan(plan);
  }
  ~InjectedFault() { platform::SetFaultPlan({}); }
  InjectedFault(const InjectedFault&) = delete;
  InjectedFault& operator=(const InjectedFault&) = delete;
};

}  // namespace hullcat::test
