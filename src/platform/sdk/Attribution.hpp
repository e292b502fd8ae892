#pragma once
#include <string>

namespace platform {

// An install-attribution SDK.
class Attribution {
  public:
    virtual ~Attribution() = default;
    virtual void connect(const std::string& key) = 0;
};

}  // namespace platform
