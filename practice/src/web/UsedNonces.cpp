#include "UsedNonces.h"

namespace practice {

bool UsedNonces::firstUse(const std::string& nonce) {
  if (!used_.insert(nonce).second) {
    return false;
  }
  order_.push_back(nonce);
  if (order_.size() > kKept) {
    used_.erase(order_.front());
    order_.pop_front();
  }
  return true;
}

}  // namespace practice
