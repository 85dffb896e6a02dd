#pragma once

#include <optional>
#include <string>

// The host's static payment methods that a pay channel's configuration may
// name. Class and method names are only looked up in a fixed table, so a
// configuration can never make the client call an arbitrary host method.
namespace hostpay {

// Runs "<className>.<initMethod>(softcode, keys)"; false (nothing happens)
// when the pair is not in the table.
bool callInit(const std::string& className, const std::string& initMethod, const std::string& softcode,
              const std::string& keys);
// Runs "<className>.<payMethod>(text)" and gives its boolean; nothing when
// the pair is not in the table.
std::optional<bool> callPay(const std::string& className, const std::string& payMethod, const std::string& text);

}  // namespace hostpay
